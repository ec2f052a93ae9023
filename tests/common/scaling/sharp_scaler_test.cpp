#include "scaling/sharp_scaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace nalle {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kBrown = 0xFFAA5500u;
constexpr std::uint32_t kBlue = 0xFF0000AAu;

std::uint32_t red(std::uint32_t word) { return (word >> 16) & 0xFF; }

// A 320x200 frame with a pattern where every pixel differs from its neighbours.
std::vector<std::uint32_t> checkerFrame()
{
    std::vector<std::uint32_t> frame(320 * 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) frame[y * 320 + x] = (x + y) % 2 ? kBrown : kBlue;
    return frame;
}

struct ScaledFrame {
    SharpScaler scaler;
    std::vector<std::uint32_t> out;
    int width = 0, height = 0;

    ScaledFrame(int w, int h, const std::vector<std::uint32_t>& frame) : width(w), height(h)
    {
        scaler.resize(w, h);
        scaler.scale(frame, out);
    }
    std::uint32_t at(int x, int y) const { return out[static_cast<std::size_t>(y) * width + x]; }
};

TEST(SharpScaler, WholeMultiplesRepeatEachPixelUnmixed)
{
    std::vector<std::uint32_t> frame = checkerFrame();
    ScaledFrame scaled(960, 600, frame);
    ASSERT_EQ(scaled.out.size(), std::size_t{960 * 600});
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 960; ++x) ASSERT_EQ(scaled.at(x, y), frame[(y / 3) * 320 + x / 3]) << x << "," << y;
}

struct AreaCase {
    int width, height;
};

void PrintTo(const AreaCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class SharpAreas : public testing::TestWithParam<AreaCase> {};

// The centre of every screen pixel's block shows that pixel's own colour.
TEST_P(SharpAreas, ShowEachPixelUnmixedAtItsCentre)
{
    std::vector<std::uint32_t> frame = checkerFrame();
    ScaledFrame scaled(GetParam().width, GetParam().height, frame);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            int cx = static_cast<int>((x + 0.5) * scaled.width / 320);
            int cy = static_cast<int>((y + 0.5) * scaled.height / 200);
            ASSERT_EQ(scaled.at(cx, cy), frame[y * 320 + x]) << "screen pixel " << x << "," << y;
        }
    }
}

// One lit screen row keeps its share of the height: 3.6 output rows at 720 high, of which
// at most the two edge rows are mixed; every row alike, so lines keep one thickness.
TEST_P(SharpAreas, GiveEveryScreenRowTheSameThickness)
{
    const AreaCase& area = GetParam();
    double rowsPerPixel = area.height / 200.0;
    for (int lit : {0, 1, 2, 3, 4, 57, 100, 199}) {
        std::vector<std::uint32_t> frame(320 * 200, kBlack);
        for (int x = 0; x < 320; ++x) frame[lit * 320 + x] = kBrown;
        ScaledFrame scaled(area.width, area.height, frame);
        double total = 0;
        int mixed = 0;
        for (int y = 0; y < area.height; ++y) {
            std::uint32_t r = red(scaled.at(area.width / 2, y));
            total += r / 170.0;
            if (r != 0 && r != 170) ++mixed;
        }
        EXPECT_NEAR(total, rowsPerPixel, 0.02) << "screen row " << lit;
        EXPECT_LE(mixed, 2) << "screen row " << lit;
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, SharpAreas,
                         testing::Values(AreaCase{960, 720}, AreaCase{800, 600}, AreaCase{1280, 960},
                                         AreaCase{1440, 1080}, AreaCase{640, 480}, AreaCase{1001, 751}));

TEST(SharpScaler, ShrinksIntoSmallAreasWithoutReadingPastTheFrame)
{
    std::vector<std::uint32_t> frame = checkerFrame();
    for (AreaCase area : {AreaCase{160, 120}, AreaCase{1, 1}, AreaCase{319, 199}}) {
        ScaledFrame scaled(area.width, area.height, frame);
        EXPECT_EQ(scaled.out.size(), static_cast<std::size_t>(area.width * area.height));
    }
}

TEST(SharpScalerTaps, SplitOnlyOutputPixelsOnAnEdge)
{
    // 200 rows into 720: 3.6 output rows each. The 4th output row covers screen rows
    // 0.83 to 1.11: 0.6 of it is the first screen row, 0.4 the second.
    auto rows = SharpScaler::taps(720, 200);
    ASSERT_EQ(rows.size(), 720u);
    EXPECT_EQ(rows[0].first, 0);
    EXPECT_EQ(rows[0].weight, 256);
    EXPECT_EQ(rows[3].first, 0);
    EXPECT_EQ(rows[3].weight, 154);  // 0.6 of 256
    EXPECT_EQ(rows[4].first, 1);
    EXPECT_EQ(rows[4].weight, 256);
    EXPECT_EQ(rows[719].first, 199);
}

}  // namespace
}  // namespace nalle
