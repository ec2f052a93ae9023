/*
 * Draws the world map on a cleared Screen and checks the pixels and the pen left behind. Some
 * tests run the coastline strings through drawCommands, others call drawMap for the finished
 * picture. The strings share the screen's pen, so their order matters: one may start where the one
 * before it stopped. No test sets a colour, yet the strokes are expected in colour 3, so the
 * checks also rest on the colour a cleared screen draws in.
 */
#include "world_map.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "draw_commands.h"
#include "pixel_sets.h"
#include "world_map_data.h"

namespace nalle {
namespace {

using testing::columnPixels;
using testing::pathPixels;
using testing::PixelSet;
using testing::pixelsOfColour;

class WorldMapTest : public ::testing::Test {
protected:
    void SetUp() override { screen.clearScreen(); }

    // Runs the strings in array order, since a string without a move of its own needs the pen left
    // by its predecessor. It calls no fill, so the inside of each outline can still be checked for
    // colour 0.
    void drawCoastlines()
    {
        for (std::string_view coastline : kMapStrings) drawCommands(screen, coastline);
    }

    Screen screen;
};

// Traced by hand from the first string, blank inside "r 4" included.
TEST_F(WorldMapTest, FirstCoastlineStartsAtItsOwnPointAndFollowsItsStrokes)
{
    // The pen starts far from the expected path, so a string that drew from the current pen
    // instead of its own start would fail.
    screen.setPen({300, 190});
    drawCommands(screen, kMapStrings[0]);
    const PixelSet expected = pathPixels({
        {25, 14}, {26, 13}, {29, 13}, {31, 11}, {32, 11}, {34, 9},  {37, 6},  {42, 6},
        {43, 6},  {45, 8},  {47, 8},  {48, 9},  {52, 9},  {54, 11}, {55, 11}, {56, 12},
        {60, 12}, {62, 12}, {63, 12}, {65, 10}, {66, 11}, {66, 13}, {63, 16}, {62, 17},
        {60, 17}, {58, 19}, {60, 21}, {60, 23}, {62, 23}, {65, 20}, {65, 18},
    });
    EXPECT_EQ(pixelsOfColour(screen, 3), expected);
    EXPECT_EQ(screen.pen(), (Point{65, 18}));
}

// String 10, "e2rfr2", has no move of its own: it goes on from where string 9 ended.
TEST_F(WorldMapTest, TenthCoastlineGoesOnFromTheEndOfTheNinth)
{
    // Nine strings, indices 0 to 8, leave the pen where the tenth has to begin. Replaying the
    // tenth on a second screen keeps the other coastlines out of the exact comparison.
    for (std::size_t i = 0; i < 9; ++i) drawCommands(screen, kMapStrings[i]);
    const Point end = screen.pen();
    Screen alone;
    alone.clearScreen();
    alone.setPen(end);
    drawCommands(alone, kMapStrings[9]);
    const PixelSet expected =
        pathPixels({{end.x, end.y}, {end.x + 2, end.y - 2}, {end.x + 3, end.y - 2}, {end.x + 4, end.y - 1},
                    {end.x + 6, end.y - 1}});
    EXPECT_EQ(pixelsOfColour(alone, 3), expected);
    // Other coastlines are on this screen too, so the expected pixels are looked up one by one
    // instead of comparing whole sets.
    drawCommands(screen, kMapStrings[9]);
    for (const auto& pixel : expected) EXPECT_EQ(screen.pixel(pixel.first, pixel.second), 3);
    EXPECT_EQ(screen.pen().x, end.x + 6);
    EXPECT_EQ(screen.pen().y, end.y - 1);
}

// A paint whose seed already has the border colour fills nothing, so a seed on a coastline would
// leave its area empty.
TEST_F(WorldMapTest, NoSeedLiesOnACoastline)
{
    drawCoastlines();
    for (Point seed : kMapFillSeeds)
        EXPECT_EQ(screen.pixel(seed.x, seed.y), 0) << "seed " << seed.x << "," << seed.y;
}

TEST_F(WorldMapTest, CoastlinesStayInsideTheMapArea)
{
    drawCoastlines();
    for (const auto& [x, y] : pixelsOfColour(screen, 3)) {
        EXPECT_GE(x, 2) << x << "," << y;
        // Column 209 is the last one left of the separator in column 210.
        EXPECT_LE(x, 209) << x << "," << y;
    }
}

TEST_F(WorldMapTest, SeparatorRunsDownTheWholePanelEdge)
{
    drawMap(screen);
    PixelSet column;
    for (int y = 0; y < kScreenHeight; ++y)
        if (screen.pixel(210, y) == 3) column.insert({210, y});
    EXPECT_EQ(column, columnPixels(210, 1, 199));
    EXPECT_EQ(screen.pen(), (Point{210, 200}));
    EXPECT_EQ(screen.drawingColour(), 3);
}

TEST_F(WorldMapTest, MapUsesOnlyColourThree)
{
    drawMap(screen);
    EXPECT_TRUE(pixelsOfColour(screen, 1).empty());
    EXPECT_TRUE(pixelsOfColour(screen, 2).empty());
}

struct Landmark {
    const char* name;
    int x;
    int y;
    int colour;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the struct's
// raw bytes.
void PrintTo(const Landmark& l, std::ostream* out) { *out << l.name; }

class WorldMapLandmarks : public WorldMapTest, public ::testing::WithParamInterface<Landmark> {};

TEST_P(WorldMapLandmarks, HaveTheirColourAfterTheMapIsDrawn)
{
    drawMap(screen);
    EXPECT_EQ(screen.pixel(GetParam().x, GetParam().y), GetParam().colour);
}

// Points well inside the land masses and out at sea, a few pixels away from any coastline.
const Landmark kLandmarks[] = {
    {"NorthAmerica", 45, 40, 3}, {"SouthAmerica", 56, 119, 3}, {"Africa", 111, 110, 3},
    {"EurasiaSeed", 110, 30, 3}, {"EastAsia", 160, 25, 3},     {"India", 151, 60, 3},
    {"Australia", 180, 118, 3},  {"Pacific", 10, 100, 0},      {"Atlantic", 80, 80, 0},
    {"IndianOcean", 145, 110, 0}, {"Arctic", 150, 4, 0},       {"ScreenCorner", 0, 0, 0},
};

// The names become part of the test names, so they have to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Map, WorldMapLandmarks, ::testing::ValuesIn(kLandmarks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nalle
