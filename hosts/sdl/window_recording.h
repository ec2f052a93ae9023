#pragma once

#include <memory>
#include <optional>

#include "recording/recording_file.h"
#include "recording/replay_schedule.h"
#include "window_options.h"

namespace nalle {

// What --record and --replay ask for, made ready before the window opens so that a bad
// file is refused without a window.
struct WindowRecording {
    std::unique_ptr<RecordingFile> file;   // --record: created, still empty
    std::optional<ReplaySchedule> replay;  // --replay: the recording read
};

// Throws RecordingFileError for a file that cannot be written or read, KeyScriptError for
// a recording that cannot be played at all. A recording damaged part way is played up to
// the damage; the line saying where goes to stderr now.
WindowRecording prepareRecording(const WindowOptions& options);

}  // namespace nalle
