// Behaviours kept on purpose that look like faults (docs/quirks.md lists them all).
#include <gtest/gtest.h>

#include <string>

#include "game_session.h"
#include "screen_kind.h"

namespace nalle::testing {
namespace {

constexpr double kLimaClock = 4 * 3600 + 28 * 60 + 54.94;  // the first round asks LIMA, at (45,88)

TEST(Quirks, EveryPollPlotsADotAboveAsia)
{
    GameSession s(kLimaClock);
    int before = -1, after = -1, rounds = 0;
    s.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title: g.type("\r\r"); break;
        case ScreenKind::ModePrompt: g.type("v"); break;
        case ScreenKind::Round:
            if (rounds++ == 0) {
                before = g.screen.pixel(150, 11);  // the first poll plots after its key
                g.type("p");
            } else {
                after = g.screen.pixel(150, 11);
            }
            break;
        default: break;
        }
    });
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 3);
}

TEST(Quirks, RoundSetUpWipesFiveMapPixelsOfTheSouth)
{
    const int wiped[][2] = {{58, 132}, {59, 132}, {60, 132}, {177, 132}, {59, 133}};
    GameSession s(kLimaClock);
    std::string onTitle, inRound;
    s.play([&](GameSession& g) {
        std::string& seen = screenKind(g) == ScreenKind::Title ? onTitle : inRound;
        for (const auto& p : wiped) seen += static_cast<char>('0' + g.screen.pixel(p[0], p[1]));
        if (screenKind(g) == ScreenKind::Title) g.type("\r\r");
        else if (screenKind(g) == ScreenKind::ModePrompt) g.type("v");
    });
    EXPECT_EQ(onTitle, "33333");
    // The last of them lies on the question frame's top edge, drawn over the wiped pixel.
    EXPECT_EQ(inRound.substr(inRound.size() - 5), "00001");
}

TEST(Quirks, MapPatchIsPastedOverTheBurstPicture)
{
    GameSession s(kLimaClock);
    Screen::Pixels title{};
    bool lost = false;
    s.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title:
            title = g.screen.pixels();
            g.type("\r\r");
            break;
        case ScreenKind::ModePrompt: g.type("v"); break;
        case ScreenKind::Round: g.type("qxzwyjf"); break;  // PERU has none of them
        case ScreenKind::Lost: lost = true; break;
        default: break;
        }
    });
    ASSERT_TRUE(lost);
    // The 21x21 square round the place is the map as the title showed it, down to the box
    // of the answer drawn after it (from y 93) ...
    for (int y = 78; y < 93; ++y)
        for (int x = 35; x <= 55; ++x)
            ASSERT_EQ(s.screen.pixel(x, y), title[y * kScreenWidth + x]) << x << "," << y;
    // ... in the burst picture's colours 1 and 2 on either side.
    EXPECT_EQ(s.screen.pixel(34, 88), 1);
    EXPECT_EQ(s.screen.pixel(56, 88), 2);
}

}  // namespace
}  // namespace nalle::testing
