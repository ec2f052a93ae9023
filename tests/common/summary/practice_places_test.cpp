// Practice: the places the games missed, most often and then latest first, topped up to a
// whole game with places never asked, then with the ones asked longest ago.
#include "summary/practice_places.h"

#include <gtest/gtest.h>

#include <vector>

namespace nalle {
namespace {

struct Asked {
    int place;
    bool solved;
    int misses;
};

// One game a list of rounds, oldest game first.
std::vector<GameSummary> gamesOf(const std::vector<std::vector<Asked>>& games)
{
    std::vector<GameSummary> out;
    for (const std::vector<Asked>& rounds : games) {
        GameSummary game;
        game.number = static_cast<int>(out.size()) + 1;
        for (const Asked& asked : rounds) {
            RoundSummary round;
            round.number = static_cast<int>(game.rounds.size()) + 1;
            round.place = asked.place;
            round.solved = asked.solved;
            round.misses = asked.misses;
            game.rounds.push_back(round);
        }
        out.push_back(game);
    }
    return out;
}

std::vector<int> practiceOf(const std::vector<std::vector<Asked>>& games)
{
    const PlaceChoice choice = practiceChoice(gamesOf(games));
    EXPECT_EQ(choice.name, "harjoittele");
    EXPECT_EQ(choice.places.size(), kPlacesInWholeGame);
    return choice.places.numbers();
}

TEST(PracticePlaces, TheMissedPlacesFirstThenPlacesNeverAskedInTableOrder)
{
    // 20 written with errors, 30 not written, 40 written clean (learnt), 1 and 2 written
    // clean: the two missed, then the first seven places never asked (3..9).
    EXPECT_EQ(practiceOf({{{20, true, 2}, {1, true, 0}, {30, false, 7}}, {{40, true, 0}, {2, true, 0}}}),
              (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 20, 30}));
    // No kept game: the first nine places.
    EXPECT_EQ(practiceOf({}), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(PracticePlaces, OfMoreThanNineMissedTheMostOftenThenTheLatestAreKept)
{
    // Ten places missed once, in games from oldest to newest: 11, 12, ..., 20; and 5 missed
    // twice, long ago. 5 goes first (most often), then the latest eight: 13..20; 11 and 12,
    // missed once and longest ago, are left out.
    std::vector<std::vector<Asked>> games{{{5, false, 7}}, {{5, true, 1}}};
    for (int place = 11; place <= 20; ++place) games.push_back({{place, false, 7}});
    EXPECT_EQ(practiceOf(games), (std::vector<int>{5, 13, 14, 15, 16, 17, 18, 19, 20}));
}

TEST(PracticePlaces, WhenEveryPlaceWasAskedTheOnesAskedLongestAgoTopItUp)
{
    // 30 and 31 missed in a first game, then every other place written clean, in table
    // order: the two missed, then the seven asked longest ago.
    std::vector<std::vector<Asked>> games{{{30, false, 7}, {31, true, 3}}};
    std::vector<Asked> all;
    for (int place = 1; place <= kPlaceCount; ++place)
        if (place != 30 && place != 31) all.push_back({place, true, 0});
    games.push_back(all);
    EXPECT_EQ(practiceOf(games), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 30, 31}));
}

}  // namespace
}  // namespace nalle
