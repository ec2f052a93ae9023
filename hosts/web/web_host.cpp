#include "web_host.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <emscripten.h>

#include "music.h"
#include "page_bridge.h"
#include "screen_phrases.h"
#include "text/text_readback.h"

namespace nalle {

namespace {

// How late a browser timer may wake the game before the next pause stops making up for it.
constexpr double kLateWakeUpMilliseconds = 25.0;

}  // namespace

WebHost::WebHost(const Screen& screen, std::optional<double> clockStart) : screen_(screen)
{
    if (clockStart) fixedClock_.emplace(*clockStart);
}

void WebHost::waitForInput()
{
    present();
    // The program's first picture goes up alone. Its text (about a millisecond to read
    // back) and the page's "waiting" come after the first sleep, from which the page
    // wakes the game after the frame that shows the picture.
    const bool firstWait = !toldTextVersion_;
    if (!firstWait) {
        tellScreenText();
        nalle_page_waiting();
    }
    nalle_page_sleep(0.0, 1);
    if (firstWait) tellScreenText();
    paceMilliseconds_ = kNoPause;
    if (!replay_) return;
    replay_->feed(*replayKeys_, static_cast<std::int64_t>(emscripten_get_now() - replayStartMilliseconds_));
    // Every recorded key taken and the game waits for another: the page says the replay
    // has ended and offers to play on or stop.
    if (replay_->allKeysQueued() && replayKeys_->empty() && !replayEndTold_) {
        replayEndTold_ = true;
        nalle_page_replay_ended();
    }
}

void WebHost::endReplay()
{
    replay_ = nullptr;
    replayKeys_ = nullptr;
}

void WebHost::keyTaken(const KeyText&)
{
    if (replay_) replay_->keyTaken();
}

void WebHost::replay(ReplaySchedule& schedule, KeyQueue& keys)
{
    replay_ = &schedule;
    replayKeys_ = &keys;
    replayStartMilliseconds_ = emscripten_get_now();
}

void WebHost::delay(int milliseconds)
{
    present();
    pause(std::int64_t{milliseconds} * 1'000'000);
}

void WebHost::tone(int frequency, double duration)
{
    present();
    double seconds = toneSeconds(duration);
    nalle_page_sound(frequency, seconds);
    pause(nanosecondsFromSeconds(seconds));
}

void WebHost::playTune(std::string_view, const std::vector<Note>& notes)
{
    present();
    // The whole tune goes to the page at once so its notes follow each other exactly.
    double seconds = 0.0;
    for (const Note& note : notes) {
        nalle_page_sound(note.frequency, note.soundSeconds);
        nalle_page_sound(0.0, note.silenceSeconds);
        seconds += note.soundSeconds;
        seconds += note.silenceSeconds;
    }
    pause(nanosecondsFromSeconds(seconds));
}

double WebHost::clockSeconds()
{
    if (replay_)
        if (std::optional<int> hundredths = replay_->clockReading()) return *hundredths / 100.0;
    return fixedClock_ ? fixedClock_->timeOfDay() : nalle_page_local_clock();
}

void WebHost::exitToSystem()
{
    stop("");
}

void WebHost::stop(std::string_view message)
{
    present();
    nalle_page_stop(std::string(message).c_str());
}

void WebHost::present()
{
    if (!frame_.update(screen_)) return;
    nalle_page_present(frame_.data(), frame_.width(), frame_.height());
    presented_ = true;
}

void WebHost::resizeDisplay(int width, int height)
{
    frame_.resize(width, height);
    // Before the game's first picture the canvas is dark already: the first picture the
    // page gets is the game's own.
    if (presented_) present();
}

void WebHost::tellScreenText()
{
    // The game waits for a key at every display frame; the text is read only after a change.
    if (toldTextVersion_ == screen_.version()) return;
    toldTextVersion_ = screen_.version();
    std::string text;
    for (const ScreenPhrase& phrase : screenPhrases(screenText(screen_)))
        text += std::to_string(phrase.row) + ' ' + std::to_string(phrase.column) + ' ' + phrase.text + '\n';
    if (text == toldText_) return;
    toldText_ = std::move(text);
    nalle_page_screen_text(toldText_.c_str());
}

void WebHost::pause(std::int64_t nanoseconds)
{
    if (fixedClock_) fixedClock_->advance(nanoseconds);
    // A pause right after another is due from where that one was due to end, so the
    // browser's late wake-ups do not add up and slow the game down.
    double now = emscripten_get_now();
    double start = now - paceMilliseconds_ < kLateWakeUpMilliseconds ? paceMilliseconds_ : now;
    paceMilliseconds_ = start + static_cast<double>(nanoseconds) / 1e6;
    nalle_page_sleep(std::max(0.0, paceMilliseconds_ - now), 0);
}

}  // namespace nalle
