#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host.h"
#include "key_queue.h"
#include "recording/key_script.h"
#include "screen.h"
#include "sound/square_wave.h"
#include "clock/virtual_clock.h"

namespace nalle {

// The host that plays a key script on a virtual clock, with no window and no speaker.
// Each wait for a key gets the next script key. When the script has run out, the wait
// that asked gets the empty text once, so it finishes its pass; the next wait ends the
// run by throwing ProgramStop{0}. It records what the game did as event lines and, if
// asked, the speaker's sound as samples on the virtual clock.
class HeadlessHost : public Host {
public:
    static constexpr int kSampleRate = 22050;

    HeadlessHost(KeyQueue& keys, double startClockSeconds = 0.0, bool recordSound = false);

    // Appends keys to the script.
    void addKeys(const std::vector<KeyText>& keys);
    // Appends a script's steps. A key with a time is not handed out before the virtual
    // clock has come to it (the wait takes the time it took in the recorded play); a clock
    // reading is what the game gets when it next reads the clock, if it does so before
    // the next key.
    void addSteps(std::vector<ScriptStep> steps) { addSteps(ScriptSteps(std::move(steps))); }
    // The same, read from the script's text as they are taken.
    void addSteps(ScriptSteps steps);
    // Where the sound goes as it is made, instead of samples(): told how long the sound
    // will be before each part is made (and may refuse it by throwing), then given it.
    class SoundSink {
    public:
        virtual ~SoundSink() = default;
        virtual void willReach(std::uint64_t samples) = 0;
        virtual void add(std::span<const std::int16_t> samples) = 0;
    };
    void streamSound(SoundSink& sink) { sink_ = &sink; }
    // Where the event lines go as they come, each with its line break, instead of events().
    using EventSink = std::function<void(std::string_view line)>;
    void streamEvents(EventSink sink) { eventSink_ = std::move(sink); }
    // Whether event lines are kept (they are unless told otherwise); a run that writes
    // none keeps none, so a long run does not grow with them.
    void keepEvents(bool keep) { keepEvents_ = keep; }
    // Called by each wait that finds the script run out, before the runner decides to
    // end; keys added here go on with the run as if the script had been longer.
    void setOnScriptEnd(std::function<void()> hook) { onScriptEnd_ = std::move(hook); }
    // Logs the screen's background and palette whenever a player could see them change.
    void watchColours(const Screen& screen) { watched_ = &screen; }

    // "<seconds> delay <ms>", "<seconds> tone <Hz> <ticks>", "<seconds> tune <music>",
    // "<seconds> exit", and with watchColours "<seconds> colors <background> <palette>":
    // seconds of virtual time since the start, four decimals.
    const std::vector<std::string>& events() const { return events_; }
    // Mono samples at kSampleRate, one for each moment of virtual time so far (unless
    // they go to a sink).
    const std::vector<std::int16_t>& samples() const { return samples_; }
    double elapsedSeconds() const { return clock_.elapsedSeconds(); }
    // The same in whole milliseconds, rounded: the times of a run's summary.
    std::int64_t elapsedMilliseconds() const { return static_cast<std::int64_t>(elapsedSeconds() * 1000.0 + 0.5); }
    bool exited() const { return exited_; }

    void waitForInput() override;
    void delay(int milliseconds) override;
    void tone(int frequency, double duration) override;
    void playTune(std::string_view music, const std::vector<Note>& notes) override;
    double clockSeconds() override;
    void exitToSystem() override;

private:
    void record(std::string_view what);
    // Colours can only be seen when the game hands over to the host, so each call looks.
    void noteColours();
    // Sounds a frequency (0: silence) for this long and moves the clock on.
    void sound(double frequency, std::int64_t nanoseconds);
    std::size_t sampleIndex(std::int64_t nanoseconds) const;

    bool scriptDone();
    ScriptStep& nextStep() { return script_.front().front(); }
    void stepTaken() { script_.front().pop(); }

    KeyQueue& keys_;
    std::deque<ScriptSteps> script_;  // in the order added, each read from its front
    std::function<void()> onScriptEnd_;
    bool emptyGiven_ = false;  // the script ran out and one wait has had its empty text
    VirtualClock clock_;
    bool recordSound_;
    SquareWave wave_{kSampleRate};
    std::vector<std::int16_t> samples_;
    SoundSink* sink_ = nullptr;
    std::uint64_t sampleCount_ = 0;  // made so far, kept or sunk
    std::vector<std::string> events_;
    EventSink eventSink_;
    bool keepEvents_ = true;
    bool exited_ = false;
    const Screen* watched_ = nullptr;
    int shownBackground_ = 0;  // a new screen's colours
    int shownPalette_ = 0;
};

}  // namespace nalle
