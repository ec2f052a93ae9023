/*
 * Checks how playOutcome turns the ways a game can end into an exit code: a plain return gives 0,
 * a thrown ProgramStop gives the code it carries, and an IllegalFunctionCall gives 1 and a line on
 * stderr.
 */
#include "play_outcome.h"

#include <gtest/gtest.h>

#include "host.h"
#include "illegal_function_call.h"

namespace nalle {
namespace {

TEST(PlayOutcome, GameEndingByItselfExitsWithZero)
{
    EXPECT_EQ(playOutcome([] {}), 0);
}

TEST(PlayOutcome, ProgramStopGivesItsCode)
{
    EXPECT_EQ(playOutcome([] { throw ProgramStop{0}; }), 0);
    EXPECT_EQ(playOutcome([] { throw ProgramStop{3}; }), 3);
}

TEST(PlayOutcome, IllegalFunctionCallIsReportedAndExitsWithOne)
{
    ::testing::internal::CaptureStderr();
    int code = playOutcome([] { throw IllegalFunctionCall(); });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Illegal function call\n");
    EXPECT_EQ(code, 1);
}

}  // namespace
}  // namespace nalle
