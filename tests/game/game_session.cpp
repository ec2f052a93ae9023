/*
 * Drives the game from a test and reads its screen back. play runs the game, and the host calls
 * the step whenever the script is used up; the step looks at the screen through row, textAt or
 * question and answers with type or typeKey. Both record their keys and set typed_, which play
 * checks to decide whether to go on.
 */
#include "game_session.h"

#include <sstream>

#include "host.h"
#include "place_table.h"
#include "text.h"
#include "text/text_readback.h"

namespace nalle::testing {
namespace {

// Splits UTF-8 into characters.
std::vector<std::string> characters(std::string_view utf8)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size();) {
        // The lead byte tells the length: 0xC3, which starts Ä, means two bytes. substr stops at
        // the end of the text if a character is cut short.
        std::size_t n = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0) n = 4;
        else if (lead >= 0xE0) n = 3;
        else if (lead >= 0xC0) n = 2;
        out.emplace_back(utf8.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

// Members are built in the order the header declares them, and each one here uses those before it,
// so that order must stay.
GameSession::GameSession(double startClock, PlaceSet places)
    : host(keys, startClock), platform(screen, keys, host), game(platform, places)
{
}

void GameSession::play(const Step& step)
{
    // A step that types nothing ends the run: the runner's next wait stops it, and the
    // step is not asked again about the same screen.
    bool ended = false;
    host.setOnScriptEnd([this, &step, &ended] {
        if (ended) return;
        // Cleared before each step, so that only keys typed in this step count.
        typed_ = false;
        step(*this);
        ended = !typed_;
    });
    try {
        game.run();
    } catch (const ProgramStop&) {
    }
}

void GameSession::type(std::string_view text)
{
    std::vector<KeyText> typed;
    for (char c : text) typed.emplace_back(1, c);
    host.addKeys(typed);
    typedKeys_.insert(typedKeys_.end(), typed.begin(), typed.end());
    // Keeps an earlier true, so an empty text after real keys does not end the run.
    typed_ = typed_ || !typed.empty();
}

void GameSession::typeKey(const KeyText& key)
{
    // Added as one key even if it is several bytes long; type would split it.
    host.addKeys({key});
    typedKeys_.push_back(key);
    typed_ = true;
}

const std::string& GameSession::screenTextNow() const
{
    // textVersion_ starts empty and so differs from any version, which makes the first call read
    // the screen.
    if (textVersion_ != screen.version()) {
        text_ = screenText(screen);
        textVersion_ = screen.version();
    }
    return text_;
}

std::string GameSession::row(int rowNumber) const
{
    std::istringstream lines(screenTextNow());
    std::string line;
    for (int r = 1; r <= rowNumber; ++r) std::getline(lines, line);
    return line;
}

std::string GameSession::textAt(int rowNumber, int column, int length) const
{
    // Split into characters first, because a column is one cell while Ä takes two bytes.
    const std::vector<std::string> cells = characters(row(rowNumber));
    std::string out;
    for (int c = column; c < column + length && c <= static_cast<int>(cells.size()); ++c)
        out += cells[static_cast<std::size_t>(c - 1)];
    return out;
}

std::string GameSession::question() const
{
    // The question frame's right edge runs through the cell after the last letter.
    std::string text;
    for (const std::string& c : characters(textAt(18, 5, 20))) {
        if (c == " " || c == "¤") break;
        text += c;
    }
    return text;
}

std::string GameSession::answerFor(const std::string& asked) const
{
    for (const PlaceRecord& record : placeTable()) {
        // Mode K asks with the country and expects the capital; any other value, a small k
        // included, works the other way round.
        if (mode == "K" && record.country == asked) return std::string(record.capital);
        if (mode != "K" && record.capital == asked) return std::string(record.country);
    }
    return {};
}

std::string GameSession::lettersOf(const std::string& answerUtf8) const
{
    std::string keysToType;
    for (const std::string& c : characters(answerUtf8)) {
        std::string key;
        if (c == "Ä") key = "\x84";       // typed as ä
        else if (c == "Ö") key = "\x94";  // typed as ö
        else key = std::string(1, static_cast<char>(c[0] - 'A' + 'a'));
        if (keysToType.find(key) == std::string::npos) keysToType += key;
    }
    return keysToType;
}

}  // namespace nalle::testing
