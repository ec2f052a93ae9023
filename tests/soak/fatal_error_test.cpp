// "Illegal function call" is the game's one fatal error. Whatever raises it during a run
// must leave Game::run as that error, so the host can show it and end with a failure.
#include <gtest/gtest.h>

#include <ostream>

#include "draw_commands.h"
#include "game_session.h"
#include "illegal_function_call.h"
#include "screen_kind.h"

namespace nalle::testing {
namespace {

struct FatalPoint {
    const char* name;
    ScreenKind where;  // the screen at whose wait the error is raised
};

void PrintTo(const FatalPoint& point, std::ostream* out)
{
    *out << point.name;
}

class FatalErrorDuringTheGame : public ::testing::TestWithParam<FatalPoint> {};

TEST_P(FatalErrorDuringTheGame, LeavesTheRunAsIllegalFunctionCall)
{
    GameSession session;
    const auto step = [](GameSession& s) {
        switch (screenKind(s)) {
        case ScreenKind::Title:
        case ScreenKind::Instructions: s.typeKey("\r"); break;
        case ScreenKind::ModePrompt: s.type("v"); break;
        case ScreenKind::Round: s.type(s.lettersOf(s.answerFor(s.question()))); break;
        case ScreenKind::ContinuePrompt: s.type("1"); break;
        default: break;
        }
    };
    const ScreenKind where = GetParam().where;
    bool raised = false;
    const auto failingStep = [&](GameSession& s) {
        if (screenKind(s) == where) {
            raised = true;
            drawCommands(s.screen, "X");  // a command letter the drawing strings do not have
        }
        step(s);
    };
    EXPECT_THROW(session.play(failingStep), IllegalFunctionCall);
    EXPECT_TRUE(raised);
    EXPECT_FALSE(session.host.exited());
}

INSTANTIATE_TEST_SUITE_P(Waits, FatalErrorDuringTheGame,
                         ::testing::Values(FatalPoint{"Title", ScreenKind::Title},
                                           FatalPoint{"ModePrompt", ScreenKind::ModePrompt},
                                           FatalPoint{"Round", ScreenKind::Round},
                                           FatalPoint{"ContinuePrompt", ScreenKind::ContinuePrompt}),
                         [](const ::testing::TestParamInfo<FatalPoint>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nalle::testing
