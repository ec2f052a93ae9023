#pragma once

#include <chrono>

#include "event_pump.h"
#include "host.h"
#include "key_queue.h"
#include "recording/replay_schedule.h"
#include "screen.h"
#include "speaker.h"
#include "window_display.h"

namespace nalle {

// The game's host in a window. Every wait sleeps on the window's events: keys typed at
// any time go into the queue, the screen is shown whenever it has changed (at most once
// a display frame), and pauses and sounds last their real time, with sound or without.
class WindowHost final : public Host {
public:
    WindowHost(const Screen& screen, KeyQueue& keys, WindowDisplay& display, Speaker& speaker);

    // Plays a recording from now on: its keys come at their recorded times, the clock
    // gives its recorded readings, and the keys typed do not reach the game.
    void replay(ReplaySchedule& schedule);

    void waitForInput() override;
    void delay(int milliseconds) override;
    void tone(int frequency, double duration) override;
    void playTune(std::string_view music, const std::vector<Note>& notes) override;
    double clockSeconds() override;
    // The game returns from its run at once; the window goes now, not after the clean-up.
    void exitToSystem() override { display_.hide(); }
    void keyTaken(const KeyText&) override;

private:
    using Clock = std::chrono::steady_clock;

    // Handles events and shows changes until the deadline, or until a key waits when
    // untilKey is set.
    void runUntil(Clock::time_point deadline, bool untilKey);
    // Handles the events waiting, after the first present.
    void pumpEvents();
    // Presents when the screen changed and a frame is due; returns when the next
    // present may come, or Clock::time_point::max() when nothing waits to be shown.
    Clock::time_point presentIfDue(Clock::time_point now);
    void sleepForEvent(Clock::duration longest);
    // Queues the replay's keys that are due; returns when the next one is.
    Clock::time_point feedReplay(Clock::time_point now);

    const Screen& screen_;
    KeyQueue& keys_;
    WindowDisplay& display_;
    Speaker& speaker_;
    EventPump events_;
    Clock::time_point nextPresent_{};
    bool firstPresentDone_ = false;
    ReplaySchedule* replay_ = nullptr;
    Clock::time_point replayStart_{};
    bool replayEndSaid_ = false;
};

}  // namespace nalle
