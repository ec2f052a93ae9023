#include "window_host.h"

#include <SDL.h>

#include <algorithm>

#include "music.h"
#include "speaker_samples.h"
#include "time_of_day.h"

namespace nalle {

WindowHost::WindowHost(const Screen& screen, KeyQueue& keys, WindowDisplay& display, Speaker& speaker)
    : screen_(screen), keys_(keys), display_(display), speaker_(speaker), events_(keys, display, screen)
{
}

void WindowHost::waitForInput()
{
    events_.pump();
    if (!keys_.empty()) return;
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
    return localClockSeconds();
}

void WindowHost::runUntil(Clock::time_point deadline, bool untilKey)
{
    for (;;) {
        events_.pump();
        if (untilKey && !keys_.empty()) return;
        Clock::time_point now = Clock::now();
        Clock::time_point wake = std::min(deadline, presentIfDue(now));
        now = Clock::now();
        if (now >= deadline) return;
        sleepForEvent(wake - now);
    }
}

WindowHost::Clock::time_point WindowHost::presentIfDue(Clock::time_point now)
{
    if (!display_.needsPresent(screen_)) return Clock::time_point::max();
    if (now < nextPresent_) return nextPresent_;
    display_.present(screen_);
    nextPresent_ = now + display_.framePeriod();
    return Clock::time_point::max();
}

void WindowHost::sleepForEvent(Clock::duration longest)
{
    if (longest <= Clock::duration::zero()) return;
    // Whole milliseconds, rounded up: waking a little late beats waking early and spinning.
    auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(longest).count();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<long long>(milliseconds, 1000)));
}

}  // namespace nalle
