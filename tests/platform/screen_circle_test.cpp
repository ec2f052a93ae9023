// circle: the midpoint ellipse with its axis ratio.
#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "illegal_function_call.h"
#include "screen.h"
#include "screen_probe.h"

namespace nalle {
namespace {

using test::Extent;
using test::PixelSet;

// Draws one ellipse on a fresh screen and returns its pixels, so sets from different calls can be
// shifted and compared. Without an aspect, circle uses its default ratio.
PixelSet ellipseAlone(int x, int y, double radius, std::optional<double> aspect = std::nullopt)
{
    Screen screen;
    screen.circle(x, y, radius, 1, aspect);
    return test::drawnPixels(screen);
}

// The extent tests read across and down. The symmetry tests do not, so their cases leave both at
// 0.
struct EllipseCase {
    const char* name;
    double radius;
    std::optional<double> aspect;
    int across, down;  // half-axes in pixels
};

void PrintTo(const EllipseCase& c, std::ostream* os)
{
    *os << c.name;
}

class EllipseExtent : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(EllipseExtent, HasTheHalfAxesOfItsRatio)
{
    const EllipseCase& c = GetParam();
    // The extent includes its outermost pixels: half-axes 40 and 33 about (160, 100) give 120 to
    // 200 across and 67 to 133 down.
    EXPECT_EQ(test::extentOf(ellipseAlone(160, 100, c.radius, c.aspect)),
              (Extent{160 - c.across, 100 - c.down, 160 + c.across, 100 + c.down}));
}

// The radius is always the longer half-axis. Up to aspect 1 it runs across and the height is
// radius * aspect, as 10 * 0.5 = 5. Above 1 it runs down and the width is radius / aspect: 15 /
// 3.4 = 4.41 gives 4, and 4 / 1.6 = 2.5 rounds up to 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, EllipseExtent,
    ::testing::Values(EllipseCase{"radius 40 default", 40, std::nullopt, 40, 33},
                      EllipseCase{"radius 4 default", 4, std::nullopt, 4, 3},
                      EllipseCase{"radius 15 aspect 3.4", 15, 3.4, 4, 15},
                      EllipseCase{"radius 4 aspect 1.6", 4, 1.6, 3, 4},
                      EllipseCase{"radius 10 aspect 1", 10, 1.0, 10, 10},
                      EllipseCase{"radius 10 aspect 0.5", 10, 0.5, 10, 5},
                      EllipseCase{"radius 10 aspect 2", 10, 2.0, 5, 10},
                      EllipseCase{"radius 10 aspect 0", 10, 0.0, 10, 0},
                      EllipseCase{"radius 0", 0, std::nullopt, 0, 0},
                      EllipseCase{"radius 3.6 rounds up", 3.6, 1.0, 4, 4},
                      EllipseCase{"radius 3.4 rounds down", 3.4, 1.0, 3, 3}),
    [](const auto& info) {
        // GoogleTest accepts just letters, digits and underscores in a case name, so "radius 15
        // aspect 3.4" becomes "radius_15_aspect_3_4". Two cases must not end up with the same
        // name.
        std::string name = info.param.name;
        for (char& c : name) {
            // isalnum is undefined for a negative char, hence the cast.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(Circle, NearTheRightEdgeLosesOnlyTheColumnOffTheScreen)
{
    Screen screen;
    // The right end falls on 280 + 40 = 320, one column past the last, while the other three sides
    // stay on the screen.
    screen.circle(280, 40, 40, 1);
    const PixelSet drawn = test::pixelsOf(screen, 1);
    EXPECT_EQ(test::extentOf(drawn), (Extent{240, 7, 319, 73}));
    EXPECT_EQ(drawn, test::drawnPixels(screen));
    // The same ellipse drawn whole at x 160, moved 120 to the right and cut at the edge, must
    // match pixel for pixel, so clipping may not alter the shape.
    EXPECT_EQ(test::onScreenOnly(test::shifted(ellipseAlone(160, 40, 40), 120, 0)), drawn);
}

TEST(Circle, OffTheScreenCentreDrawsTheArcThatShows)
{
    // The reference at x 50 lies wholly on the screen, so shifting it by -60 gives the full
    // ellipse about x -10 before the cut.
    EXPECT_EQ(ellipseAlone(-10, 100, 20), test::onScreenOnly(test::shifted(ellipseAlone(50, 100, 20), -60, 0)));
    EXPECT_EQ(ellipseAlone(160, 210, 30, 2.5),
              test::onScreenOnly(test::shifted(ellipseAlone(160, 100, 30, 2.5), 0, 110)));
    EXPECT_TRUE(ellipseAlone(-100, -100, 50).empty());
}

class EllipseSymmetry : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(EllipseSymmetry, MirrorsAboutBothAxesThroughTheCentre)
{
    const EllipseCase& c = GetParam();
    const PixelSet set = ellipseAlone(160, 100, c.radius, c.aspect);
    for (const auto& [x, y] : set) {
        // Mirroring about x 160 maps x to 320 - x, and about y 100 maps y to 200 - y; so (200,
        // 100) needs its partner (120, 100).
        EXPECT_TRUE(set.count({320 - x, y})) << c.name << " at " << x << "," << y;
        EXPECT_TRUE(set.count({x, 200 - y})) << c.name << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EllipseSymmetry,
                         ::testing::Values(EllipseCase{"default 40", 40, std::nullopt, 0, 0},
                                           EllipseCase{"default 7", 7, std::nullopt, 0, 0},
                                           EllipseCase{"tall 3.4", 15, 3.4, 0, 0},
                                           EllipseCase{"tall 1.6", 4, 1.6, 0, 0},
                                           EllipseCase{"flat 0.3", 60, 0.3, 0, 0},
                                           EllipseCase{"round 1", 25, 1.0, 0, 0}));

TEST(Circle, RoundOneIsAClosedRingOfTheRadius)
{
    const PixelSet set = ellipseAlone(160, 100, 25, 1.0);
    for (const auto& [x, y] : set) {
        const double distance = std::hypot(x - 160, y - 100);
        // The tolerance is just over half the diagonal of a pixel, about 0.707.
        EXPECT_NEAR(distance, 25.0, 0.71) << x << "," << y;
    }
    for (int x = 135; x <= 185; ++x) {  // every column of the ring has its top and bottom
        int hits = 0;
        for (int y = 0; y < kScreenHeight; ++y) hits += set.count({x, y}) ? 1 : 0;
        // In the outermost columns, 135 and 185, the two hits come from the short upright run
        // where the ring turns.
        EXPECT_GE(hits, 2) << x;
    }
}

TEST(Circle, LeavesThePenAtTheCentre)
{
    Screen screen;
    // Moves the pen elsewhere first, so the position read below can come from circle alone. The
    // centre is kept as given although it is off the screen.
    screen.plot(1, 1);
    screen.circle(-40, 300, 10, 2, 0.5);
    EXPECT_EQ(screen.pen(), (Point{-40, 300}));
    EXPECT_EQ(screen.drawingColour(), 2);
}

TEST(Circle, RejectsNegativeOrUndefinedRadiusAndAspect)
{
    Screen screen;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(screen.circle(100, 100, -1), IllegalFunctionCall);
    // This would round to radius 0, which is valid, so the sign has to be checked before rounding.
    EXPECT_THROW(screen.circle(100, 100, -0.25), IllegalFunctionCall);
    // Comparisons with NaN are false, so a plain test for less than 0 would let it through.
    EXPECT_THROW(screen.circle(100, 100, nan), IllegalFunctionCall);
    EXPECT_THROW(screen.circle(100, 100, 1e9), IllegalFunctionCall);
    EXPECT_THROW(screen.circle(100, 100, 10, 1, -0.5), IllegalFunctionCall);
    EXPECT_THROW(screen.circle(100, 100, 10, 1, nan), IllegalFunctionCall);
    // All the calls share one screen: a rejected circle must throw before it sets a pixel.
    EXPECT_TRUE(test::drawnPixels(screen).empty());
}

TEST(Circle, TheLargestRadiusIsDrawnWithoutTrouble)
{
    // The outline passes far outside the screen on all sides, and the inside is not filled, so
    // nothing shows.
    EXPECT_TRUE(ellipseAlone(160, 100, 32767).empty());
    EXPECT_FALSE(ellipseAlone(0, 0, 32767, 1e9).empty());  // squeezed flat onto the column x 0
}

}  // namespace
}  // namespace nalle
