#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame_image.h"
#include "host.h"
#include "key_queue.h"
#include "recording/replay_schedule.h"
#include "screen.h"
#include "clock/virtual_clock.h"

namespace nalle {

// The game in a browser page: the screen on a canvas, sound through Web Audio, keys from
// the page (pushed into the KeyQueue by the page's key handler). Every wait hands control
// back to the browser and resumes where it was.
class WebHost : public Host {
public:
    // With a clock start the clock moves only by the game's pauses and sounds; without one
    // it is the local time of day.
    WebHost(const Screen& screen, std::optional<double> clockStart);

    void waitForInput() override;
    void delay(int milliseconds) override;
    void tone(int frequency, double duration) override;
    void playTune(std::string_view music, const std::vector<Note>& notes) override;
    double clockSeconds() override;
    void exitToSystem() override;
    void keyTaken(const KeyText&) override;

    // Plays a recording from now on: its keys go into the queue at their recorded times
    // and the clock gives its recorded readings.
    void replay(ReplaySchedule& schedule, KeyQueue& keys);
    // The player plays on from where the replay has ended: the clock is the game's own again.
    void endReplay();

    // Shows why the program stopped (empty: it ended normally).
    void stop(std::string_view message);
    // The canvas is now this many device pixels: the picture is shown again at that size.
    void resizeDisplay(int width, int height);

private:
    void present();
    // Hands the page the screen's phrases when the screen has changed since the last time.
    void tellScreenText();
    // Holds the game for this long, keeping the pace across calls; moves a fixed clock on.
    void pause(std::int64_t nanoseconds);

    const Screen& screen_;
    FrameImage frame_;
    bool presented_ = false;  // a picture of the game is on the canvas
    std::optional<VirtualClock> fixedClock_;
    std::optional<std::uint64_t> toldTextVersion_;
    std::string toldText_;
    static constexpr double kNoPause = -1e300;
    double paceMilliseconds_ = kNoPause;  // page time when the last pause was due to end
    ReplaySchedule* replay_ = nullptr;
    KeyQueue* replayKeys_ = nullptr;
    double replayStartMilliseconds_ = 0.0;
    bool replayEndTold_ = false;
};

}  // namespace nalle
