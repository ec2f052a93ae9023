#include "recording_replay_case.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "case_failure.h"
#include "counted_host.h"
#include "clock/virtual_clock.h"
#include "game.h"
#include "headless_host.h"
#include "host.h"
#include "illegal_function_call.h"
#include "music.h"
#include "places/place_choice.h"
#include "platform.h"
#include "recording/key_script.h"
#include "recording/recording_writer.h"
#include "recording/replay_schedule.h"
#include "screen_checks.h"

namespace nalle::fuzzing {
namespace {

// Keys a replay may take before the case stops it: far more than a long input holds,
// so only a replay that never ends reaches it.
constexpr std::size_t kMostWaits = CountedHost::kMostWaits;

// The steps as the recorder writes them, one a line, after the first line with the
// recording's set of places.
std::string writtenBack(const KeyScript& script)
{
    std::string text;
    if (script.recording)
        RecordingWriter([&](std::string_view line) { text += line; }, "fuzz", script.recording->startHundredths,
                        script.recording->places);
    for (ScriptSteps steps = script.steps(); !steps.done(); steps.pop()) {
        const ScriptStep& step = steps.front();
        if (step.kind == ScriptStep::Kind::Clock) {
            text += "{CLOCK " + clockText(step.clockHundredths) + "}\n";
            continue;
        }
        if (step.atMilliseconds) text += timeMark(*step.atMilliseconds);
        text += keyScriptText(step.key) + "\n";
    }
    return text;
}

// The window's and the page's way: keys queued from the schedule when their time has
// come, on a clock that moves on to the next key's time whenever the game waits with
// none queued.
class ScheduleHost final : public Host {
public:
    ScheduleHost(KeyQueue& keys, ReplaySchedule& schedule, double startClock)
        : keys_(keys), schedule_(schedule), clock_(startClock)
    {
    }

    void waitForInput() override
    {
        require(++waits_ < kMostWaits, "a replay that does not end");
        if (keys_.size() == 0) {
            std::optional<std::int64_t> due = schedule_.nextDueMilliseconds();
            if (!due) throw ProgramStop{0};
            std::int64_t now = clock_.elapsedNanoseconds() / 1'000'000;
            if (*due > now) clock_.advance((*due - now) * 1'000'000);
        }
        schedule_.feed(keys_, clock_.elapsedNanoseconds() / 1'000'000);
        require(keys_.size() > 0 || schedule_.allKeysQueued(), "a wait with keys due and none queued");
    }
    void delay(int milliseconds) override { clock_.advance(std::int64_t{milliseconds} * 1'000'000); }
    void tone(int, double duration) override { clock_.advance(nanosecondsFromSeconds(toneSeconds(duration))); }
    void playTune(std::string_view, const std::vector<Note>& notes) override
    {
        for (const Note& note : notes) clock_.advance(nanosecondsFromSeconds(note.soundSeconds + note.silenceSeconds));
    }
    double clockSeconds() override
    {
        if (std::optional<int> reading = schedule_.clockReading()) return *reading / 100.0;
        return clock_.timeOfDay();
    }
    void exitToSystem() override {}
    void keyTaken(const KeyText&) override { schedule_.keyTaken(); }

private:
    KeyQueue& keys_;
    ReplaySchedule& schedule_;
    VirtualClock clock_;
    std::size_t waits_ = 0;
};

void playToTheEnd(Screen& screen, KeyQueue& keys, Host& host, const PlaceChoice& places, std::string_view how)
{
    Platform platform(screen, keys, host);
    Game game(platform, places.places);
    try {
        game.run();
    } catch (const ProgramStop&) {
    } catch (const IllegalFunctionCall& error) {
        throw CaseFailure(std::string(how) + ": the game stopped on " + error.what());
    }
    requireSaneScreen(screen, how);
}

double startClockOf(const KeyScript& script)
{
    return script.recording ? script.recording->startHundredths / 100.0 : 0.0;
}

}  // namespace

void recordingReplayCase(std::span<const std::uint8_t> input)
{
    const std::string text(reinterpret_cast<const char*>(input.data()), input.size());
    KeyScript script;
    try {
        script = readKeyScript(text);
    } catch (const KeyScriptError& error) {
        requireOneLine(error.what(), "a refusal of more than one line");
        return;
    }
    if (script.damage) require(script.damage->line().find_first_of("\r\n") == std::string::npos, "damage told in two lines");

    const std::vector<ScriptStep> steps = script.stepList();
    const std::string again = writtenBack(script);
    KeyScript reread = readKeyScript(again);
    require(!reread.damage, "a written-back recording reads as damaged: " + (reread.damage ? reread.damage->line() : ""));
    require(reread.stepList() == steps, "a written-back recording reads as other steps");
    require(reread.recording.has_value() == script.recording.has_value() &&
                (!script.recording || reread.recording->places == script.recording->places),
            "a written-back recording keeps another set of places");

    // Replayed with the places the recording keeps, as every host replays it; a set the
    // table cannot give is refused in one line, as the hosts refuse it.
    PlaceChoice places;
    try {
        places = scriptChoice(script);
    } catch (const PlaceChoiceError& error) {
        requireOneLine(error.what(), "a refused set of places told in more than one line");
        return;
    }

    {
        Screen screen;
        KeyQueue keys;
        HeadlessHost host(keys, startClockOf(script));
        host.keepEvents(false);
        host.addSteps(script.steps());
        CountedHost counted(host);
        playToTheEnd(screen, keys, counted, places, "the runner's replay");
    }
    {
        Screen screen;
        KeyQueue keys;
        ReplaySchedule schedule(script.steps());
        ScheduleHost host(keys, schedule, startClockOf(script));
        playToTheEnd(screen, keys, host, places, "the window's replay");
    }
}

}  // namespace nalle::fuzzing
