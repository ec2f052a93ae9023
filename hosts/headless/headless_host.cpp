/*
 * Runs the game from a script against a virtual clock, without real waiting. The game's calls
 * arrive here: waits take the next key, while delays, tones and tunes go through sound(), which
 * moves the clock and, when asked, makes the matching samples. Events are stamped from the same
 * clock, so a call records its line before it lets time pass. Colour changes are looked for at the
 * start of the calls that wait, sound or exit, and so bear the time at which the game handed over.
 */
#include "headless_host.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "host.h"
#include "music.h"

namespace nalle {

namespace {

// Gives the shortest digits that read back as the same double, so 0.5 stays "0.5" and 3.0 becomes
// "3".
std::string shortestNumber(double value)
{
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc{} ? std::string(text, end) : std::string("?");
}

}  // namespace

// Only a reference to the queue is kept, so the queue must outlive the host.
HeadlessHost::HeadlessHost(KeyQueue& keys, double startClockSeconds, bool recordSound)
    : keys_(keys), clock_(startClockSeconds), recordSound_(recordSound)
{
}

void HeadlessHost::addKeys(const std::vector<KeyText>& keys)
{
    std::vector<ScriptStep> steps;
    // No time is set, so these keys are handed out as soon as a wait asks.
    for (const KeyText& key : keys) steps.push_back(ScriptStep{ScriptStep::Kind::Key, key, std::nullopt, 0});
    addSteps(std::move(steps));
}

void HeadlessHost::addSteps(ScriptSteps steps)
{
    if (!steps.done()) script_.push_back(std::move(steps));
}

// Also drops finished scripts from the front. Call it before nextStep(), which takes the front of
// the deque without checking that there is one.
bool HeadlessHost::scriptDone()
{
    while (!script_.empty() && script_.front().done()) script_.pop_front();
    return script_.empty();
}

void HeadlessHost::waitForInput()
{
    noteColours();
    // A clock reading the game did not ask for before this key is left unused.
    while (!scriptDone() && nextStep().kind == ScriptStep::Kind::Clock) stepTaken();
    // The hook may add steps, which is why the script is tested again below.
    if (scriptDone() && onScriptEnd_) onScriptEnd_();
    if (!scriptDone()) {
        // Steps added after a run-out earn a fresh empty pass when they too run out.
        emptyGiven_ = false;
        ScriptStep& step = nextStep();
        if (step.atMilliseconds) {
            std::int64_t due = *step.atMilliseconds * 1'000'000;
            // Passes the time as silence, so that it is sampled too: a key due at 1500 ms with the
            // clock at 1200 ms adds 300 ms. A key already due is given at once.
            if (due > clock_.elapsedNanoseconds()) sound(0.0, due - clock_.elapsedNanoseconds());
        }
        // The step lives in the script, so its key must be moved out before stepTaken() removes
        // it.
        keys_.push(std::move(step.key));
        stepTaken();
        return;
    }
    // The first wait after the run-out returns without pushing a key; the second one in a row
    // stops the program.
    if (emptyGiven_) throw ProgramStop{0};
    emptyGiven_ = true;
}

void HeadlessHost::delay(int milliseconds)
{
    noteColours();
    record("delay " + std::to_string(milliseconds));
    sound(0.0, static_cast<std::int64_t>(milliseconds) * 1'000'000);
}

void HeadlessHost::tone(int frequency, double duration)
{
    noteColours();
    record("tone " + std::to_string(frequency) + " " + shortestNumber(duration));
    sound(frequency, nanosecondsFromSeconds(toneSeconds(duration)));
}

void HeadlessHost::playTune(std::string_view music, const std::vector<Note>& notes)
{
    noteColours();
    record("tune " + std::string(music));
    // Note edges come from the running total, so rounding never adds up.
    std::int64_t start = clock_.elapsedNanoseconds();
    double seconds = 0.0;
    for (const Note& note : notes) {
        seconds += note.soundSeconds;
        // Each length is the planned edge less the present clock. From a start at 2 s, a note of
        // 0.25 s and a rest of 0.05 s have their edges at 2.25 s and 2.3 s.
        sound(note.frequency, start + nanosecondsFromSeconds(seconds) - clock_.elapsedNanoseconds());
        seconds += note.silenceSeconds;
        sound(0.0, start + nanosecondsFromSeconds(seconds) - clock_.elapsedNanoseconds());
    }
}

double HeadlessHost::clockSeconds()
{
    // A reading counts only while it is the very next step; with a key in front of it the virtual
    // clock answers. 4530025 hundredths give 45300.25 seconds.
    if (!scriptDone() && nextStep().kind == ScriptStep::Kind::Clock) {
        int hundredths = nextStep().clockHundredths;
        stepTaken();
        return hundredths / 100.0;
    }
    return clock_.timeOfDay();
}

void HeadlessHost::exitToSystem()
{
    noteColours();
    record("exit");
    // Only notes the exit; control goes back to the caller.
    exited_ = true;
}

void HeadlessHost::record(std::string_view what)
{
    if (!keepEvents_) return;
    std::string line = formatSeconds(clock_.elapsedNanoseconds()) + " " + std::string(what);
    // Lines for the sink carry their line break, those kept in events_ do not.
    if (!eventSink_) {
        events_.push_back(std::move(line));
        return;
    }
    line += '\n';
    eventSink_(line);
}

void HeadlessHost::noteColours()
{
    if (!watched_) return;
    int background = watched_->background();
    int palette = watched_->palette();
    // The remembered colours start at 0 and 0, so a screen with those logs nothing until they
    // change.
    if (background == shownBackground_ && palette == shownPalette_) return;
    shownBackground_ = background;
    shownPalette_ = palette;
    record("colors " + std::to_string(background) + " " + std::to_string(palette));
}

void HeadlessHost::sound(double frequency, std::int64_t nanoseconds)
{
    // The clock moves even when no sound is recorded, as event times and due keys depend on it.
    clock_.advance(nanoseconds);
    if (!recordSound_) return;
    std::uint64_t end = sampleIndex(clock_.elapsedNanoseconds());
    // The count comes from the total time, so sounds shorter than a sample are not lost: of three
    // 10 µs sounds from zero, the first two add nothing and the third adds one sample.
    if (end <= sampleCount_) return;
    if (!sink_) {
        wave_.render(frequency, end - sampleCount_, samples_);
        sampleCount_ = end;
        return;
    }
    // Told first, so a sound too long is refused before any of it is made; then made and
    // handed on a block at a time, so memory does not grow with its length.
    sink_->willReach(end);
    constexpr std::uint64_t kBlock = 16384;
    std::vector<std::int16_t> block;
    block.reserve(kBlock);
    while (sampleCount_ < end) {
        // 40000 samples go out as 16384, 16384 and 7232.
        std::uint64_t count = std::min(kBlock, end - sampleCount_);
        block.clear();
        wave_.render(frequency, count, block);
        sink_->add(block);
        sampleCount_ += count;
    }
}

std::size_t HeadlessHost::sampleIndex(std::int64_t nanoseconds) const
{
    // Whole seconds first, so the product cannot overflow on long runs.
    std::int64_t seconds = nanoseconds / VirtualClock::kNanosecondsPerSecond;
    std::int64_t rest = nanoseconds % VirtualClock::kNanosecondsPerSecond;
    // Half a second's nanoseconds are added before dividing to round to the nearest sample: 1.5 s
    // gives 22050 + 11025 = 33075.
    return static_cast<std::size_t>(seconds * kSampleRate +
                                    (rest * kSampleRate + VirtualClock::kNanosecondsPerSecond / 2) /
                                        VirtualClock::kNanosecondsPerSecond);
}

}  // namespace nalle
