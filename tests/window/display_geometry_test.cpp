/*
 * Checks the arithmetic that places a 320x200 screen, shown at 4:3, in a window or on a desktop.
 * pictureArea gives the centred rectangle for an output size, windowSizeForScale the window for a
 * whole-number scale, and fittingScale the largest scale up to the wanted one that the desktop can
 * hold. Tables fix exact results, and one test checks proportions and borders on awkward sizes.
 */
#include "display_geometry.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>

namespace nalle {
namespace {

struct AreaCase {
    PixelSize output;
    PixelRect expected;
};

void PrintTo(const AreaCase& c, std::ostream* out) { *out << c.output.width << "x" << c.output.height; }

class PictureAreas : public testing::TestWithParam<AreaCase> {};

TEST_P(PictureAreas, AreTheLargestCentred4To3)
{
    const AreaCase& c = GetParam();
    EXPECT_EQ(pictureArea(c.output), c.expected);
}

// For 1280x1024 the full width gives a height of 1280 * 3 / 4 = 960, and the 64 rows left over are
// split into 32 above and 32 below. Odd remainders round down: 1001 - 800 = 201 gives x = 100.
INSTANTIATE_TEST_SUITE_P(
    Outputs, PictureAreas,
    testing::Values(AreaCase{{960, 720}, {0, 0, 960, 720}},        // the starting window: no borders
                    AreaCase{{320, 240}, {0, 0, 320, 240}},
                    AreaCase{{1280, 1024}, {0, 32, 1280, 960}},    // taller: bars above and below
                    AreaCase{{1000, 600}, {100, 0, 800, 600}},     // wider: bars left and right
                    AreaCase{{1920, 1080}, {240, 0, 1440, 1080}},
                    AreaCase{{1001, 600}, {100, 0, 800, 600}},
                    AreaCase{{641, 480}, {0, 0, 640, 480}},
                    // The picture stops at 5760x4320, centred in black beyond it.
                    AreaCase{{7680, 4320}, {960, 0, 5760, 4320}},      // an 8K display: fits exactly
                    AreaCase{{5761, 4321}, {0, 0, 5760, 4320}},
                    AreaCase{{16384, 16384}, {5312, 6032, 5760, 4320}},
                    AreaCase{{32767, 32767}, {13503, 14223, 5760, 4320}}));

TEST(PictureArea, ShowsScreenPixelsSixHighToFiveWide)
{
    for (PixelSize output : {PixelSize{960, 720}, PixelSize{1000, 600}, PixelSize{1280, 1024},
                             PixelSize{777, 555}, PixelSize{333, 999}}) {
        PixelRect area = pictureArea(output);
        double pixelWidth = area.width / 320.0;
        double pixelHeight = area.height / 200.0;
        // A 4:3 area over 320x200 pixels gives 320 / 200 * 3 / 4 = 1.2. The tolerance is for sides
        // rounded to whole pixels, as with 333 * 3 / 4 = 249.75.
        EXPECT_NEAR(pixelHeight / pixelWidth, 6.0 / 5.0, 0.01) << output.width << "x" << output.height;
        EXPECT_LE(area.x + area.width, output.width);
        EXPECT_LE(area.y + area.height, output.height);
        // An odd remainder leaves one border a pixel wider than the other.
        EXPECT_LE(std::abs((output.width - area.width) - 2 * area.x), 1);
        EXPECT_LE(std::abs((output.height - area.height) - 2 * area.y), 1);
    }
}

TEST(WindowSize, ForScaleThreeIs960By720)
{
    EXPECT_EQ(windowSizeForScale(3), (PixelSize{960, 720}));
    EXPECT_EQ(windowSizeForScale(1), (PixelSize{320, 240}));
}

struct FitCase {
    int wanted;
    PixelSize desktop;
    int expected;
};

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << "scale " << c.wanted << " on " << c.desktop.width << "x" << c.desktop.height;
}

class FittingScales : public testing::TestWithParam<FitCase> {};

TEST_P(FittingScales, ShrinkToTheDesktop)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(fittingScale(c.wanted, c.desktop), c.expected);
}

// Each step of scale takes 320x240. Scale 3 needs 720 rows, so 700 rows bring it down to 2; scale
// 5 needs 1600x1200 and just fits 1920x1200, where 6 would need 1440 rows. The result stays at 1
// even when the desktop is smaller than that, and a roomy desktop does not raise the wanted scale.
INSTANTIATE_TEST_SUITE_P(Desktops, FittingScales,
                         testing::Values(FitCase{3, {1920, 1050}, 3}, FitCase{3, {960, 720}, 3},
                                         FitCase{3, {1024, 700}, 2}, FitCase{3, {800, 600}, 2},
                                         FitCase{3, {640, 400}, 1}, FitCase{3, {200, 100}, 1},
                                         FitCase{5, {1920, 1200}, 5}, FitCase{6, {1920, 1200}, 5}));

}  // namespace
}  // namespace nalle
