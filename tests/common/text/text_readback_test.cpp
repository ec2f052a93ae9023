/*
 * Draws text and pixels on a Screen and checks which characters screenText recognises in them.
 * Text goes in as code page 437 bytes and comes out as UTF-8, one character per 8 by 8 pixel cell.
 * The fixture gives each test a cleared screen in mode 1, and the cells helper cuts out the part
 * to compare.
 */
#include "text/text_readback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp437.h"
#include "font.h"
#include "screen.h"
#include "text_cells.h"

namespace nalle {
namespace {

std::string utf8(char32_t c)
{
    std::string s;
    appendUtf8(s, c);
    return s;
}

// Row and column count from 1, and count is in characters, not bytes.
std::string cells(const Screen& screen, int row, int column, int count)
{
    return testing::textCells(screenText(screen), row, column, count);
}

struct ReadbackFixture : ::testing::Test {
    ReadbackFixture()
    {
        screen.setScreenMode(1);
        screen.setColors(1, 0);
        screen.clearScreen();
    }
    // With lineEnd false the cursor stays on the row, which text on the bottom row needs.
    void print(int row, int column, std::string_view text, bool lineEnd = true)
    {
        screen.locate(row, column);
        screen.printText(text, lineEnd);
    }
    Screen screen;
};

TEST_F(ReadbackFixture, ClearScreenIsTwentyFiveLinesOfFortyBlanks)
{
    std::string expected;
    for (int row = 0; row < 25; ++row) expected += std::string(40, ' ') + "\n";
    EXPECT_EQ(screenText(screen), expected);
}

TEST_F(ReadbackFixture, PrintedTextsReadBackAtTheirCells)
{
    print(2, 28, "  VELMORAN");
    print(13, 1, "Teht\x84v\x84 jatkuu <ENTER> -n\x84pp\x84imest\x84.");
    print(24, 30, "1=UUSI!?()", false);  // the last row: no line end, no wrap, no scroll
    // Asks for 13 cells, columns 28 to 40, so the three blanks after the text are checked too.
    EXPECT_EQ(cells(screen, 2, 28, 13), "  VELMORAN   ");
    EXPECT_EQ(cells(screen, 13, 1, 36), "Tehtävä jatkuu <ENTER> -näppäimestä.");
    EXPECT_EQ(cells(screen, 24, 30, 10), "1=UUSI!?()");
    EXPECT_EQ(cells(screen, 1, 1, 40), std::string(40, ' '));
}

TEST_F(ReadbackFixture, UpperCaseUmlautsReadBack)
{
    print(7, 3, "   TA, PAINA N\x8EPP\x8EINT\x8E <V>");
    print(8, 3, "\x99");
    EXPECT_EQ(cells(screen, 7, 3, 26), "   TA, PAINA NÄPPÄINTÄ <V>");
    EXPECT_EQ(cells(screen, 8, 3, 1), "Ö");
}

// Draws a glyph pixel by pixel, as printText would, without its handling of control codes.
void drawGlyph(Screen& screen, const Glyph& glyph)
{
    // Bit 7 of a row's byte is the leftmost pixel: 0x81 sets x = 0 and x = 7. Clear bits are
    // plotted as 0, so nothing of the glyph drawn before remains.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) screen.plot(x, y, (glyph[y] & (0x80 >> x)) ? 3 : 0);
}

TEST_F(ReadbackFixture, EveryCodeReadsBackAsACharacterWithTheSameGlyph)
{
    const auto& font = cp437Font();
    for (int code = 0; code < 256; ++code) {
        drawGlyph(screen, font[code]);
        std::string shown = cells(screen, 1, 1, 1);
        // Blank glyphs look alike whatever their code, so a space is the one answer expected for
        // them.
        bool blankGlyph = font[code] == Glyph{};
        if (blankGlyph) {
            EXPECT_EQ(shown, " ") << code;
            continue;
        }
        if (code >= 0x20 && code < 0x7F) {
            EXPECT_EQ(shown, std::string(1, static_cast<char>(code))) << "printable ASCII reads as itself";
            continue;
        }
        // Outside printable ASCII, codes may share a glyph, and the pixels cannot tell which was
        // meant. So the test looks for a code that gives the character read and accepts it if its
        // glyph is the same.
        bool sameGlyph = false;
        for (int other = 0; other < 256 && !sameGlyph; ++other)
            if (utf8(unicodeFromCp437(static_cast<std::uint8_t>(other))) == shown) sameGlyph = font[other] == font[code];
        EXPECT_TRUE(sameGlyph) << code << " read as " << shown;
    }
}

TEST_F(ReadbackFixture, CellsThatAreNotTextShowTheCurrencySign)
{
    print(3, 5, "AB");
    // Column 5 of row 3 covers x 32 to 39 and y 16 to 23, so this is the cell's bottom right
    // pixel, (39, 23).
    screen.plot(8 * 4 + 7, 8 * 2 + 7, 3);  // a stray pixel in the "A" cell
    screen.plot(8 * 5 + 1, 8 * 2 + 1, 1);  // a picture colour in the "B" cell
    screen.fillBox(0, 0, 7, 7, 3);          // a solid block in the top-left cell
    // Pixel (80, 80) is in row 11, column 11, since 80 / 8 + 1 = 11.
    screen.plot(8 * 10, 8 * 10, 2);         // one red pixel in an empty cell
    EXPECT_EQ(cells(screen, 3, 5, 2), "¤¤");
    EXPECT_EQ(cells(screen, 1, 1, 1), "█");  // the full-block glyph, not a picture
    EXPECT_EQ(cells(screen, 11, 11, 1), "¤");
}

TEST_F(ReadbackFixture, TextOverAPictureReadsBack)
{
    // Printing has to replace the whole cell, background included, for the text to be readable
    // here. Column 12, just left of the text, keeps the picture.
    screen.fillBox(0, 0, 319, 199, 1);
    print(10, 13, "ODOTA HETKI ...");
    EXPECT_EQ(cells(screen, 10, 13, 15), "ODOTA HETKI ...");
    EXPECT_EQ(cells(screen, 10, 12, 1), "¤");
}

}  // namespace
}  // namespace nalle
