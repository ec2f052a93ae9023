#pragma once

#include <optional>

#include "host.h"
#include "key_queue.h"
#include "places/place_choice.h"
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
    // Throws KeyScriptError for a recording that cannot be played at all (PlaceChoiceError
    // for one whose set of places the table cannot ask); a damaged one plays up to the
    // damage, and the page is told where that is. A play records the places chosen for it.
    WebRecording(WebHost& host, KeyQueue& keys, const PlaceChoice& chosen);
    WebRecording(const WebRecording&) = delete;
    WebRecording& operator=(const WebRecording&) = delete;

    // The host the game plays through.
    Host& host() { return *recorder_; }
    bool replaying() const { return replay_.has_value(); }
    // The places the games ask: a replayed recording's own, else the ones chosen.
    const PlaceChoice& places() const { return places_; }

private:
    PlaceChoice places_;
    std::optional<ReplaySchedule> replay_;
    std::optional<RecordingWriter> writer_;
    std::optional<RecordingHost> recorder_;
};

}  // namespace nalle
