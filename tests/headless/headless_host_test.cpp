/*
 * Checks what a game gets from the headless host when it reads keys, waits, makes sounds and exits
 * through a Platform. Keys come from a script, and once it runs out one empty read is followed by
 * ProgramStop. Delays, tones and tunes move a virtual clock, and that one clock stamps the event
 * log and places the sound samples. Each test builds a fresh screen, key queue, host and platform,
 * so times and logs start from nothing. Colour logging and sound recording have to be switched on.
 */
#include "headless_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "host.h"
#include "illegal_function_call.h"
#include "platform.h"
#include "screen.h"

namespace nalle {
namespace {

// The host as the game sees it: through a Platform.
struct HostFixture : testing::Test {
    // GoogleTest builds the fixture without arguments, so both parameters need defaults.
    explicit HostFixture(double startClock = 0.0, bool recordSound = false)
        : host(keys, startClock, recordSound), platform(screen, keys, host)
    {
    }

    // Members are built in the order declared here, whatever the initializer list says. The host
    // is given keys, and the platform is given the other three, so platform must stay last and
    // keys before host.
    Screen screen;
    KeyQueue keys;
    HeadlessHost host;
    Platform platform;
};

using KeyHandOut = HostFixture;

TEST_F(KeyHandOut, GivesScriptKeysInOrderThenEmptyOnceThenStops)
{
    host.addKeys({"a", "\r", extendedKey(72)});
    EXPECT_EQ(platform.readKey(), "a");
    EXPECT_EQ(platform.readKey(), "\r");
    EXPECT_EQ(platform.readKey(), extendedKey(72));
    EXPECT_EQ(platform.readKey(), "");
    EXPECT_THROW(platform.readKey(), ProgramStop);
}

TEST_F(KeyHandOut, EmptyScriptStopsAtTheSecondWait)
{
    EXPECT_EQ(platform.readKey(), "");
    try {
        platform.readKey();
        // FAIL records the failure and returns from the test, so a missing stop doesn't reach the
        // catch below.
        FAIL() << "no stop";
    } catch (const ProgramStop& stop) {
        EXPECT_EQ(stop.exitCode, 0);
    }
}

// The script is filled first here, yet the key pushed straight into the queue is read first.
TEST_F(KeyHandOut, KeysInTheQueueComeBeforeTheScript)
{
    host.addKeys({"s"});
    keys.push("q");
    EXPECT_EQ(platform.readKey(), "q");
    EXPECT_EQ(platform.readKey(), "s");
}

TEST_F(KeyHandOut, ScriptEndHookCanLengthenTheScript)
{
    int calls = 0;
    host.addKeys({"1"});
    host.setOnScriptEnd([&] {
        // Adds keys on the first call only; adding on each call would keep the script from ever
        // ending.
        if (++calls == 1) host.addKeys({"2", "3"});
    });
    EXPECT_EQ(platform.readKey(), "1");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(platform.readKey(), "2");  // no empty pass: as if the script had been longer
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(platform.readKey(), "3");
    EXPECT_EQ(platform.readKey(), "");
    EXPECT_THROW(platform.readKey(), ProgramStop);
    EXPECT_EQ(calls, 3);  // asked again before each of the last two waits
}

TEST_F(KeyHandOut, KeysAddedAfterTheEmptyPassGoOn)
{
    // The flag lives inside the lambda and is changed there, hence mutable. The hook adds nothing
    // at the first wait, so that read comes back empty.
    host.setOnScriptEnd([&, added = false]() mutable {
        if (!added && platform.screen.pixel(0, 0) == 3) {
            host.addKeys({"x"});
            added = true;
        }
    });
    EXPECT_EQ(platform.readKey(), "");
    // A plot without a colour draws in colour 3, which is what the hook waits for. The next wait
    // would have stopped the run, but now finds "x". After that key the host allows one empty read
    // again before it stops.
    screen.plot(0, 0);
    EXPECT_EQ(platform.readKey(), "x");
    EXPECT_EQ(platform.readKey(), "");
    EXPECT_THROW(platform.readKey(), ProgramStop);
}

TEST_F(KeyHandOut, PollsDoNotMoveTheClock)
{
    host.addKeys(std::vector<KeyText>(50, "z"));
    for (int i = 0; i < 50; ++i) platform.readKey();
    EXPECT_EQ(host.elapsedSeconds(), 0.0);
    EXPECT_TRUE(host.events().empty());
}

// The delay is in milliseconds and the tone's length in ticks of 1/18.2 s, about 0.0549 s. The
// tune has six notes of half a second, 3 s in all. An event is stamped with the time it starts, so
// the exit shows the full sum.
TEST_F(HostFixture, TimeMovesByDelaysTonesAndTunes)
{
    platform.delay(50);
    EXPECT_DOUBLE_EQ(host.elapsedSeconds(), 0.05);
    platform.tone(37, 1);
    EXPECT_NEAR(host.elapsedSeconds(), 0.05 + 1 / 18.2, 1e-9);
    platform.playTune("O1AGFEDC");
    EXPECT_NEAR(host.elapsedSeconds(), 3.05 + 1 / 18.2, 1e-9);
    platform.exitToSystem();
    EXPECT_TRUE(host.exited());
    std::vector<std::string> expected{"0.0000 delay 50", "0.0500 tone 37 1", "0.1049 tune O1AGFEDC", "3.1049 exit"};
    EXPECT_EQ(host.events(), expected);
}

TEST_F(HostFixture, ColourChangesAreLoggedWhenTheGameNextHandsOver)
{
    // Without this call no colour lines are logged, as the next test shows.
    host.watchColours(screen);
    platform.delay(10);  // a new screen's colours, 0 and 0, are not news
    screen.setColors(1, 0);
    screen.setColors(1, 1);  // never shown: the host was not called in between
    // kOmitted keeps the background at 1, so the three calls come to 1 0 and give one line. It is
    // stamped 0.0100, just before the delay that first shows it.
    screen.setColors(kOmitted, 0);
    platform.delay(300);
    screen.setColors(kOmitted, 1);
    platform.tone(37, 1);
    screen.setColors(kOmitted, 1);  // no change, no line
    platform.playTune("C");
    screen.setColors(2, 0);
    // A key read leaves no line of its own, but it does hand over to the host, so 2 0 is logged
    // here and not lost under the 3 1 that follows.
    EXPECT_EQ(platform.readKey(), "");
    screen.setColors(3, 1);
    platform.exitToSystem();
    std::vector<std::string> expected{"0.0000 delay 10",   "0.0100 colors 1 0",  "0.0100 delay 300",
                                      "0.3100 colors 1 1", "0.3100 tone 37 1",   "0.3649 tune C",
                                      "0.8649 colors 2 0", "0.8649 colors 3 1", "0.8649 exit"};
    EXPECT_EQ(host.events(), expected);
}

TEST_F(HostFixture, ColoursAreNotLoggedUnlessWatched)
{
    screen.setColors(1, 1);
    platform.delay(10);
    EXPECT_EQ(host.events(), std::vector<std::string>{"0.0000 delay 10"});
}

TEST_F(HostFixture, ToneDurationIsLoggedAsGiven)
{
    platform.tone(440, 0.5);
    platform.tone(37, 18.2);
    EXPECT_EQ(host.events()[0], "0.0000 tone 440 0.5");
    // Stamps are rounded to four decimals: 0.5 / 18.2 is 0.02747, shown as 0.0275. The second tone
    // lasts 18.2 ticks, exactly one second.
    EXPECT_EQ(host.events()[1], "0.0275 tone 37 18.2");
    EXPECT_NEAR(host.elapsedSeconds(), 0.5 / 18.2 + 1.0, 1e-9);
}

TEST_F(HostFixture, AnUnreadableTuneIsAnIllegalFunctionCallAndTakesNoTime)
{
    // The throw has to come before the clock moves, or the time check below would fail.
    EXPECT_THROW(platform.playTune("O9C"), IllegalFunctionCall);
    EXPECT_EQ(host.elapsedSeconds(), 0.0);
}

TEST_F(HostFixture, NotExitedUntilTheGameSaysSo)
{
    EXPECT_FALSE(host.exited());
}

// Start time and expected reading are in seconds since midnight.
struct ClockCase {
    double start;
    int delayMilliseconds;
    double clock;
};

void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.start << " + " << c.delayMilliseconds << " ms"; }

class VirtualClockReading : public testing::TestWithParam<ClockCase> {};

TEST_P(VirtualClockReading, StartsAtTheGivenTimeAndFloorsToHundredths)
{
    const ClockCase& c = GetParam();
    Screen screen;
    KeyQueue keys;
    HeadlessHost host(keys, c.start);
    Platform platform(screen, keys, host);
    // The cases without a delay read the start time untouched.
    if (c.delayMilliseconds > 0) platform.delay(c.delayMilliseconds);
    EXPECT_DOUBLE_EQ(host.clockSeconds(), c.clock);
    // The platform hands the clock on in single precision, so the expected value is narrowed
    // before comparing.
    EXPECT_FLOAT_EQ(platform.clockSeconds(), static_cast<float>(c.clock));
}

// Readings round down: 45296.78 plus 15 ms is 45296.795 and reads 45296.79. They wrap at 86400 s,
// so 86399.99 plus 20 ms reads 0.01, and a whole day plus 1230 ms reads 1.23. The case 0.1 plus
// 900 ms guards against a sum that falls just short and reads 0.99.
INSTANTIATE_TEST_SUITE_P(Cases, VirtualClockReading,
                         testing::Values(ClockCase{0.0, 0, 0.0}, ClockCase{0.0, 9, 0.0}, ClockCase{0.0, 10, 0.01},
                                         ClockCase{45296.78, 0, 45296.78}, ClockCase{45296.78, 5, 45296.78},
                                         ClockCase{45296.78, 15, 45296.79}, ClockCase{0.1, 900, 1.0},
                                         ClockCase{86399.99, 9, 86399.99}, ClockCase{86399.99, 20, 0.01},
                                         ClockCase{0.0, 86400000 + 1230, 1.23}));

// Because readings round down, a tiny shortfall built up over the twenty steps would show as 0.99.
TEST(VirtualClockSum, TwentyFiftiesMakeOneSecondExactly)
{
    Screen screen;
    KeyQueue keys;
    HeadlessHost host(keys);
    Platform platform(screen, keys, host);
    for (int i = 0; i < 20; ++i) platform.delay(50);
    EXPECT_DOUBLE_EQ(host.clockSeconds(), 1.0);
}

struct SoundFixture : HostFixture {
    SoundFixture() : HostFixture(0.0, true) {}
};

// Looks at samples from up to but not including to. The caller must keep to within the size, which
// is why the tests check or know the size first; an empty range counts as silent.
bool allSilent(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    return std::all_of(samples.begin() + static_cast<long>(from), samples.begin() + static_cast<long>(to),
                       [](std::int16_t s) { return s == 0; });
}

TEST_F(SoundFixture, DelaysAreSilence)
{
    platform.delay(1000);
    ASSERT_EQ(host.samples().size(), 22050u);
    EXPECT_TRUE(allSilent(host.samples(), 0, 22050));
}

// A half wave of 37 Hz is 22050 / 74, about 298 samples, so sample 290 is still high and sample
// 310 already low. The tone ends partway through its 1212th sample, and neither range check looks
// at that one.
TEST_F(SoundFixture, ToneSoundsOnTheVirtualClock)
{
    platform.delay(100);
    platform.tone(37, 1);
    platform.delay(100);
    const auto& samples = host.samples();
    // 0.1 s of silence, 1/18.2 s of 37 Hz (1211.5 samples), 0.1 s of silence.
    ASSERT_EQ(samples.size(), 2205u + 1212u + 2205u);
    EXPECT_TRUE(allSilent(samples, 0, 2205));
    EXPECT_EQ(samples[2205], SquareWave::kAmplitude);
    EXPECT_EQ(samples[2205 + 290], SquareWave::kAmplitude);
    EXPECT_EQ(samples[2205 + 310], -SquareWave::kAmplitude);
    EXPECT_TRUE(std::none_of(samples.begin() + 2205, samples.begin() + 2205 + 1211,
                             [](std::int16_t s) { return s == 0; }));
    EXPECT_TRUE(allSilent(samples, 2205 + 1212, samples.size()));
}

TEST_F(SoundFixture, TuneHasItsNotesAndGaps)
{
    platform.playTune("O2A");
    const auto& samples = host.samples();
    // Half a second at 22050 samples a second. Seven eighths of it is 9646.9, so the gap is
    // checked from sample 9647.
    ASSERT_EQ(samples.size(), 11025u);
    // 7/8 of the half second sounds, the rest is the gap.
    EXPECT_FALSE(allSilent(samples, 9600, 9646));
    EXPECT_TRUE(allSilent(samples, 9647, 11025));
}

TEST_F(HostFixture, NoSamplesUnlessAsked)
{
    platform.tone(37, 1);
    platform.playTune("C");
    EXPECT_TRUE(host.samples().empty());
}

}  // namespace
}  // namespace nalle
