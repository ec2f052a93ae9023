// A game recorded through RecordingHost and replayed from the recording's text on another
// clock is the same game: the same places, screens and sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"
#include "headless_host.h"
#include "host.h"
#include "recording/key_script.h"
#include "platform.h"
#include "recording/recording_host.h"
#include "recording/recording_writer.h"
#include "screen.h"
#include "text/text_readback.h"

namespace nalle {
namespace {

struct Played {
    std::string text;
    std::vector<std::string> events;
    std::string recording;
};

Played play(HeadlessHost& host, Host& gameHost, KeyQueue& keys)
{
    Screen screen;
    Platform platform(screen, keys, gameHost);
    Game game(platform);
    try {
        game.run();
    } catch (const ProgramStop&) {
    }
    return Played{screenText(screen), host.events(), {}};
}

// Events without their times: a recording keeps when keys came, the runner's own clock
// does not.
std::vector<std::string> untimed(const std::vector<std::string>& events)
{
    std::vector<std::string> out;
    for (const std::string& event : events) out.push_back(event.substr(event.find(' ') + 1));
    return out;
}

TEST(RecordingRoundTrip, TheReplayOnAnotherClockAsksTheSamePlaces)
{
    // Two rounds lost on purpose and a new game: three clock readings, every kind of screen.
    const std::vector<KeyText> keys = parseKeyScript("{ENTER}{ENTER}v1234567" "1{ENTER}{ENTER}k1234567" "{ESC}");
    for (double start : {0.0, 12 * 3600 + 0.37, 23 * 3600 + 59 * 60 + 59.99}) {
        KeyQueue queue;
        HeadlessHost playing(queue, start);
        playing.addKeys(keys);
        std::string recording;
        RecordingWriter writer([&](std::string_view line) { recording += line; }, "test", hundredthsOf(start));
        RecordingHost recorder(playing, writer);
        Played original = play(playing, recorder, queue);

        KeyScript script = readKeyScript(recording);
        ASSERT_TRUE(script.recording);
        ASSERT_FALSE(script.damage);
        std::size_t readings = 0;
        for (const ScriptStep& step : script.stepList()) readings += step.kind == ScriptStep::Kind::Clock;
        EXPECT_EQ(readings, 2u) << recording;

        KeyQueue replayQueue;
        HeadlessHost replaying(replayQueue, 7 * 3600.0);  // a clock far from the play's
        replaying.addSteps(script.steps());
        Played replay = play(replaying, replaying, replayQueue);
        EXPECT_EQ(replay.text, original.text) << "start " << start;
        EXPECT_EQ(untimed(replay.events), untimed(original.events)) << "start " << start;
        EXPECT_TRUE(replaying.exited());
    }
}

TEST(RecordingRoundTrip, KeyTimesMakeTheRunnerWaitAsThePlayerDid)
{
    KeyQueue queue;
    HeadlessHost host(queue);
    host.addSteps(readKeyScript("{@2.500}{ENTER}{@2.000}{ENTER}{@9.000}v").steps());
    Played played = play(host, host, queue);
    // The intro climbs 15 times 50 ms from 2.5 s; the second key came during it, and the
    // mode key at 9 s. The first round's pause starts after it.
    ASSERT_FALSE(played.events.empty());
    EXPECT_EQ(played.events.front(), "2.5000 delay 50");
    EXPECT_GE(host.elapsedSeconds(), 9.0);
}

}  // namespace
}  // namespace nalle
