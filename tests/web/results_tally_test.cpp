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
    std::string places = tallyJson(tallyPlaces({game, game}));
    places.pop_back();
    EXPECT_EQ(resultsTallyJson(lines), "{\"games\":2," + places.substr(1) +
                                           ",\"not_solved\":[4],\"solved_with_errors\":[30]}");
    EXPECT_NE(resultsTallyJson(lines).find("\"place\":30,\"country\":\"NEPAL\",\"capital\":\"KATMANDU\",\"asked\":2,"
                                           "\"not_solved\":0,\"solved_with_errors\":2,\"wrong_letters\":2"),
              std::string::npos);
    EXPECT_EQ(resultsTallyJson(""), "{\"games\":0,\"places\":[],\"not_solved\":[],\"solved_with_errors\":[]}");
}

// The places to practise come in the order every host shows them: the most often not
// solved first, and of the written ones the most often with errors, then the most wrong
// letters.
TEST(ResultsTally, GivesThePlacesToPractiseInOrder)
{
    auto round = [](int place, bool solved, int misses) {
        RoundSummary made;
        made.place = place;
        made.country = "MAA" + std::to_string(place);
        made.capital = "KAUPUNKI" + std::to_string(place);
        made.solved = solved;
        made.misses = misses;
        return made;
    };
    GameSummary first;
    first.number = 1;
    first.rounds = {round(10, false, 7), round(20, true, 1), round(30, true, 3)};
    GameSummary second;
    second.number = 2;
    second.rounds = {round(40, false, 7), round(10, false, 7), round(50, true, 0)};
    const std::string tally = resultsTallyJson(summaryLines(first) + summaryLines(second));
    EXPECT_TRUE(tally.ends_with(",\"not_solved\":[10,40],\"solved_with_errors\":[30,20]}")) << tally;
}

TEST(ResultsTally, SaysWhatIsNoSummary)
{
    const std::string tally = resultsTallyJson("{\"kind\":\"game\"\n");
    EXPECT_TRUE(tally.starts_with("{\"error\":\"line 1: ")) << tally;
}

}  // namespace
}  // namespace nalle
