#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <emscripten.h>

#include "answer_letters.h"
#include "browser_keys.h"
#include "exit_codes.h"
#include "game.h"
#include "host.h"
#include "illegal_function_call.h"
#include "key_queue.h"
#include "page_bridge.h"
#include "platform.h"
#include "screen.h"
#include "web_host.h"
#include "web_options.h"
#include "web_recording.h"
#include "web_summary.h"
#include "results_bridge.h"
#include "results_tally.h"
#include "summary/practice_places.h"
#include "summary/summary_reader.h"

namespace {

// The keyboard queue lives for the whole page: the page's key handler fills it between
// the game's turns.
nalle::KeyQueue keyQueue;
// The page writes each key's `key` value here (UTF-8, zero-terminated) before nalle_key.
char keyName[64];
// While a recording plays, the keys typed are not the game's.
bool replaying = false;
// The canvas's size in device pixels, as the page last told it.
int displayWidth = 0, displayHeight = 0;
nalle::WebHost* runningHost = nullptr;
// The kept games' summary lines, while the page has the results' tally made.
std::string resultsLines;

int runGame(const nalle::WebOptions& options)
{
    static nalle::Screen screen;
    static nalle::WebHost host(screen, options.clockStart);
    runningHost = &host;
    if (displayWidth > 0) host.resizeDisplay(displayWidth, displayHeight);
    static std::optional<nalle::WebRecording> recording;
    try {
        recording.emplace(host, keyQueue, options.places);
    } catch (const std::exception& error) {
        host.stop(std::string("nalle: ") + error.what());
        return nalle::kExitBadInput;
    }
    replaying = recording->replaying();
    static nalle::WebSummary summary(recording->places().name);
    static nalle::Platform platform(screen, keyQueue, recording->host(), summary);
    static nalle::Game game(platform, recording->places().places);
    try {
        game.run();
    } catch (const nalle::IllegalFunctionCall& error) {
        host.stop(error.what());
        return nalle::kExitFailure;
    } catch (const nalle::ProgramStop& stop) {
        summary.finish();
        host.stop("");
        return stop.exitCode;
    }
    summary.finish();
    return nalle::kExitDone;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* nalle_key_buffer()
{
    return keyName;
}

// One browser keydown: 1 if the game takes it (the page then keeps it from the browser).
// Modifier bits: 1 Ctrl, 2 Alt, 4 Meta, 8 Shift.
EMSCRIPTEN_KEEPALIVE int nalle_key(int modifierBits)
{
    keyName[sizeof keyName - 1] = '\0';
    if (replaying) return 0;
    nalle::KeyModifiers modifiers{(modifierBits & 1) != 0, (modifierBits & 2) != 0, (modifierBits & 4) != 0,
                                  (modifierBits & 8) != 0};
    std::optional<nalle::KeyText> key = nalle::keyTextFromBrowser(keyName, modifiers);
    if (!key) return 0;
    keyQueue.push(std::move(*key));
    return 1;
}

// The keys of the letters some answer holds (UTF-8): what the page's keyboard offers in a
// round.
EMSCRIPTEN_KEEPALIVE const char* nalle_answer_letters()
{
    static const std::string letters = nalle::answerLetters();
    return letters.c_str();
}

// The kept games' summary lines for the results' tally: the page asks for room for this
// many bytes, writes them there (UTF-8, zero-terminated), then asks for the tally.
EMSCRIPTEN_KEEPALIVE char* nalle_results_buffer(int bytes)
{
    resultsLines.assign(static_cast<std::size_t>(std::max(bytes, 0)) + 1, '\0');
    return resultsLines.data();
}

// The tally of the games written into that room, as JSON (results_tally.h).
EMSCRIPTEN_KEEPALIVE const char* nalle_results_tally()
{
    static std::string tally;
    tally = nalle::resultsTallyJson(std::string_view(resultsLines.c_str()));
    resultsLines.clear();
    resultsLines.shrink_to_fit();
    return tally.c_str();
}

// The player plays on from where a replay has ended: the keys typed are the game's.
EMSCRIPTEN_KEEPALIVE void nalle_play_on()
{
    replaying = false;
    if (runningHost) runningHost->endReplay();
}

// The canvas now has this many device pixels (at most 4096x3072); the picture is shown
// again at that size.
EMSCRIPTEN_KEEPALIVE void nalle_display_size(int width, int height)
{
    displayWidth = std::clamp(width, 1, 4096);
    displayHeight = std::clamp(height, 1, 3072);
    if (runningHost) runningHost->resizeDisplay(displayWidth, displayHeight);
}
}

namespace {

// The places to practise, from the games the page keeps: kept games that cannot be read
// are practised as none were kept.
nalle::PlaceChoice practiceFromPage()
{
    const int length = nalle_page_kept_lines_length();
    std::string lines(static_cast<std::size_t>(length) + 1, '\0');
    nalle_page_kept_lines_copy(lines.data(), length + 1);
    lines.resize(static_cast<std::size_t>(length));
    std::vector<nalle::GameSummary> games;
    try {
        games = nalle::readSummaryLines(lines);
    } catch (const nalle::SummaryReadError&) {
        games.clear();
    }
    return nalle::practiceChoice(games);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    nalle::WebOptions options;
    try {
        options = nalle::parseWebOptions(arguments);
    } catch (const nalle::WebOptionsError& error) {
        nalle_page_stop((std::string("nalle: ") + error.what()).c_str());
        return nalle::kExitBadInput;
    } catch (const nalle::PlaceChoiceError& error) {
        nalle_page_stop((std::string("nalle: ") + error.what()).c_str());
        return nalle::kExitBadInput;
    }
    if (options.practice) options.places = practiceFromPage();
    return runGame(options);
}
