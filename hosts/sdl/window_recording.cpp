/*
 * Fills each half only when its path is non-empty, the file to write before the recording to play;
 * without a replay, replayPlaces keeps its default.
 */
#include "window_recording.h"

#include <cstdio>

#include "recording/key_script.h"

namespace nalle {

WindowRecording prepareRecording(const WindowOptions& options)
{
    WindowRecording recording;
    if (!options.recordPath.empty()) recording.file = std::make_unique<RecordingFile>(options.recordPath);
    if (!options.replayPath.empty()) {
        // A throw from here on also destroys the RecordingFile made above, since the local
        // recording owns it.
        KeyScript script = readKeyScript(readScriptFile(options.replayPath, kRecording));
        if (script.damage) std::fprintf(stderr, "nalle: %s\n", (*script.damage + kReplayedUpToThere).line().c_str());
        recording.replayPlaces = scriptChoice(script);
        recording.replay.emplace(script.steps());
    }
    return recording;
}

}  // namespace nalle
