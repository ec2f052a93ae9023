#pragma once

#include <optional>

#include "host.h"
#include "key_queue.h"
#include "recording/recording_host.h"
#include "recording/recording_writer.h"
#include "recording/replay_schedule.h"
#include "web_host.h"

namespace nalle {

// Recording in the browser: every game on the page is recorded from its start, line by
// line into the page's keeping (recording.js), so the player can save it whenever he
// likes. A recording the player chose to play is handed over by the page at the start;
// its keys then come at their recorded times and the player's keys are left out.
class WebRecording {
public:
    // Throws KeyScriptError for a recording that cannot be played at all; a damaged one
    // plays up to the damage, and the page is told where that is.
    WebRecording(WebHost& host, KeyQueue& keys);
    WebRecording(const WebRecording&) = delete;
    WebRecording& operator=(const WebRecording&) = delete;

    // The host the game plays through.
    Host& host() { return *recorder_; }
    bool replaying() const { return replay_.has_value(); }

private:
    std::optional<ReplaySchedule> replay_;
    std::optional<RecordingWriter> writer_;
    std::optional<RecordingHost> recorder_;
};

}  // namespace nalle
