// A game given a set of places asks only those, with the screens of the whole table's game.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "game_session.h"
#include "one_game_script.h"
#include "place_continents.h"
#include "place_set.h"
#include "screen_kind.h"

namespace nalle::testing {
namespace {

PlaceSet placesOf(Continent continent)
{
    PlaceSet places = PlaceSet::none();
    for (int place = 1; place <= kPlaceCount; ++place)
        if (continentOf(place) == continent) places.add(place);
    return places;
}

TEST(PlaceSet, EveryPlaceHasOneContinentAsTheTableHoldsThem)
{
    // 28 in Europe, 17 in Asia, 9 in the Americas, 7 in Africa, 1 in Oceania: 62 in all.
    const std::vector<std::pair<Continent, int>> counts{
        {Continent::Europe, 28}, {Continent::Asia, 17}, {Continent::Americas, 9}, {Continent::Africa, 7}, {Continent::Oceania, 1}};
    int total = 0;
    for (auto [continent, count] : counts) {
        EXPECT_EQ(placesOf(continent).size(), count) << continentName(continent);
        total += placesOf(continent).size();
    }
    EXPECT_EQ(total, kPlaceCount);
    // The ones a teacher might put elsewhere, as this table puts them.
    EXPECT_EQ(continentOf(13), Continent::Europe);    // VENÄJÄ / MOSKOVA
    EXPECT_EQ(continentOf(26), Continent::Asia);      // TURKKI / ANKARA
    EXPECT_EQ(continentOf(31), Continent::Africa);    // EGYPTI / KAIRO
    EXPECT_EQ(continentOf(62), Continent::Europe);    // MALTA
    EXPECT_EQ(continentOf(12), Continent::Oceania);   // AUSTRALIA
    EXPECT_EQ(continentOf(42), Continent::Americas);  // MEKSIKO
    EXPECT_THROW(continentOf(0), std::out_of_range);
    EXPECT_THROW(continentOf(63), std::out_of_range);
}

TEST(PlaceSet, NamesNumbersAndSize)
{
    EXPECT_TRUE(PlaceSet{}.isWholeTable());
    EXPECT_EQ(PlaceSet{}.size(), 62);
    const std::vector<int> some{62, 1, 5, 0, 63, 5};
    const PlaceSet set = PlaceSet::of(some);
    EXPECT_EQ(set.numbers(), (std::vector<int>{1, 5, 62}));
    EXPECT_FALSE(set.contains(0));
    EXPECT_FALSE(set.contains(63));
    EXPECT_FALSE(set.isWholeTable());
}

TEST(PlaceSet, AGameAsksOnlyItsPlacesOverManyClocks)
{
    // Europe's 28, the Americas' 9 (each of them in every won game) and nine of Asia, each
    // from many start clocks: the marked places are passed over in the first round too.
    const std::vector<int> nineOfAsia{26, 27, 28, 29, 35, 36, 37, 38, 45};
    for (const PlaceSet& places : {placesOf(Continent::Europe), placesOf(Continent::Americas), PlaceSet::of(nineOfAsia)}) {
        for (int clock = 0; clock < 40; ++clock) {
            const double start = clock * 2113.37;
            const std::vector<int> asked = placesOfAWonGame(start, places);
            ASSERT_EQ(asked.size(), 9u) << "clock " << start;
            for (int place : asked) EXPECT_TRUE(places.contains(place)) << place << " at clock " << start;
            EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), 9u);
        }
    }
}

TEST(PlaceSet, TheFirstRoundShowsTheWholeTablesScreenForItsPlace)
{
    // A clock whose first pick falls outside a nine-place set: the pick is drawn again
    // until it meets the set. The first round's screen is the one the whole table's game
    // shows for the same place, with one scene and no second waiting text under it.
    const std::vector<int> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int clock = 0; clock < 20; ++clock) {
        GameSession whole(clock * 977.0);
        int firstPick = 0;
        whole.play([&](GameSession& g) {
            switch (screenKind(g)) {
            case ScreenKind::Title: g.type("\r\r"); break;
            case ScreenKind::ModePrompt: g.type("v"); break;
            case ScreenKind::Round: firstPick = static_cast<int>(g.game.state().pick); break;
            default: break;
            }
        });
        if (firstPick <= 9) continue;
        std::vector<int> set = nine;
        set.back() = firstPick;
        GameSession given(clock * 977.0, PlaceSet::of(set));
        given.play([&](GameSession& g) {
            switch (screenKind(g)) {
            case ScreenKind::Title: g.type("\r\r"); break;
            case ScreenKind::ModePrompt: g.type("v"); break;
            default: break;
            }
        });
        EXPECT_EQ(given.game.state().pick, firstPick);
        EXPECT_EQ(given.screen.pixels(), whole.screen.pixels()) << "clock " << clock * 977.0;
        return;
    }
    FAIL() << "no clock picks a place past the ninth first";
}

TEST(PlaceSet, ASetTooSmallForAWholeGameIsRefused)
{
    GameSession s;
    const std::vector<int> eight{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_THROW(Game(s.platform, PlaceSet::of(eight)), std::invalid_argument);
}

}  // namespace
}  // namespace nalle::testing
