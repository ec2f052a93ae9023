/*
 * Checks the way from a typed choice of places to the set a game draws from. readPlacesRequest
 * sorts the text into the whole table, practice or a list of regions, and throws PlaceChoiceError
 * for anything else. regionChoice turns regions into a named set of places, which is then played
 * through at many clock times to see that the game stays inside it. recordedChoice goes the other
 * way, rebuilding a set from the name and numbers a recording kept.
 */
#include "places/place_choice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "one_game_script.h"

namespace nalle {
namespace {

PlacesRequest::Kind kindOf(const char* value) { return readPlacesRequest(value).kind; }

TEST(PlaceChoice, NamesTheRegionsCombineAndPracticeGoesAlone)
{
    using Kind = PlacesRequest::Kind;
    EXPECT_EQ(kindOf("kaikki"), Kind::WholeTable);
    EXPECT_EQ(kindOf("all"), Kind::WholeTable);
    // The whole table absorbs a region named beside it, whereas practice next to anything is
    // refused below.
    EXPECT_EQ(kindOf("kaikki,eurooppa"), Kind::WholeTable);
    EXPECT_EQ(kindOf("harjoittele"), Kind::Practice);
    EXPECT_EQ(kindOf("practice"), Kind::Practice);
    const struct {
        const char* value;
        std::vector<Continent> regions;
    } regions[] = {
        {"eurooppa", {Continent::Europe}},
        {"europe", {Continent::Europe}},
        {"afrikka,eurooppa", {Continent::Europe, Continent::Africa}},
        {"aasia,asia,amerikka,americas,oseania,africa", {Continent::Asia, Continent::Americas, Continent::Africa, Continent::Oceania}},
    };
    // Regions come back in one fixed order without repeats, however they were typed: "aasia,asia"
    // gives Asia once, and "afrikka,eurooppa" gives Europe first.
    for (const auto& each : regions) {
        const PlacesRequest request = readPlacesRequest(each.value);
        EXPECT_EQ(request.kind, Kind::Regions) << each.value;
        EXPECT_EQ(request.regions, each.regions) << each.value;
    }
    // Names are case-sensitive and separated by single commas, so an empty item at either end, a
    // space or an unknown name is refused, and so is practice combined with a region or with
    // itself.
    for (const char* bad : {"", "Eurooppa", "eurooppa,", ",aasia", "pohjola", "eurooppa aasia", "harjoittele,aasia",
                            "harjoittele,harjoittele"}) {
        try {
            readPlacesRequest(bad);
            ADD_FAILURE() << "taken: '" << bad << "'";
        } catch (const PlaceChoiceError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
            EXPECT_NE(message.find(" / "), std::string::npos) << "Finnish and English: " << message;
        }
    }
}

std::vector<int> numbersOf(std::vector<Continent> regions) { return regionChoice(regions).places.numbers(); }

TEST(PlaceChoice, RegionsTooSmallForAGameAreToppedUpByTheNearestPlaces)
{
    // Africa's seven and the two nearest on the map (LIBANON and ISRAEL share a point five
    // pixels from EGYPTI).
    EXPECT_EQ(numbersOf({Continent::Africa}), (std::vector<int>{27, 31, 32, 34, 38, 44, 50, 53, 55}));
    // AUSTRALIA and the eight nearest: INDONESIA, THAIMAA, FILIPPIINIT, BURMA, SRILANKA,
    // VIETNAM, MADAGASKAR, JAPANI.
    EXPECT_EQ(numbersOf({Continent::Oceania}), (std::vector<int>{12, 37, 46, 47, 48, 49, 51, 53, 60}));
    // The Americas are nine already; with Oceania they are ten, no more.
    EXPECT_EQ(numbersOf({Continent::Americas}), (std::vector<int>{39, 40, 41, 42, 43, 56, 57, 58, 59}));
    EXPECT_EQ(regionChoice(std::vector{Continent::Americas, Continent::Oceania}).places.size(), 10);
    EXPECT_EQ(regionChoice(std::vector{Continent::Europe}).places.size(), 28);
    EXPECT_EQ(regionChoice(std::vector{Continent::Africa, Continent::Europe}).name, "eurooppa,afrikka");
    // All five are the whole table: written and recorded as no choice at all.
    const PlaceChoice every = regionChoice(kContinents);
    EXPECT_TRUE(every.isWholeTable());
    EXPECT_TRUE(every.places.isWholeTable());
    EXPECT_FALSE(every.recorded());
}

TEST(PlaceChoice, AGameWithEachRegionAsksOnlyItsPlacesOverManyClocks)
{
    for (Continent continent : kContinents) {
        const PlaceChoice choice = regionChoice(std::vector{continent});
        std::set<int> seen;
        for (int clock = 0; clock < 30; ++clock) {
            // The 30 starts run from 123.45 to 83641.42 seconds, spread over nearly a whole day
            // without passing midnight at 86400.
            const double start = 123.45 + clock * 2879.93;
            const std::vector<int> asked = testing::placesOfAWonGame(start, choice.places);
            // A won game asks nine places, which is why smaller regions are topped up to nine.
            ASSERT_EQ(asked.size(), 9u) << choice.name << " at clock " << start;
            for (int place : asked) EXPECT_TRUE(choice.places.contains(place)) << choice.name << ": " << place;
            seen.insert(asked.begin(), asked.end());
        }
        // Over many games every place of the region is asked.
        EXPECT_EQ(static_cast<int>(seen.size()), choice.places.size()) << choice.name;
    }
}

TEST(PlaceChoice, ARecordedSetIsTakenAsRecordedOrRefused)
{
    // Nine numbers that form no region: the name is kept as a label and the numbers are taken as
    // they stand.
    const RecordedPlaces practice{"harjoittele", {3, 7, 12, 27, 31, 38, 44, 50, 61}};
    const PlaceChoice choice = recordedChoice(practice);
    EXPECT_EQ(choice.name, "harjoittele");
    EXPECT_EQ(choice.places.numbers(), practice.numbers);
    EXPECT_EQ(choice.recorded(), practice);
    // The same list with its last number changed from 61 to 63, which is no place.
    EXPECT_THROW(recordedChoice({"harjoittele", {3, 7, 12, 27, 31, 38, 44, 50, 63}}), PlaceChoiceError);
    // Eight numbers are one short of a game; a recorded set is refused, not topped up as a region
    // would be.
    EXPECT_THROW(recordedChoice({"aasia", {3, 7, 12, 27, 31, 38, 44, 50}}), PlaceChoiceError);
}

}  // namespace
}  // namespace nalle
