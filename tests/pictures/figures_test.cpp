/*
 * Draws the sun, the bees, the bear and the tree, then reads pixels back at places worked out by
 * hand, often the last pixel of a shape and the first beyond it. Figures that sound are given a
 * Platform made of the screen, a key queue and a recording host, whose onTone callback lets a test
 * look at the screen while the drawing is still under way. The sun's mouths and the two bears are
 * drawn over one another, so those tests depend on the order of the calls.
 */
#include "figures.h"

#include <gtest/gtest.h>

#include <vector>

#include "key_queue.h"
#include "pixel_sets.h"
#include "recording_host.h"
#include "world_map.h"

namespace nalle {
namespace {

using testing::columnPixels;
using testing::joined;
using testing::PixelSet;
using testing::RecordingHost;

class FiguresTest : public ::testing::Test {
protected:
    void SetUp() override { screen.clearScreen(); }

    // Looks only at the pixels listed. A shape's extent is therefore pinned by pairs of calls, one
    // for its edge and one for the pixels just outside it.
    void expectColour(const PixelSet& pixels, int colour)
    {
        for (const auto& [x, y] : pixels)
            EXPECT_EQ(screen.pixel(x, y), colour) << "at " << x << "," << y;
    }

    Screen screen;
    KeyQueue keys;
    RecordingHost host;
    // Built from the three members above, so it must stay declared after them: members are
    // initialised in the order of declaration.
    Platform platform{screen, keys, host};
};

// The sun's mouths, traced by hand from (200,25).
const PixelSet kSmile{{200, 25}, {201, 26}, {202, 27}, {203, 28}, {204, 28}, {205, 29}, {206, 30},
                      {207, 30}, {208, 30}, {209, 31}, {210, 31}, {211, 31}, {212, 30}, {213, 30},
                      {214, 30}, {215, 29}, {216, 28}, {217, 28}, {218, 27}, {219, 27}, {220, 26}};
// Shares only its first pixel, (200,25), with the smile.
const PixelSet kWavyMouth{{200, 25}, {201, 24}, {202, 23}, {203, 22}, {204, 22}, {205, 23},
                          {206, 24}, {207, 24}, {208, 24}, {209, 25}, {210, 25}, {211, 25},
                          {212, 24}, {213, 24}, {214, 24}, {215, 23}, {216, 22}, {217, 22},
                          {218, 21}, {219, 21}, {220, 22}, {221, 23}, {222, 24}};
const PixelSet kZigzagMouth{{200, 25}, {201, 24}, {202, 23}, {203, 24}, {204, 25}, {205, 26},
                            {206, 25}, {207, 24}, {208, 23}, {209, 24}, {210, 25}, {211, 26},
                            {212, 25}, {213, 24}, {214, 23}, {215, 24}, {216, 25}, {217, 26},
                            {218, 25}, {219, 24}, {220, 23}, {221, 24}, {222, 25}};
const PixelSet kSunEyes{{202, 15}, {217, 15}};

// Pixels common to two mouths stay dark when one replaces the other, so they must be taken out
// before the rest is expected in the sun's colour. The set is passed by value, which leaves the
// caller's constant whole; erasing a pixel that is not there does nothing.
PixelSet without(PixelSet pixels, const PixelSet& removed)
{
    for (const auto& p : removed) pixels.erase(p);
    return pixels;
}

// --- The sun ---

TEST_F(FiguresTest, SunBreaksTheSeparatorFromRowTwoToFiftyTwo)
{
    drawMap(screen);
    drawSun(screen);
    // The sun itself covers rows 8 to 32 of the column, its mouth crossing it at row 31.
    expectColour(columnPixels(210, 2, 7), 0);
    expectColour(columnPixels(210, 8, 30), 3);
    expectColour({{210, 31}}, 0);
    expectColour({{210, 32}}, 3);
    expectColour(columnPixels(210, 33, 52), 0);
    // Rows 1 and 53 are the separator's pixels on either side of the gap, and must still stand.
    expectColour({{210, 1}, {210, 53}, {210, 199}}, 3);
}

TEST_F(FiguresTest, SunIsAFilledEllipseFifteenAcrossAndTwelveDown)
{
    drawSun(screen);
    // The centre is (210,20): 15 across gives columns 195 to 225 and 12 down gives rows 8 to 32.
    // The next check is one pixel further out on each side.
    expectColour({{195, 20}, {225, 20}, {210, 8}, {210, 20}}, 3);
    expectColour({{194, 20}, {226, 20}, {210, 7}, {210, 33}}, 0);
}

TEST_F(FiguresTest, SunSmilesWithBlackEyesAndMouth)
{
    drawSun(screen);
    expectColour(kSmile, 0);
    expectColour(kSunEyes, 0);
}

TEST_F(FiguresTest, ErasedSmileLeavesNoTrace)
{
    drawSun(screen);
    sunEraseSmile(screen);
    // Erasing means painting the mouth in the sun's colour 3, not in the background's 0, which
    // would leave it visible.
    expectColour(kSmile, 3);
    expectColour(kSunEyes, 0);
}

TEST_F(FiguresTest, WavyMouthReplacesTheSmile)
{
    drawSun(screen);
    // sunEraseSmile is not called first: the wavy mouth has to remove the smile by itself.
    sunWavyMouth(screen);
    expectColour(kWavyMouth, 0);
    expectColour(without(kSmile, kWavyMouth), 3);
}

TEST_F(FiguresTest, ZigzagMouthReplacesTheWavyMouth)
{
    drawSun(screen);
    sunWavyMouth(screen);
    sunZigzagMouth(screen);
    expectColour(kZigzagMouth, 0);
    expectColour(without(kWavyMouth, kZigzagMouth), 3);
    expectColour(without(kSmile, kZigzagMouth), 3);
}

TEST_F(FiguresTest, BrowsAreDrawnBeforeTheirTwoTones)
{
    drawSun(screen);
    const PixelSet brows{{205, 13}, {204, 12}, {203, 11}, {202, 10}, {201, 9}, {200, 8}, {199, 7},
                         {214, 13}, {215, 12}, {216, 11}, {217, 10}, {218, 9}, {219, 8}, {220, 7}};
    // Runs inside sunBrows at each tone. A check after the call could not tell whether the brows
    // came before the sound or after it.
    host.onTone = [&] { expectColour(brows, 0); };
    sunBrows(platform);
    ASSERT_EQ(host.tones.size(), 2u);
    for (const auto& tone : host.tones) {
        EXPECT_EQ(tone.frequency, 37);
        EXPECT_EQ(tone.duration, 1.0);
    }
}

// Rays are lines drawn from their end with the smaller y; a path half-way between two
// pixels keeps the smaller offset from there.
TEST_F(FiguresTest, SteepRaysBreakTiesTowardsTheirUpperEnd)
{
    drawSun(screen);
    // From (228,1) to (225,5) the line moves 0.75 left a row. Row 3 falls on 226.5, a tie, and the
    // pixel nearer the upper end's column, 227, is taken.
    expectColour({{228, 1}, {227, 2}, {227, 3}, {226, 4}, {225, 5}}, 3);
    expectColour({{226, 3}}, 0);
    // This ray moves a quarter of a pixel right a row, so the ties fall at rows 40, 44 and 48,
    // each keeping the smaller column.
    expectColour(joined({columnPixels(220, 38, 40), columnPixels(221, 41, 44),
                         columnPixels(222, 45, 48), columnPixels(223, 49, 50)}),
                 3);
    expectColour({{221, 40}, {222, 44}, {223, 48}}, 0);
}

// --- The bees ---

struct Bee {
    int x;
    int y;
};

// The order matters as well as the places: rows from the top, each from left to right, is the
// order in which the bees must appear. Four rows of seven make 28.
std::vector<Bee> beeCentres()
{
    std::vector<Bee> bees;
    for (int y : {80, 88, 96, 104})
        for (int x : {215, 223, 231, 239, 247, 255, 263}) bees.push_back({x, y});
    return bees;
}

// A bee of radius 1 is the four pixels around its centre; the centre stays dark.
bool beeDrawn(const Screen& screen, Bee bee)
{
    return screen.pixel(bee.x - 1, bee.y) == 2 && screen.pixel(bee.x + 1, bee.y) == 2 &&
           screen.pixel(bee.x, bee.y - 1) == 2 && screen.pixel(bee.x, bee.y + 1) == 2 &&
           screen.pixel(bee.x, bee.y) == 0;
}

TEST_F(FiguresTest, BeesAppearOneByOneEachWithItsTone)
{
    const std::vector<Bee> bees = beeCentres();
    std::vector<std::vector<bool>> drawnAtTone;
    // Takes a snapshot of all the bees at each tone, since the finished screen would show them all
    // whatever the order.
    host.onTone = [&] {
        std::vector<bool> drawn;
        for (Bee bee : bees) drawn.push_back(beeDrawn(screen, bee));
        drawnAtTone.push_back(drawn);
    };
    drawBees(platform);

    // Has to stop the test on a mismatch, because the loops below index both lists by these sizes.
    ASSERT_EQ(drawnAtTone.size(), bees.size());
    // At tone 0 only bee 0 may be there, and at tone 27 all 28. This catches a bee drawn too early
    // as well as one drawn too late.
    for (std::size_t tone = 0; tone < drawnAtTone.size(); ++tone)
        for (std::size_t bee = 0; bee < bees.size(); ++bee)
            EXPECT_EQ(drawnAtTone[tone][bee], bee <= tone) << "bee " << bee << " at tone " << tone;
    for (const auto& tone : host.tones) {
        EXPECT_EQ(tone.frequency, 37);
        EXPECT_EQ(tone.duration, 1.0);
    }
}

// --- The bear and the tree ---

TEST_F(FiguresTest, BearEyeIsARingWithACentreDot)
{
    drawBear(screen);
    expectColour({{246, 159}, {244, 159}, {248, 159}, {246, 157}, {246, 161}}, 3);
    // The gap between ring and dot must stay dark, or the eye would be a plain disc.
    expectColour({{245, 159}, {247, 159}, {246, 158}, {246, 160}, {245, 158}, {247, 160}}, 0);
}

TEST_F(FiguresTest, BearMouthIsDarkOnTheFilledHead)
{
    drawBear(screen);
    expectColour({{249, 165}, {249, 166}, {248, 167}, {248, 165}, {248, 166}, {247, 167}, {246, 168}},
                 0);
    expectColour({{250, 162}, {240, 162}, {255, 154}}, 3);
}

// The ear: a filled circle of radius 4 at (255,154), the default aspect making it 4 across
// and 3 down; its top four rows stand above the head (radius 8, 7 down from y 162).
TEST_F(FiguresTest, BearEarIsAFilledCircleAboveTheHead)
{
    drawBear(screen);
    PixelSet ear;
    // The scan stops at row 154 because the head's own top is row 155 and would be counted as ear.
    for (int y = 151; y <= 154; ++y)
        for (int x = 251; x <= 259; ++x)
            if (screen.pixel(x, y) == 3) ear.insert({x, y});
    EXPECT_TRUE(ear.contains({251, 154}) && ear.contains({259, 154}) && ear.contains({255, 151})) << ear.size();
    for (int x = 253; x <= 257; ++x) EXPECT_TRUE(ear.contains({x, 152}) && ear.contains({x, 153})) << x;
    // Besides the pixels just outside, the two corners of the top row must be dark, which tells a
    // circle from a filled box.
    expectColour({{250, 154}, {260, 154}, {255, 150}, {251, 151}, {259, 151}}, 0);
}

TEST_F(FiguresTest, BearBalloonHangsOnItsString)
{
    drawBear(screen);
    // A round balloon, 15 across and 12 down, above a string from row 157 to 171.
    expectColour({{230, 143}, {215, 143}, {245, 143}, {230, 131}, {230, 155}}, 2);
    // Row 156 is the dark gap between the balloon's foot at 155 and the string's start at 157.
    expectColour({{214, 143}, {246, 143}, {230, 130}, {230, 156}}, 0);
    expectColour(columnPixels(230, 157, 169), 3);
}

TEST_F(FiguresTest, RedBearClearsTheBeesAndHasAThinBalloon)
{
    // The first bear and the bees must be there beforehand, since the test is about what
    // drawRedBear takes away.
    drawBear(screen);
    drawBees(platform);
    drawRedBear(screen);
    for (Bee bee : beeCentres())
        expectColour({{bee.x - 1, bee.y}, {bee.x + 1, bee.y}, {bee.x, bee.y - 1}, {bee.x, bee.y + 1}},
                     0);
    expectColour({{250, 162}, {250, 179}, {226, 143}, {234, 143}, {230, 128}, {230, 158}}, 2);
    // Column 215 was the edge of the first bear's wider balloon, so it shows that the old one is
    // gone.
    expectColour({{225, 143}, {235, 143}, {215, 143}}, 0);
    expectColour({{246, 159}}, 3);
    // Searches the whole screen: of everything the first bear drew in colour 3, only the eye's dot
    // may be left, so a forgotten bit of ear or string fails here.
    EXPECT_EQ(testing::pixelsOfColour(screen, 3), (PixelSet{{246, 159}}));
}

TEST_F(FiguresTest, RedBearFrownsInTheDark)
{
    drawRedBear(screen);
    // The first seven pixels are one arc; the other five come from the same arc moved one pixel
    // left, whose remaining two are already in the first.
    expectColour({{245, 165}, {246, 164}, {247, 163}, {248, 163}, {249, 163}, {250, 164}, {251, 165},
                  {244, 165}, {245, 164}, {246, 163}, {249, 164}, {250, 165}},
                 0);
}

TEST_F(FiguresTest, TreeCrownCoversTheTrunkTopAndHoldsTheHoney)
{
    drawTree(screen);
    // Crown: radius 40, 33 down; the column at x = 320 is off the screen.
    expectColour({{280, 40}, {240, 40}, {319, 40}, {280, 7}, {280, 73}, {270, 60}}, 1);
    // One pixel beyond the crown's left edge and its top: 280 - 40 = 240 and 40 - 33 = 7 are its
    // last.
    expectColour({{239, 40}, {280, 6}}, 0);
    // Trunk below the crown.
    expectColour({{280, 74}, {270, 190}, {290, 190}}, 3);
    expectColour({{269, 100}, {291, 100}, {280, 191}}, 0);
    // Honey: radius 15 with aspect 1.6, 9 across and 15 down; its foot pokes out of the crown.
    expectColour({{255, 60}, {246, 60}, {264, 60}, {255, 45}, {255, 75}}, 2);
    // Just right of the honey and just above it the crown shows.
    expectColour({{265, 60}, {255, 44}}, 1);
    // Left of the honey and below its foot there is only background, as the honey reaches past the
    // crown's edge on those sides.
    expectColour({{245, 60}, {255, 76}}, 0);
}

}  // namespace
}  // namespace nalle
