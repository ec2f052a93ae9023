// The game on the headless host in process: a run is a function of its script, and a longer
// script replays a shorter one exactly up to where the shorter one ended.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game.h"
#include "headless_host.h"
#include "host.h"
#include "recording/key_script.h"
#include "platform.h"
#include "screen.h"

namespace nalle {
namespace {

// What the game had done when the script first ran out.
struct Snapshot {
    Screen::Pixels pixels{};
    std::vector<std::string> events;
    double elapsedSeconds = 0.0;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

struct Replay {
    std::optional<Snapshot> atScriptEnd;
    Screen::Pixels finalPixels{};
    std::vector<std::string> finalEvents;
};

// Plays `script`; when it first runs out, takes a snapshot and types `more`.
Replay replay(const std::string& script, const std::string& more = "", double clock = 0.0)
{
    Screen screen;
    KeyQueue keys;
    HeadlessHost host(keys, clock);
    Platform platform(screen, keys, host);
    Game game(platform);
    Replay result;
    host.addKeys(parseKeyScript(script));
    host.setOnScriptEnd([&] {
        if (result.atScriptEnd) return;
        result.atScriptEnd = Snapshot{screen.pixels(), host.events(), host.elapsedSeconds()};
        host.addKeys(parseKeyScript(more));
    });
    try {
        game.run();
    } catch (const ProgramStop&) {
    }
    result.finalPixels = screen.pixels();
    result.finalEvents = host.events();
    return result;
}

const char* const kScripts[] = {"", "{ENTER}", "{ENTER}{ENTER}", "{ENTER}{ENTER}k", "{ENTER}{ENTER}vaeiou{#1}",
                                "{ENTER}{ENTER}V{#1}{#2}{#3}{#4}{#5}{#6}{#7}"};

TEST(GameReplay, LongerScriptPassesThroughTheShorterOnesState)
{
    for (const char* shorter : kScripts) {
        Replay alone = replay(shorter);
        Replay continued = replay(shorter, "{#8}xq{ENTER}");
        ASSERT_TRUE(alone.atScriptEnd && continued.atScriptEnd) << shorter;
        EXPECT_EQ(*alone.atScriptEnd, *continued.atScriptEnd) << shorter;
    }
}

TEST(GameReplay, SameScriptSameRun)
{
    for (const char* script : kScripts) {
        Replay first = replay(script);
        Replay second = replay(script);
        EXPECT_EQ(first.finalPixels, second.finalPixels) << script;
        EXPECT_EQ(first.finalEvents, second.finalEvents) << script;
    }
}

TEST(GameReplay, WaitingCostsNoVirtualTime)
{
    // Keys the title screen drops (not ENTER) are read without the clock moving.
    Replay idle = replay("abc{UP}{F1}{#0}x");
    ASSERT_TRUE(idle.atScriptEnd);
    EXPECT_EQ(idle.atScriptEnd->elapsedSeconds, 0.0);
    EXPECT_TRUE(idle.atScriptEnd->events.empty());
}

TEST(GameReplay, TheIntroTakesItsDelaysOnTheClock)
{
    Replay intro = replay("{ENTER}");
    ASSERT_TRUE(intro.atScriptEnd);
    const std::vector<std::string>& events = intro.atScriptEnd->events;
    ASSERT_FALSE(events.empty());
    for (std::size_t i = 0; i < events.size(); ++i) ASSERT_NE(events[i].find(" delay "), std::string::npos) << events[i];
    EXPECT_EQ(events.front(), "0.0000 delay 50");
}

}  // namespace
}  // namespace nalle
