/*
 * Checks the place table twice over: as loadPlaces spreads it into a GameState, where the mode
 * decides which name is asked and which is typed, and as raw records, whose names and map
 * positions must stay within limits.
 */
#include <gtest/gtest.h>

#include "game_state.h"
#include "place_table.h"

namespace nalle {
namespace {

GameState loaded(const char* mode)
{
    GameState state;
    state.placeCount = 62;
    state.mode = mode;
    // The mode must be set before this call, because the questions and answers are filled
    // according to it.
    loadPlaces(state);
    return state;
}

TEST(PlaceTable, ModeDecidesQuestionAndAnswer)
{
    const GameState k = loaded("K");
    EXPECT_EQ(k.questions[1], "SUOMI");
    EXPECT_EQ(k.answers[1], "HELSINKI");
    const GameState lowerK = loaded("k");
    EXPECT_EQ(lowerK.answers[1], "HELSINKI");
    const GameState v = loaded("V");
    EXPECT_EQ(v.questions[1], "HELSINKI");
    EXPECT_EQ(v.answers[1], "SUOMI");
    EXPECT_EQ(v.mapX[1], 115);
    EXPECT_EQ(v.mapY[1], 20);
    EXPECT_EQ(v.questions[62], "VALETTA");
    EXPECT_EQ(v.mapX[12], 190);
    EXPECT_EQ(v.mapY[12], 120);
    // Places count from 1, so slot 0 stays empty.
    EXPECT_TRUE(v.answers[0].empty());
}

TEST(PlaceTable, LettersOfCodePage437)
{
    const GameState k = loaded("K");
    // Byte 99 hex is Ö and 8E is Ä. A hex escape takes in every hex digit after it, so a following
    // A to F would need a split literal; P, J and V end it.
    EXPECT_EQ(k.answers[4], "K\x99\x99PENHAMINA");
    const GameState v = loaded("V");
    EXPECT_EQ(v.answers[13], "VEN\x8EJ\x8E");
    EXPECT_EQ(v.answers[20], "IT\x8EVALTA");
}

TEST(PlaceTable, RecordsFitTheirRules)
{
    for (const PlaceRecord& record : placeTable()) {
        for (std::string_view name : {record.country, record.capital}) {
            EXPECT_GE(name.size(), 4u) << name;
            EXPECT_EQ(name.find_first_of(" ,"), std::string_view::npos) << name;
        }
        EXPECT_GE(record.mapX, 36);
        EXPECT_LE(record.mapX, 190);
        EXPECT_GE(record.mapY, 18);
        EXPECT_LE(record.mapY, 120);
    }
}

}  // namespace
}  // namespace nalle
