// paint: the scan-line fill and where it stops.
#include <gtest/gtest.h>

#include "screen.h"
#include "screen_probe.h"

namespace nalle {
namespace {

using test::PixelSet;

PixelSet rectangle(int left, int top, int right, int bottom)
{
    PixelSet set;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) set.insert({x, y});
    }
    return set;
}

// A small closed outline in colour 2 on an otherwise empty screen.
class PaintInABox : public ::testing::Test {
protected:
    void SetUp() override { screen.box(10, 10, 20, 16, 2); }
    Screen screen;
};

TEST_F(PaintInABox, FillsTheInsideUpToABorderOfTheFillColour)
{
    screen.paint(15, 13, 2);
    EXPECT_EQ(test::pixelsOf(screen, 2), rectangle(10, 10, 20, 16));
    EXPECT_EQ(test::drawnPixels(screen), rectangle(10, 10, 20, 16));
}

TEST_F(PaintInABox, FillsWithAnotherColourUpToTheNamedBorder)
{
    screen.paint(11, 11, 1, 2);
    EXPECT_EQ(test::pixelsOf(screen, 1), rectangle(11, 11, 19, 15));
    PixelSet outline = rectangle(10, 10, 20, 16);
    for (const auto& p : rectangle(11, 11, 19, 15)) outline.erase(p);
    EXPECT_EQ(test::pixelsOf(screen, 2), outline);
}

TEST_F(PaintInABox, FromOutsideFillsEverythingElseToTheScreenEdges)
{
    screen.paint(0, 0, 3, 2);
    PixelSet outside = rectangle(0, 0, kScreenWidth - 1, kScreenHeight - 1);
    for (const auto& p : rectangle(10, 10, 20, 16)) outside.erase(p);
    EXPECT_EQ(test::pixelsOf(screen, 3), outside);
    EXPECT_TRUE(test::pixelsOf(screen, 0).count({15, 13}));
}

TEST_F(PaintInABox, OnTheBorderColourPaintsNothing)
{
    const Screen::Pixels before = screen.pixels();
    screen.paint(10, 13, 1, 2);
    screen.paint(20, 10, 2);
    EXPECT_EQ(screen.pixels(), before);
}

TEST_F(PaintInABox, OffTheScreenPaintsNothingButMovesPenAndColour)
{
    const Screen::Pixels before = screen.pixels();
    screen.paint(-1, 13, 1, 2);
    screen.paint(15, 200, 1, 2);
    EXPECT_EQ(screen.pixels(), before);
    EXPECT_EQ(screen.pen(), (Point{15, 200}));
    EXPECT_EQ(screen.drawingColour(), 1);
}

TEST_F(PaintInABox, LeavesTheDrawingColourAtTheFillAndThePenAtTheSeed)
{
    screen.paint(12, 12, 1, 2);
    EXPECT_EQ(screen.drawingColour(), 1);
    EXPECT_EQ(screen.pen(), (Point{12, 12}));
    screen.paint(12, 12);
    EXPECT_EQ(screen.drawingColour(), 3);
}

TEST(Paint, OnAnEmptyScreenFillsItAll)
{
    Screen screen;
    screen.paint(160, 100, 1);
    EXPECT_EQ(test::pixelsOf(screen, 1), rectangle(0, 0, kScreenWidth - 1, kScreenHeight - 1));
}

// Runs join only through pixels one above the other: a diagonal wall holds.
TEST(Paint, DoesNotLeakThroughADiagonalBorder)
{
    Screen screen;
    screen.line(0, 0, 199, 199, 2);
    screen.paint(100, 10, 1, 2);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const int expected = x == y ? 2 : (x > y ? 1 : 0);
            ASSERT_EQ(screen.pixel(x, y), expected) << x << "," << y;
        }
    }
}

// A run that already has the fill colour throughout seeds nothing further.
TEST(Paint, StopsAtARunThatAlreadyHasTheFillColour)
{
    Screen screen;
    screen.line(0, 50, 319, 50, 1);
    screen.paint(10, 50, 1, 3);
    EXPECT_EQ(test::drawnPixels(screen), rectangle(0, 50, 319, 50));

    screen.paint(10, 20, 1, 3);  // from above: the full row of colour 1 shuts off the rest
    EXPECT_EQ(test::pixelsOf(screen, 1), rectangle(0, 0, 319, 50));
}

TEST(Paint, PassesAPartlyFilledRunAndFillsItsNeighbours)
{
    Screen screen;
    screen.line(0, 50, 200, 50, 1);  // row 50 is of colour 1 only as far as x 200
    screen.paint(10, 20, 1, 3);
    EXPECT_EQ(test::pixelsOf(screen, 1), rectangle(0, 0, kScreenWidth - 1, kScreenHeight - 1));
}

TEST(Paint, FillsEveryPocketOfAWindingShape)
{
    Screen screen;
    // A comb: teeth down from the top of a box, each gap a pocket reached from below.
    screen.box(0, 0, 200, 120, 2);
    for (int x = 4; x < 200; x += 4) screen.line(x, 0, x, 100, 2);
    screen.paint(100, 110, 2);
    for (int y = 1; y < 120; ++y) {
        for (int x = 1; x < 200; ++x) ASSERT_EQ(screen.pixel(x, y), 2) << x << "," << y;
    }
    EXPECT_EQ(screen.pixel(201, 60), 0);
}

TEST(Paint, OnACheckerboardFillsOnlyTheSeedsOwnPocket)
{
    Screen screen;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = (y % 2); x < kScreenWidth; x += 2) screen.plot(x, y, 2);
    }
    screen.paint(1, 0, 1, 2);  // every gap is its own pocket: only the seed pixel fills
    EXPECT_EQ(test::pixelsOf(screen, 1), (PixelSet{{1, 0}}));
    screen.paint(1, 0, 2);  // with border 2 the seed pixel of colour 1 fills to 2
    EXPECT_TRUE(test::pixelsOf(screen, 1).empty());
}

}  // namespace
}  // namespace nalle
