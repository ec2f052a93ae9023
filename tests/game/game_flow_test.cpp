/*
 * Plays the real game through its opening screens and one round, and checks which screen each key
 * leads to. A step function runs whenever the game has used up its keys, notes the screen and
 * types more. A step that types nothing ends the run, which is how the first two tests stop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game_session.h"
#include "screen_kind.h"

namespace nalle::testing {
namespace {

TEST(GameFlow, StartSequenceTakesOnlyEnterAndTheModeKeys)
{
    GameSession s;
    // Set for answerFor, which picks the direction of its lookup from this and not from the key
    // typed in the game.
    s.mode.assign(1, 'K');  // not = "K": GCC 12 warns falsely (-Wrestrict) on that
    std::vector<ScreenKind> seen;
    s.play([&](GameSession& g) {
        seen.push_back(screenKind(g));
        // The screen is recorded before the switch, so the first step is case 1. The seventh step
        // types nothing and ends the run at the round.
        switch (seen.size()) {
        case 1: g.type("x "); g.typeKey(extendedKey(72)); break;  // ignored on the title
        case 2: g.type("\r"); break;
        case 3: g.type("v"); break;                                // ignored on the instructions
        case 4: g.type("\r"); break;
        case 5: g.type("\r1x"); break;                             // ignored at the mode prompt
        case 6: g.type("k"); break;
        default: break;
        }
    });
    const std::vector<ScreenKind> expected{ScreenKind::Title,        ScreenKind::Title,
                                           ScreenKind::Instructions, ScreenKind::Instructions,
                                           ScreenKind::ModePrompt,   ScreenKind::ModePrompt,
                                           ScreenKind::Round};
    EXPECT_EQ(seen, expected);
    // The game keeps the key as typed, in lower case.
    EXPECT_EQ(s.game.state().mode, "k");
    // Mode K asks for capitals: the question is a country.
    EXPECT_FALSE(s.answerFor(s.question()).empty()) << s.question();
}

TEST(GameFlow, EnterTypedDuringTheIntroLeavesTheInstructionsAfterOnePass)
{
    GameSession s;
    std::vector<ScreenKind> seen;
    s.play([&](GameSession& g) {
        seen.push_back(screenKind(g));
        // The second Enter is already waiting when the instructions come up. No step is called
        // there, so the next screen seen is the mode prompt.
        if (seen.size() == 1) g.type("\r\r");
    });
    EXPECT_EQ(seen, (std::vector<ScreenKind>{ScreenKind::Title, ScreenKind::ModePrompt}));
}

TEST(GameFlow, EscAtTheContinuePromptLeavesAtOnce)
{
    GameSession s;
    int calls = 0;
    s.play([&](GameSession& g) {
        ++calls;
        switch (screenKind(g)) {
        case ScreenKind::Title: g.type("\r\r"); break;
        case ScreenKind::ModePrompt: g.type("V"); break;
        // Typing every letter of the answer solves the round and brings up the continue prompt.
        case ScreenKind::Round: g.type(g.lettersOf(g.answerFor(g.question()))); break;
        case ScreenKind::ContinuePrompt:
            g.type("2");
            g.typeKey(extendedKey(59));
            g.type("\x1b");
            break;
        default: break;
        }
    });
    // Tells a real exit from a run that stopped because a step typed nothing.
    EXPECT_TRUE(s.host.exited());
    EXPECT_EQ(screenKind(s), ScreenKind::ContinuePrompt);
    EXPECT_EQ(calls, 4);  // title, mode prompt, round, continue prompt
}

}  // namespace
}  // namespace nalle::testing
