#include "frame_image.h"

#include <gtest/gtest.h>

#include <array>

namespace nalle {
namespace {

struct Rgba {
    int r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

Rgba at(const FrameImage& frame, int x, int y)
{
    const std::uint8_t* p = frame.data() + (static_cast<std::size_t>(y) * kScreenWidth + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The game's screen: blue background, palette 0, a pixel of each colour in the corners.
class FrameImageTest : public testing::Test {
protected:
    void SetUp() override
    {
        screen.setScreenMode(1);
        screen.setColors(1, 0);
        screen.plot(319, 0, 1);
        screen.plot(0, 199, 2);
        screen.plot(319, 199, 3);
    }

    Screen screen;
    FrameImage frame;
};

constexpr Rgba kBlue{0x00, 0x00, 0xAA, 255};

TEST_F(FrameImageTest, ShowsEachColourNumberInPaletteZeroRowByRow)
{
    ASSERT_TRUE(frame.update(screen));
    EXPECT_EQ(at(frame, 0, 0), kBlue);
    EXPECT_EQ(at(frame, 319, 0), (Rgba{0x00, 0xAA, 0x00, 255}));
    EXPECT_EQ(at(frame, 0, 199), (Rgba{0xAA, 0x00, 0x00, 255}));
    EXPECT_EQ(at(frame, 319, 199), (Rgba{0xAA, 0x55, 0x00, 255}));
    EXPECT_EQ(at(frame, 160, 100), kBlue);
}

TEST_F(FrameImageTest, PaletteOneRecoloursWhatIsThere)
{
    frame.update(screen);
    screen.setColors(kOmitted, 1);
    ASSERT_TRUE(frame.update(screen));
    EXPECT_EQ(at(frame, 319, 0), (Rgba{0x00, 0xAA, 0xAA, 255}));
    EXPECT_EQ(at(frame, 0, 199), (Rgba{0xAA, 0x00, 0xAA, 255}));
    EXPECT_EQ(at(frame, 319, 199), (Rgba{0xAA, 0xAA, 0xAA, 255}));
    EXPECT_EQ(at(frame, 0, 0), kBlue);
}

TEST_F(FrameImageTest, RepaintsOnlyAfterAVisibleChange)
{
    EXPECT_TRUE(frame.update(screen));
    EXPECT_FALSE(frame.update(screen));
    screen.plot(10, 10, 3);
    EXPECT_TRUE(frame.update(screen));
    EXPECT_EQ(at(frame, 10, 10), (Rgba{0xAA, 0x55, 0x00, 255}));
}

// At the canvas's size the picture is scaled as the window scales it: at twice 320 across
// and 2.4 times 200 down, whole pixels where a screen pixel covers a canvas pixel alone,
// mixed only on an edge between two screen rows.
TEST_F(FrameImageTest, ScalesSharpToTheCanvasSize)
{
    frame.update(screen);
    frame.resize(640, 480);
    ASSERT_TRUE(frame.update(screen));
    ASSERT_EQ(frame.width(), 640);
    ASSERT_EQ(frame.height(), 480);
    auto scaledAt = [&](int x, int y) {
        const std::uint8_t* p = frame.data() + (static_cast<std::size_t>(y) * 640 + x) * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(scaledAt(639, 0), (Rgba{0x00, 0xAA, 0x00, 255}));
    EXPECT_EQ(scaledAt(638, 1), (Rgba{0x00, 0xAA, 0x00, 255}));
    EXPECT_EQ(scaledAt(637, 0), kBlue);
    EXPECT_EQ(scaledAt(0, 479), (Rgba{0xAA, 0x00, 0x00, 255}));
    // Canvas row 2 covers the rest of screen row 0 (0.4) and the start of row 1 (0.6).
    EXPECT_EQ(scaledAt(639, 2), (Rgba{0x00, 0x44, 0x66, 255}));
    EXPECT_EQ(scaledAt(639, 3), kBlue);
}

TEST_F(FrameImageTest, RepaintsAfterAResizeAlone)
{
    frame.update(screen);
    frame.resize(960, 720);
    EXPECT_TRUE(frame.update(screen));
    EXPECT_FALSE(frame.update(screen));
    frame.resize(960, 720);
    EXPECT_FALSE(frame.update(screen));
}

TEST(FrameImageFirstUpdate, PaintsEvenAnUntouchedScreen)
{
    Screen screen;
    FrameImage frame;
    EXPECT_TRUE(frame.update(screen));
    EXPECT_EQ(at(frame, 0, 0).a, 255);
}

}  // namespace
}  // namespace nalle
