#include "window_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "music.h"
#include "speaker_samples.h"
#include "time_of_day.h"

namespace nalle {

WindowHost::WindowHost(const Screen& screen, KeyQueue& keys, WindowDisplay& display, Speaker& speaker)
    : screen_(screen), keys_(keys), display_(display), speaker_(speaker), events_(keys, display, screen)
{
}

void WindowHost::replay(ReplaySchedule& schedule)
{
    replay_ = &schedule;
    replayStart_ = Clock::now();
    events_.setReplaying(true);
}

void WindowHost::keyTaken(const KeyText&)
{
    if (replay_) replay_->keyTaken();
}

void WindowHost::waitForInput()
{
    pumpEvents();
    feedReplay(Clock::now());
    if (!keys_.empty()) return;
    if (replay_ && replay_->allKeysQueued() && !replayEndSaid_) {
        std::fputs("nalle: tallenne on toistettu loppuun; Esc tai ikkunan sulkeminen lopettaa"
                   " / the recording has played to its end; Esc or closing the window stops\n",
                   stderr);
        replayEndSaid_ = true;
    }
    // While the game shows something new, it gets control back every display frame to go
    // on drawing. When the window already shows everything, nothing can change before the
    // next key: sleep until one comes.
    bool drawing = display_.needsPresent(screen_);
    // The window shows the game's screen: a slow start of the sound is not seen now.
    if (!drawing) speaker_.open();
    Clock::time_point deadline = drawing ? Clock::now() + display_.framePeriod() : Clock::time_point::max();
    runUntil(deadline, true);
}

void WindowHost::delay(int milliseconds)
{
    runUntil(Clock::now() + std::chrono::milliseconds(milliseconds), false);
}

void WindowHost::tone(int frequency, double duration)
{
    auto start = Clock::now();
    double seconds = toneSeconds(duration);
    speaker_.tone(frequency, seconds);
    runUntil(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)), false);
}

void WindowHost::playTune(std::string_view, const std::vector<Note>& notes)
{
    auto start = Clock::now();
    speaker_.tune(notes);
    auto length = std::chrono::duration<double>(tuneSeconds(notes));
    runUntil(start + std::chrono::duration_cast<Clock::duration>(length), false);
}

double WindowHost::clockSeconds()
{
    if (replay_)
        if (std::optional<int> hundredths = replay_->clockReading()) return *hundredths / 100.0;
    return localClockSeconds();
}

void WindowHost::runUntil(Clock::time_point deadline, bool untilKey)
{
    for (;;) {
        pumpEvents();
        Clock::time_point now = Clock::now();
        Clock::time_point nextKey = feedReplay(now);
        if (untilKey && !keys_.empty()) return;
        // The title's note goes by itself; the next wake is no later than that.
        Clock::time_point wake = std::min({deadline, presentIfDue(now), nextKey, display_.refreshTitle()});
        now = Clock::now();
        if (now >= deadline) return;
        sleepForEvent(wake - now);
    }
}

void WindowHost::pumpEvents()
{
    // Until the first picture is up the events waiting are the window's own (shown,
    // exposed): the title screen goes up first, and they are read after.
    if (!firstPresentDone_) {
        presentIfDue(Clock::now());
        firstPresentDone_ = true;
    }
    events_.pump();
}

WindowHost::Clock::time_point WindowHost::presentIfDue(Clock::time_point now)
{
    if (!display_.needsPresent(screen_)) return Clock::time_point::max();
    if (now < nextPresent_) return nextPresent_;
    display_.present(screen_);
    nextPresent_ = now + display_.framePeriod();
    return Clock::time_point::max();
}

WindowHost::Clock::time_point WindowHost::feedReplay(Clock::time_point now)
{
    if (!replay_) return Clock::time_point::max();
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - replayStart_);
    replay_->feed(keys_, elapsed.count());
    std::optional<std::int64_t> due = replay_->nextDueMilliseconds();
    // With the queue full the next key waits for the game, not for the time.
    if (!due || keys_.size() >= KeyQueue::kCapacity) return Clock::time_point::max();
    return replayStart_ + std::chrono::milliseconds(*due);
}

void WindowHost::sleepForEvent(Clock::duration longest)
{
    if (longest <= Clock::duration::zero()) return;
    // Whole milliseconds, rounded up: waking a little late beats waking early and spinning.
    auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(longest).count();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<long long>(milliseconds, 1000)));
}

}  // namespace nalle
