#include "web_recording.h"

#include <string>
#include <utility>

#include <emscripten.h>

#include "recording/key_script.h"
#include "version/program_version.h"

namespace nalle {
namespace {

// The page's side, in recording.js: it keeps the lines written, and holds the text of a
// recording the player chose to play until the game takes it.
EM_JS(void, nalle_recording_line, (const char* line), {
    if (window.nalleRecording) window.nalleRecording.addLine(UTF8ToString(line));
});
EM_JS(int, nalle_recording_replay_length, (), {
    var text = window.nalleRecording ? window.nalleRecording.takeReplay() : null;
    Module.nalleReplayText = text;
    return text === null ? -1 : lengthBytesUTF8(text);
});
EM_JS(void, nalle_recording_replay_copy, (char* buffer, int size), {
    stringToUTF8(Module.nalleReplayText, buffer, size);
    Module.nalleReplayText = null;
});
EM_JS(void, nalle_recording_say, (const char* message), {
    if (window.nalleRecording) window.nalleRecording.say(UTF8ToString(message));
});

// The recording the page holds for this start, if any.
std::optional<std::string> replayText()
{
    int length = nalle_recording_replay_length();
    if (length < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    nalle_recording_replay_copy(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

WebRecording::WebRecording(WebHost& host, KeyQueue& keys, const PlaceChoice& chosen) : places_(chosen)
{
    int startHundredths = hundredthsOf(host.clockSeconds());
    if (std::optional<std::string> text = replayText()) {
        KeyScript script = readKeyScript(std::move(*text));
        if (script.damage) nalle_recording_say(("nalle: " + (*script.damage + kReplayedUpToThere).line()).c_str());
        places_ = scriptChoice(script);
        replay_.emplace(script.steps());
        host.replay(*replay_, keys);
    }
    writer_.emplace([](std::string_view line) { nalle_recording_line(std::string(line).c_str()); }, kProgramVersion,
                    startHundredths, places_.recorded());
    recorder_.emplace(host, *writer_);
}

}  // namespace nalle
