/*
 * Checks how the screen's colour numbers become the colours shown, both as RGB values and as
 * 32-bit texture words. The fixture puts colour n in column n of the top row, so the first four
 * shown pixels read out the palette in use.
 */
#include "screen_frame.h"

#include <gtest/gtest.h>

namespace nalle {
namespace {

// A screen with one pixel of each colour number in the top row, in the game's colours.
class ShownScreen : public testing::Test {
protected:
    void SetUp() override
    {
        screen.clearScreen();
        screen.setScreenMode(1);
        screen.setColors(1, 0);
        for (int colour = 1; colour <= 3; ++colour) screen.plot(colour, 0, colour);
    }

    Rgb shownAt(int x) { return shownColours(screen)[static_cast<std::size_t>(x)]; }

    Screen screen;
};

TEST_F(ShownScreen, UsesBlueBackgroundAndPaletteZero)
{
    EXPECT_EQ(shownAt(0), (Rgb{0x00, 0x00, 0xAA}));
    EXPECT_EQ(shownAt(1), (Rgb{0x00, 0xAA, 0x00}));
    EXPECT_EQ(shownAt(2), (Rgb{0xAA, 0x00, 0x00}));
    EXPECT_EQ(shownAt(3), (Rgb{0xAA, 0x55, 0x00}));
}

TEST_F(ShownScreen, RecoloursEverythingWhenThePaletteChanges)
{
    // Omitting the first argument keeps the blue background. Nothing is drawn again, so the stored
    // numbers alone must follow the new palette.
    screen.setColors(kOmitted, 1);
    EXPECT_EQ(shownAt(0), (Rgb{0x00, 0x00, 0xAA}));
    EXPECT_EQ(shownAt(1), (Rgb{0x00, 0xAA, 0xAA}));
    EXPECT_EQ(shownAt(2), (Rgb{0xAA, 0x00, 0xAA}));
    EXPECT_EQ(shownAt(3), (Rgb{0xAA, 0xAA, 0xAA}));
}

TEST_F(ShownScreen, GivesTextureWordsOfTheSameColours)
{
    std::vector<std::uint32_t> words;
    shownArgb(screen, words);
    ASSERT_EQ(words.size(), std::size_t{320 * 200});
    // Alpha is the top byte and always FF, then red, green and blue.
    EXPECT_EQ(words[0], 0xFF0000AAu);
    EXPECT_EQ(words[1], 0xFF00AA00u);
    EXPECT_EQ(words[2], 0xFFAA0000u);
    EXPECT_EQ(words[3], 0xFFAA5500u);
    // The bottom right corner was never drawn on.
    EXPECT_EQ(words[320 * 200 - 1], 0xFF0000AAu);
}

}  // namespace
}  // namespace nalle
