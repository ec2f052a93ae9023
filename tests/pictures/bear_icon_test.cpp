#include "bear_icon.h"

#include <gtest/gtest.h>

namespace nalle {
namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel at(const IconImage& icon, int x, int y)
{
    const std::uint8_t* p = &icon.rgba[(static_cast<std::size_t>(y) * icon.size + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The title screen's colours: brown bear, red balloon, blue ground seen through the eye.
constexpr Pixel kBrown{170, 85, 0, 255};
constexpr Pixel kRed{170, 0, 0, 255};

bool same(Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

double coveredShare(const IconImage& icon)
{
    double alpha = 0;
    for (std::size_t i = 3; i < icon.rgba.size(); i += 4) alpha += icon.rgba[i];
    return alpha / (255.0 * icon.size * icon.size);
}

// Every size is the same picture: a clear border, and the figure covering the same share
// of the square (each size sums exactly the screen pixels it covers).
TEST(BearIcon, EverySizeIsTheSameFigureInsideAClearBorder)
{
    const double largeShare = coveredShare(bearIcon(512));
    EXPECT_GT(largeShare, 0.2);
    for (int size : kIconSizes) {
        const IconImage icon = bearIcon(size);
        ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(size * size * 4));
        for (int i = 0; i < size; ++i) {
            EXPECT_EQ(at(icon, i, 0).a, 0) << size;
            EXPECT_EQ(at(icon, i, size - 1).a, 0) << size;
            EXPECT_EQ(at(icon, 0, i).a, 0) << size;
            EXPECT_EQ(at(icon, size - 1, i).a, 0) << size;
        }
        EXPECT_NEAR(coveredShare(icon), largeShare, 0.01) << size;
    }
}

TEST(BearIcon, BalloonAboveTheBearLeftOfItsHead)
{
    const IconImage icon = bearIcon(512);
    // The balloon fills the middle of the upper left quarter, the body that of the lower right.
    const Pixel balloon = at(icon, 200, 150);
    const Pixel body = at(icon, 330, 420);
    EXPECT_TRUE(same(balloon, kRed)) << balloon.r << "," << balloon.g << "," << balloon.b << "," << balloon.a;
    EXPECT_TRUE(same(body, kBrown)) << body.r << "," << body.g << "," << body.b << "," << body.a;
}

}  // namespace
}  // namespace nalle
