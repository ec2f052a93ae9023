// The tally a teacher reads: places not solved and places written with errors, apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "summary/place_tally.h"
#include "summary/summary_reader.h"
#include "summary_play.h"

namespace nalle {
namespace {

using testing::summariesOf;

// The names follow from the place number, so rounds of the same place agree on them in whichever
// game they stand.
RoundSummary round(int place, bool solved, int misses)
{
    RoundSummary r;
    r.place = place;
    r.country = "C" + std::to_string(place);
    r.capital = "K" + std::to_string(place);
    r.solved = solved;
    r.misses = misses;
    return r;
}

GameSummary game(std::vector<RoundSummary> rounds)
{
    GameSummary g;
    g.rounds = std::move(rounds);
    return g;
}

TEST(PlaceTally, ARoundSolvedWithErrorsIsSolvedWithErrorsNotUnsolved)
{
    // Rounds are numbered through all games from 1, which gives the last field of each tally:
    // place 30 is asked 1st and 3rd, place 4 2nd and 4th, place 9 5th.
    const std::vector<PlaceTally> tally = tallyPlaces({
        game({round(30, true, 1), round(4, false, 7)}),
        game({round(30, true, 0), round(4, true, 2), round(9, false, 3)}),
    });
    ASSERT_EQ(tally.size(), 3u);
    // In the place table's order.
    EXPECT_EQ(tally[0], (PlaceTally{4, "C4", "K4", 2, 1, 1, 2, 4}));
    // The three misses of the unsolved round are not in the wrong letters, which stay 0. Likewise
    // place 4 above has 2, from its solved round, and not 9.
    EXPECT_EQ(tally[1], (PlaceTally{9, "C9", "K9", 1, 1, 0, 0, 5}));
    EXPECT_EQ(tally[2], (PlaceTally{30, "C30", "K30", 2, 0, 1, 1, 3}));

    std::vector<int> notSolved, withErrors;
    for (const PlaceTally& t : placesNotSolved(tally)) notSolved.push_back(t.place);
    for (const PlaceTally& t : placesSolvedWithErrors(tally)) withErrors.push_back(t.place);
    // Places 9 and 4 were each left unsolved once, so the later one, asked 5th against 4th, leads.
    EXPECT_EQ(notSolved, (std::vector<int>{9, 4}));   // once each: the latest first
    // Place 4 has 2 wrong letters against 1 for place 30.
    EXPECT_EQ(withErrors, (std::vector<int>{4, 30}));  // once each: the most wrong letters first
}

TEST(PlaceTally, OfAGamePlayedSolvedWithOneWrongLetter)
{
    // 12:00: the first round asks a place; one wrong digit, then its word written whole.
    std::vector<GameSummary> games = summariesOf("{ENTER}{ENTER}v", 12 * 3600.0);
    ASSERT_EQ(games.size(), 1u);
    // The first run is played only to learn the answer. The second must use the same clock, so
    // that the same place is asked and the typed word fits it.
    const std::string answer = games[0].rounds.at(0).answer;
    games = summariesOf("{ENTER}{ENTER}v1" + answer + "{ESC}", 12 * 3600.0);
    ASSERT_EQ(games.size(), 1u);
    const std::vector<PlaceTally> tally = tallyPlaces(games);
    ASSERT_EQ(tally.size(), 1u);
    EXPECT_EQ(tally[0].asked, 1);
    EXPECT_EQ(tally[0].notSolved, 0);
    EXPECT_EQ(tally[0].solvedWithErrors, 1);
    EXPECT_EQ(tally[0].wrongLetters, 1);
    EXPECT_TRUE(placesNotSolved(tally).empty());
}

TEST(PlaceTally, AsJsonForThePage)
{
    // With no places the list is still written, as an empty array.
    EXPECT_EQ(tallyJson({}), "{\"places\":[]}");
    EXPECT_EQ(tallyJson({PlaceTally{4, "TANSKA", "KÖÖPENHAMINA", 2, 1, 1, 2, 7}}),
              "{\"places\":[{\"place\":4,\"country\":\"TANSKA\",\"capital\":\"KÖÖPENHAMINA\",\"asked\":2,"
              "\"not_solved\":1,\"solved_with_errors\":1,\"wrong_letters\":2,\"last_asked\":7}]}");
}

}  // namespace
}  // namespace nalle
