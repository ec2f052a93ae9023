#pragma once

#include <memory>
#include <optional>

#include "places/place_choice.h"
#include "recording/recording_file.h"
#include "recording/replay_schedule.h"
#include "window_options.h"

namespace nalle {

// What --record and --replay ask for, made ready before the window opens so that a bad
// file is refused without a window.
struct WindowRecording {
    std::unique_ptr<RecordingFile> file;   // --record: created, still empty
    std::optional<ReplaySchedule> replay;  // --replay: the recording read
    PlaceChoice replayPlaces;              // --replay: the places the recorded play asked
};

// Throws RecordingFileError for a file that cannot be written or read, KeyScriptError for
// a recording that cannot be played at all, PlaceChoiceError for one whose set of places
// this table cannot ask. A recording damaged part way is played up to
// the damage; the line saying where goes to stderr now.
WindowRecording prepareRecording(const WindowOptions& options);

}  // namespace nalle
