// Text cells: locate, printText, the cursor, wrapping and scrolling.
#include <string>

#include <gtest/gtest.h>

#include "font.h"
#include "illegal_function_call.h"
#include "screen.h"
#include "screen_probe.h"

namespace nalle {
namespace {

// True when the cell shows this code's glyph: glyph pixels 3, all others 0.
::testing::AssertionResult cellShows(const Screen& screen, int row, int column, std::uint8_t code)
{
    // Indexed by an unsigned code: Finnish letters such as 0x84 lie above 127 and would be
    // negative in a signed char.
    const Glyph& glyph = cp437Font()[code];
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The highest bit of a glyph row is its leftmost pixel: a row of 0x80 lights x 0
            // alone.
            const int expected = ((glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1) ? 3 : 0;
            // Rows and columns count from 1 and a cell is 8 by 8 pixels, so row 10, column 3
            // starts at pixel (16,72).
            const int actual = screen.pixel((column - 1) * 8 + x, (row - 1) * 8 + y);
            if (actual != expected) {
                return ::testing::AssertionFailure() << "cell " << row << "," << column << " pixel " << x << ","
                                                     << y << " is " << actual << " for code " << int{code};
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A text position counted from 1, as locate takes it, with equality and printing for the
// expectations.
struct Cursor {
    int row, column;
    friend bool operator==(const Cursor&, const Cursor&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Cursor& c)
    {
        return os << "row " << c.row << " column " << c.column;
    }
};

Cursor cursorOf(const Screen& screen)
{
    return {screen.cursorRow(), screen.cursorColumn()};
}

// Forty codes go on each row: code 45 lands on row 2, column 6, and code 255 on row 7, column 16.
// The text stays far from row 24, so nothing scrolls.
TEST(PrintText, DrawsEveryByteAsItsGlyphAndMovesRight)
{
    Screen screen;
    for (int code = 0; code < 256; ++code) {
        const int row = 1 + code / 40;
        const int column = 1 + code % 40;
        screen.locate(row, column);
        // Built with an explicit length because code 0 would end a C string and print nothing.
        screen.printText(std::string(1, static_cast<char>(code)), false);
        EXPECT_TRUE(cellShows(screen, row, column, static_cast<std::uint8_t>(code)));
        // After column 40 the cursor already reports column 1 of the next row, even without a line
        // end.
        const Cursor expected = column < 40 ? Cursor{row, column + 1} : Cursor{row + 1, 1};
        EXPECT_EQ(cursorOf(screen), expected) << "after code " << code;
    }
}

// Four bytes must advance the cursor by four columns, from 10 to 14.
TEST(PrintText, EnterAndOtherControlBytesAreGlyphsNotMoves)
{
    Screen screen;
    screen.locate(5, 10);
    screen.printText("\r\n\t\b", false);
    EXPECT_EQ(cursorOf(screen), (Cursor{5, 14}));
    EXPECT_TRUE(cellShows(screen, 5, 10, 13));  // ENTER shows its note glyph
    // Makes sure the check above was not met by an empty glyph.
    EXPECT_FALSE(cellShows(screen, 5, 10, ' '));
}

// The unlit pixels of a glyph are written as 0, so the picture does not show through, and the lit
// ones are 3 although the drawing colour is 2 here.
TEST(PrintText, WritesWholeCellsOverAPicture)
{
    Screen screen;
    screen.fillBox(0, 0, 319, 199, 2);
    screen.locate(10, 3);
    screen.printText("\x84 \x99", false);
    EXPECT_TRUE(cellShows(screen, 10, 3, 0x84));
    EXPECT_TRUE(cellShows(screen, 10, 4, ' '));
    EXPECT_TRUE(cellShows(screen, 10, 5, 0x99));
    // The three cells cover x 16..39 and y 72..79. The points checked lie just right of them, just
    // left and just below.
    EXPECT_EQ(screen.pixel(40, 76), 2);  // the picture beside the cells stays
    EXPECT_EQ(screen.pixel(15, 72), 2);
    EXPECT_EQ(screen.pixel(20, 80), 2);
}

TEST(PrintText, LeavesPenAndDrawingColour)
{
    Screen screen;
    screen.plot(33, 44, 1);
    screen.printText("PALLO PUHKESI JA NAL-");
    EXPECT_EQ(screen.pen(), (Point{33, 44}));
    EXPECT_EQ(screen.drawingColour(), 1);
}

// Where the cursor starts, what is printed, whether a line end follows, and where the cursor must
// stand afterwards.
struct CursorCase {
    const char* name;
    Cursor start;
    std::string text;
    bool lineEnd;
    Cursor end;
};

void PrintTo(const CursorCase& c, std::ostream* os)
{
    *os << c.name;
}

class CursorMoves : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorMoves, FollowTheTextAndTheLineEnd)
{
    const CursorCase& c = GetParam();
    Screen screen;
    screen.locate(c.start.row, c.start.column);
    screen.printText(c.text, c.lineEnd);
    EXPECT_EQ(cursorOf(screen), c.end);
}

// A line end right after a full row does not add a second row: 40 characters from row 4 end on row
// 5 with or without it. 45 characters from row 1 fill that row and put 5 on row 2, so the line end
// leads to row 3. The names double as test names, which GoogleTest requires to be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, CursorMoves,
    ::testing::Values(CursorCase{"WithoutLineEndStaysBehindTheText", {4, 28}, "ODOTA", false, {4, 33}},
                      CursorCase{"LineEndGoesToColumnOneOfTheNextRow", {4, 28}, "ODOTA", true, {5, 1}},
                      CursorCase{"EmptyTextWithLineEndOnlyMovesDown", {2, 17}, "", true, {3, 1}},
                      CursorCase{"EmptyTextWithoutLineEndStays", {2, 17}, "", false, {2, 17}},
                      CursorCase{"FullRowAndLineEndAddsOneRow", {4, 1}, std::string(40, 'x'), true, {5, 1}},
                      CursorCase{"FullRowWithoutLineEnd", {4, 1}, std::string(40, 'x'), false, {5, 1}},
                      CursorCase{"EndingInColumnFortyAddsOneRow", {7, 31}, std::string(10, 'x'), true, {8, 1}},
                      CursorCase{"LongTextWrapsOnward", {1, 1}, std::string(45, 'x'), true, {3, 1}},
                      CursorCase{"TwoFullRows", {1, 1}, std::string(80, 'x'), true, {3, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintText, WrapsAfterColumnForty)
{
    Screen screen;
    screen.locate(1, 38);
    screen.printText("ABCDE");
    EXPECT_TRUE(cellShows(screen, 1, 40, 'C'));
    EXPECT_TRUE(cellShows(screen, 2, 1, 'D'));
    EXPECT_TRUE(cellShows(screen, 2, 2, 'E'));
}

// The wrap left pending by the fortieth character must be remembered from one call to the next. If
// it were not, the separate line end would lead to row 5.
TEST(PrintText, AFullRowAndALineEndPrintedApartStillAddOneRow)
{
    Screen screen;
    screen.locate(3, 1);
    for (int i = 0; i < 40; ++i) screen.printText("-", false);
    screen.printText("", true);
    EXPECT_EQ(cursorOf(screen), (Cursor{4, 1}));
}

// The instruction screen: 40-character lines stand on consecutive rows.
TEST(PrintText, InstructionLinesOfFortyCharactersStandOnConsecutiveRows)
{
    Screen screen;
    // A hex escape takes in all hex digits that follow it. A letter a to f directly after one
    // would need the literal to be split there.
    const std::string lines[] = {"Peliss\x84 sinun  on  kirjoitettava annetun",
                                 "valtion  p\x84\x84kaupunki, tai  valtio, jossa",
                                 "kaupunki sijaitsee.  Kaikki sanasta l\x94y-"};
    screen.locate(4, 1);
    for (const std::string& line : lines) {
        // The expected rows hold only for full lines, so a miscounted text stops the test here.
        ASSERT_EQ(line.size(), 40u);
        screen.printText(line);
    }
    EXPECT_EQ(cursorOf(screen), (Cursor{7, 1}));
    EXPECT_TRUE(cellShows(screen, 4, 7, 0x84));
    EXPECT_TRUE(cellShows(screen, 5, 40, 'a'));
    EXPECT_TRUE(cellShows(screen, 6, 38, 0x94));
}

TEST(Locate, AcceptsRowsOneToTwentyFourAndColumnsOneToForty)
{
    Screen screen;
    screen.locate(24, 40);
    EXPECT_EQ(cursorOf(screen), (Cursor{24, 40}));
    screen.locate(1, 1);
    EXPECT_EQ(cursorOf(screen), (Cursor{1, 1}));
    for (const auto& [row, column] : {std::pair{0, 1}, std::pair{25, 1}, std::pair{1, 0}, std::pair{1, 41},
                                     std::pair{-1, -1}, std::pair{100000, 5}}) {
        EXPECT_THROW(screen.locate(row, column), IllegalFunctionCall) << row << "," << column;
    }
    // A refused locate leaves the cursor where it was.
    EXPECT_EQ(cursorOf(screen), (Cursor{1, 1}));
}

// After forty characters the cursor already reports (2,1), so this locate seems to change nothing.
// It must still drop the pending wrap, and the line end then moves on to row 3 instead of being
// absorbed on row 2.
TEST(Locate, ForgetsAPendingWrap)
{
    Screen screen;
    screen.locate(1, 1);
    screen.printText(std::string(40, 'x'), false);
    screen.locate(2, 1);
    screen.printText("", true);
    EXPECT_EQ(cursorOf(screen), (Cursor{3, 1}));
}

// Scrolling is never needed by the game: rows 1..24 move up, row 24 comes in blank.
class Scrolling : public ::testing::Test {
protected:
    // Leaves the cursor at (24,2) with no line end printed, so no scrolling has happened when a
    // test body starts.
    void SetUp() override
    {
        screen.fillBox(0, 192, 319, 199, 1);  // row 25, which text never touches
        screen.locate(2, 5);
        screen.printText("Nalle", false);
        screen.locate(24, 1);
        screen.printText("H", false);
    }
    Screen screen;
};

TEST_F(Scrolling, ALineEndOnRowTwentyFourMovesTheTextUp)
{
    screen.printText("", true);
    EXPECT_EQ(cursorOf(screen), (Cursor{24, 1}));
    EXPECT_TRUE(cellShows(screen, 1, 5, 'N'));
    EXPECT_TRUE(cellShows(screen, 1, 9, 'e'));
    EXPECT_TRUE(cellShows(screen, 23, 1, 'H'));
    for (int column = 1; column <= 40; ++column) EXPECT_TRUE(cellShows(screen, 24, column, ' ')) << column;
    for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(screen.pixel(x, 195), 1);
}

// The full row and its line end count as one step. A second scroll would put the z row on 22 and
// push the word off row 1.
TEST_F(Scrolling, AFullLastRowWithALineEndScrollsOnce)
{
    screen.locate(24, 1);
    screen.printText(std::string(40, 'z'));
    EXPECT_EQ(cursorOf(screen), (Cursor{24, 1}));
    EXPECT_TRUE(cellShows(screen, 23, 40, 'z'));
    EXPECT_TRUE(cellShows(screen, 1, 5, 'N'));
    EXPECT_TRUE(cellShows(screen, 24, 1, ' '));
}

// From column 2, 39 characters fill row 24. The other 1961 make 49 full rows and one character
// over, which the line end lifts to row 23, column 1, below a full row 22.
TEST_F(Scrolling, LongTextKeepsScrollingAndStaysOnTheScreen)
{
    screen.printText(std::string(2000, 'q'));
    EXPECT_EQ(cursorOf(screen), (Cursor{24, 1}));
    EXPECT_TRUE(cellShows(screen, 22, 40, 'q'));
    EXPECT_TRUE(cellShows(screen, 23, 1, 'q'));
    EXPECT_TRUE(cellShows(screen, 23, 2, ' '));
    for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(screen.pixel(x, 195), 1);
}

}  // namespace
}  // namespace nalle
