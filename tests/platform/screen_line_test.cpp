// line, box, fillBox and drawSegment.
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include "screen.h"
#include "screen_probe.h"

namespace nalle {
namespace {

using test::PixelSet;

// Draws one line on a fresh screen, so the set returned holds that line's visible pixels and
// nothing else.
PixelSet lineAlone(int x1, int y1, int x2, int y2)
{
    Screen screen;
    screen.line(x1, y1, x2, y2, 1);
    return test::drawnPixels(screen);
}

// A line with its pixels worked out by hand, to pin down the choices that the general shape tests
// leave open.
struct WorkedLine {
    int x1, y1, x2, y2;
    PixelSet expected;
};

void PrintTo(const WorkedLine& w, std::ostream* os)
{
    *os << "(" << w.x1 << "," << w.y1 << ")-(" << w.x2 << "," << w.y2 << ")";
}

class WorkedLines : public ::testing::TestWithParam<WorkedLine> {};

// Where the exact path passes half-way between two pixels, the line keeps the minor
// coordinate it had, walking from the end with the smaller y; either end may come first.
TEST_P(WorkedLines, SetExactlyTheseShownPixels)
{
    const WorkedLine& w = GetParam();
    EXPECT_EQ(lineAlone(w.x1, w.y1, w.x2, w.y2), w.expected);
    EXPECT_EQ(lineAlone(w.x2, w.y2, w.x1, w.y1), w.expected);
}

// Builds the pixels of a steep line from upright runs, both ends included: {220, 38, 40} stands
// for (220, 38), (220, 39) and (220, 40).
PixelSet steepRun(std::initializer_list<std::tuple<int, int, int>> runs)  // x, first y, last y
{
    PixelSet set;
    for (const auto& [x, first, last] : runs) {
        for (int y = first; y <= last; ++y) set.insert({x, y});
    }
    return set;
}

// In the first case the walk starts at (228, 1) and x falls by 3/4 a row. At y 3 the exact x is
// 226.5, a tie, so x stays 227; at y 4 it is 225.75, so x becomes 226. In the case from (0, 0) to
// (2, 1) the tie is at x 1, where y stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkedLines,
    ::testing::Values(WorkedLine{225, 5, 228, 1, {{228, 1}, {227, 2}, {227, 3}, {226, 4}, {225, 5}}},
                      WorkedLine{220, 38, 223, 50,
                                 steepRun({{220, 38, 40}, {221, 41, 44}, {222, 45, 48}, {223, 49, 50}})},
                      WorkedLine{0, 0, 2, 1, {{0, 0}, {1, 0}, {2, 1}}},
                      WorkedLine{10, 10, 10, 10, {{10, 10}}},
                      WorkedLine{5, 9, 9, 5, {{5, 9}, {6, 8}, {7, 7}, {8, 6}, {9, 5}}},
                      WorkedLine{3, 7, 0, 7, {{0, 7}, {1, 7}, {2, 7}, {3, 7}}}));

// Two end points in drawing order. They may lie off the screen, as the clipping cases need.
struct Segment {
    int x1, y1, x2, y2;
};

void PrintTo(const Segment& s, std::ostream* os)
{
    *os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

class LineShape : public ::testing::TestWithParam<Segment> {};

// A straight line: both ends, one pixel for each step along its longer axis, each pixel
// touching the one before, and the same pixels whichever end comes first.
TEST_P(LineShape, IsAnUnbrokenOnePixelPathBetweenItsEnds)
{
    const Segment s = GetParam();
    const PixelSet set = lineAlone(s.x1, s.y1, s.x2, s.y2);
    EXPECT_TRUE(set.count({s.x1, s.y1}));
    EXPECT_TRUE(set.count({s.x2, s.y2}));
    EXPECT_EQ(set, lineAlone(s.x2, s.y2, s.x1, s.y1));

    // An exact diagonal counts as running along x; either axis would do, since both take the same
    // number of steps.
    const bool alongX = std::abs(s.x2 - s.x1) >= std::abs(s.y2 - s.y1);
    std::map<int, int> minorAt;  // major coordinate -> minor coordinate
    for (const auto& [x, y] : set) {
        // The insert fails when the major coordinate is already there, which means the line is two
        // pixels thick at that step.
        const auto [it, fresh] = minorAt.emplace(alongX ? x : y, alongX ? y : x);
        EXPECT_TRUE(fresh) << "two pixels at major coordinate " << it->first;
    }
    // Both ends count, hence the 1: from (5, 7) to (300, 150) the longer side is 295, so 296
    // pixels.
    EXPECT_EQ(static_cast<int>(minorAt.size()), std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1)) + 1);
    // The map is sorted by major coordinate, so neighbouring entries are successive steps: a jump
    // of more than 1 in the key is a gap, and in the value a break.
    for (auto it = minorAt.begin(); std::next(it) != minorAt.end(); ++it) {
        EXPECT_EQ(std::next(it)->first, it->first + 1);
        EXPECT_LE(std::abs(std::next(it)->second - it->second), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LineShape,
                         ::testing::Values(Segment{10, 10, 50, 10}, Segment{10, 10, 10, 50},
                                           Segment{0, 0, 199, 199}, Segment{5, 7, 300, 150},
                                           Segment{300, 3, 2, 190}, Segment{100, 100, 103, 199},
                                           Segment{17, 180, 313, 1}, Segment{0, 199, 319, 0},
                                           Segment{40, 40, 41, 120}));

// A line that leaves the screen, with a shift that brings both of its ends onto it.
struct ClippedLine {
    Segment partlyOff;
    int dx, dy;  // moves the whole line onto the screen
};

void PrintTo(const ClippedLine& c, std::ostream* os)
{
    PrintTo(c.partlyOff, os);
    *os << " moved by " << c.dx << "," << c.dy;
}

class LineClipping : public ::testing::TestWithParam<ClippedLine> {};

// Clipping drops pixels but never bends the line: what shows is the on-screen part of
// the very path the line has when it lies wholly on the screen.
TEST_P(LineClipping, ShowsTheOnScreenPartOfTheFullPath)
{
    const auto& [s, dx, dy] = GetParam();
    const PixelSet whole = lineAlone(s.x1 + dx, s.y1 + dy, s.x2 + dx, s.y2 + dy);
    // If an end were still off the screen after the shift, the reference itself would be clipped
    // and the comparison below would prove little. With both ends on the screen, all of the line
    // between them is too.
    ASSERT_TRUE(whole.count({s.x1 + dx, s.y1 + dy}) && whole.count({s.x2 + dx, s.y2 + dy}));
    // The full path is moved back to where the line really lies and then cut. A line redrawn from
    // the point where it enters the screen could round differently and fail here.
    EXPECT_EQ(lineAlone(s.x1, s.y1, s.x2, s.y2), test::onScreenOnly(test::shifted(whole, -dx, -dy)));
}

INSTANTIATE_TEST_SUITE_P(Cases, LineClipping,
                         ::testing::Values(ClippedLine{{-40, 20, 60, 70}, 50, 0},
                                           ClippedLine{{30, -25, 90, 40}, 0, 30},
                                           ClippedLine{{250, 150, 350, 230}, -40, -35},
                                           ClippedLine{{-3, 190, 7, 203}, 10, -10},
                                           ClippedLine{{300, -50, 330, 60}, -100, 60},
                                           ClippedLine{{-30, 100, 280, 110}, 30, 0}));

TEST(LongLines, CrossTheScreenFromFarOutside)
{
    PixelSet diagonal;
    for (int i = 0; i < kScreenHeight; ++i) diagonal.insert({i, i});
    // The ends are 65535 apart on each axis, more than a signed 16-bit number holds, so the line
    // has to work out its lengths in a wider type.
    EXPECT_EQ(lineAlone(-32768, -32768, 32767, 32767), diagonal);

    PixelSet row;
    for (int x = 0; x < kScreenWidth; ++x) row.insert({x, 100});
    EXPECT_EQ(lineAlone(32767, 100, -32768, 100), row);

    EXPECT_TRUE(lineAlone(-32768, -32768, -32768, 32767).empty());
    // The x range crosses the screen but y stays between -5 and -1, so the whole line passes above
    // it.
    EXPECT_TRUE(lineAlone(-1000, -5, 1000, -1).empty());
}

TEST(Line, LeavesThePenAtItsSecondPoint)
{
    Screen screen;
    screen.line(10, 20, 500, -40, 2);
    // The pen takes the point as given, not the last pixel that was visible.
    EXPECT_EQ(screen.pen(), (Point{500, -40}));
}

// The expected outline of a box, corners included. Edges off the screen drop out rather than
// moving to the border, which is what box must do as well.
PixelSet frame(int left, int top, int right, int bottom)
{
    PixelSet set;
    for (int x = left; x <= right; ++x) set.insert({x, top}), set.insert({x, bottom});
    for (int y = top; y <= bottom; ++y) set.insert({left, y}), set.insert({right, y});
    return test::onScreenOnly(set);
}

TEST(Box, TheGamesFrameInColourFiveIsDrawnInThreeOnePixelInside)
{
    Screen screen;
    // Colour 5 must come out as 3. Keeping just its low two bits would give 1 instead.
    screen.box(1, 1, 319, 199, 5);
    EXPECT_EQ(test::pixelsOf(screen, 3), frame(1, 1, 319, 199));
    EXPECT_EQ(test::drawnPixels(screen), frame(1, 1, 319, 199));
    EXPECT_EQ(screen.pen(), (Point{319, 199}));
}

TEST(Box, LosesTheEdgesThatLieOffTheScreen)
{
    Screen screen;
    // The right edge at x 320 and the bottom edge at y 200 are both off the screen, leaving the
    // top row and the left column.
    screen.box(320, 200, 1, 1);
    EXPECT_EQ(test::drawnPixels(screen), frame(1, 1, 320, 200));
    EXPECT_EQ(screen.pixel(319, 1), 3);
    // An edge pulled in to x 319 would colour this pixel.
    EXPECT_EQ(screen.pixel(319, 2), 0);
    EXPECT_EQ(screen.pixel(1, 199), 3);
    EXPECT_EQ(screen.pixel(2, 199), 0);
    // The pen follows the order of the arguments, so it ends at the second corner even though that
    // is the upper left one.
    EXPECT_EQ(screen.pen(), (Point{1, 1}));
}

TEST(FillBox, ClipsToTheScreenWithoutError)
{
    Screen screen;
    screen.fillBox(1, 1, 320, 200, 1);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            // ASSERT ends the test at the first wrong pixel instead of reporting up to 64000 of
            // them.
            ASSERT_EQ(screen.pixel(x, y), (x == 0 || y == 0) ? 0 : 1) << x << "," << y;
        }
    }
    EXPECT_EQ(screen.pen(), (Point{320, 200}));
}

TEST(FillBox, TakesItsCornersInAnyOrder)
{
    PixelSet expected;
    for (int y = 20; y <= 30; ++y) {
        for (int x = 5; x <= 9; ++x) expected.insert({x, y});
    }
    for (const Segment c : {Segment{5, 20, 9, 30}, Segment{9, 30, 5, 20}, Segment{9, 20, 5, 30}}) {
        Screen screen;
        screen.fillBox(c.x1, c.y1, c.x2, c.y2, 2);
        EXPECT_EQ(test::pixelsOf(screen, 2), expected);
        // Sorting the corners for the fill must not affect the pen: the third order leaves it at
        // (5, 30), which is neither the upper left nor the lower right corner.
        EXPECT_EQ(screen.pen(), (Point{static_cast<std::int16_t>(c.x2), static_cast<std::int16_t>(c.y2)}));
    }
}

TEST(FillBox, WhollyOffTheScreenDrawsNothing)
{
    Screen screen;
    // The rows of this box cover the full height of the screen, so its columns alone keep it out
    // of sight. The next box starts one column past the right edge.
    screen.fillBox(-30, -30, -1, 250, 2);
    screen.fillBox(320, 0, 32767, 199, 2);
    EXPECT_TRUE(test::drawnPixels(screen).empty());
}

TEST(DrawSegment, DrawsInTheDrawingColourAndLeavesPenAndColour)
{
    Screen screen;
    // Sets both the pen and the drawing colour, which drawSegment then has to use and leave as
    // they are.
    screen.plot(0, 0, 2);
    screen.drawSegment(Point{225, 5}, Point{228, 1});
    // The path is that of the first worked line, so drawSegment must settle ties as line does,
    // here with the lower end given first.
    EXPECT_EQ(test::pixelsOf(screen, 2), (PixelSet{{0, 0}, {228, 1}, {227, 2}, {227, 3}, {226, 4}, {225, 5}}));
    EXPECT_EQ(screen.pen(), (Point{0, 0}));
    EXPECT_EQ(screen.drawingColour(), 2);
}

}  // namespace
}  // namespace nalle
