// The page's tally is the one every host uses, made from the games the page keeps.
#include <gtest/gtest.h>

#include <string>

#include "results_tally.h"
#include "summary/place_tally.h"
#include "summary/summary_lines.h"

namespace nalle {
namespace {

TEST(ResultsTally, OfTheKeptGamesLines)
{
    GameSummary game;
    game.number = 1;
    RoundSummary solvedWithErrors;
    solvedWithErrors.place = 30;
    solvedWithErrors.country = "NEPAL";
    solvedWithErrors.capital = "KATMANDU";
    solvedWithErrors.solved = true;
    solvedWithErrors.misses = 1;
    RoundSummary notSolved = solvedWithErrors;
    notSolved.place = 4;
    notSolved.country = "TANSKA";
    notSolved.capital = "KÖÖPENHAMINA";
    notSolved.solved = false;
    notSolved.misses = 7;
    game.rounds = {solvedWithErrors, notSolved};
    const std::string lines = summaryLines(game) + summaryLines(game);
    EXPECT_EQ(resultsTallyJson(lines),
              "{\"games\":2," + tallyJson(tallyPlaces({game, game})).substr(1));
    EXPECT_NE(resultsTallyJson(lines).find("\"place\":30,\"country\":\"NEPAL\",\"capital\":\"KATMANDU\",\"asked\":2,"
                                           "\"not_solved\":0,\"solved_with_errors\":2,\"wrong_letters\":2"),
              std::string::npos);
    EXPECT_EQ(resultsTallyJson(""), "{\"games\":0,\"places\":[]}");
}

TEST(ResultsTally, SaysWhatIsNoSummary)
{
    const std::string tally = resultsTallyJson("{\"kind\":\"game\"\n");
    EXPECT_TRUE(tally.starts_with("{\"error\":\"line 1: ")) << tally;
}

}  // namespace
}  // namespace nalle
