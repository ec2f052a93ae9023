/*
 * Sets up the recording of a play and, when the page holds a recording, its replay. The host is
 * given the replay first, then the writer is made with the final set of places, and the recorder
 * wraps the host for the game to play through.
 */
#include "web_recording.h"

#include <string>
#include <utility>

#include "page_bridge.h"
#include "recording/key_script.h"
#include "version/program_version.h"

namespace nalle {
namespace {

// The recording the page holds for this start, if any.
std::optional<std::string> replayText()
{
    int length = nalle_page_replay_length();
    // Only a negative length means no recording; zero still gives a text, an empty one, to be
    // read.
    if (length < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    nalle_page_replay_copy(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

WebRecording::WebRecording(WebHost& host, KeyQueue& keys, const PlaceChoice& chosen) : places_(chosen)
{
    // Read before host.replay(), after which the host's clock may answer with the recording's
    // readings.
    int startHundredths = hundredthsOf(host.clockSeconds());
    if (std::optional<std::string> text = replayText()) {
        KeyScript script = readKeyScript(std::move(*text));
        if (script.damage) nalle_page_recording_say(("nalle: " + (*script.damage + kReplayedUpToThere).line()).c_str());
        places_ = scriptChoice(script);
        replay_.emplace(script.steps());
        host.replay(*replay_, keys);
    }
    writer_.emplace([](std::string_view line) { nalle_page_recording_line(std::string(line).c_str()); }, kProgramVersion,
                    startHundredths, places_.recorded());
    recorder_.emplace(host, *writer_);
}

}  // namespace nalle
