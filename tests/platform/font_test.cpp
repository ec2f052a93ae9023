// The code page 437 font table.
#include <set>

#include <gtest/gtest.h>

#include "font.h"

namespace nalle {
namespace {

const Glyph kBlank{};

TEST(Font, BlanksOnlyCodesZeroSpaceAndTwoFiftyFive)
{
    const auto& font = cp437Font();
    for (int code = 0; code < 256; ++code) {
        const bool blank = code == 0 || code == 32 || code == 255;
        EXPECT_EQ(font[static_cast<std::size_t>(code)] == kBlank, blank) << "code " << code;
    }
}

// A look-alike glyph standing in for a character shows up as a twin.
TEST(Font, GivesEveryVisibleCharacterAGlyphOfItsOwn)
{
    const auto& font = cp437Font();
    std::set<Glyph> seen;
    for (int code = 1; code < 255; ++code) {
        if (code == 32) continue;
        EXPECT_TRUE(seen.insert(font[static_cast<std::size_t>(code)]).second) << "code " << code << " repeats a glyph";
    }
}

TEST(Font, FinnishUmlautsAreThePlainLettersWithDots)
{
    const auto& font = cp437Font();
    for (const auto& [umlaut, plain] : {std::pair{0x84, 'a'}, std::pair{0x94, 'o'}}) {
        const Glyph& u = font[static_cast<std::size_t>(umlaut)];
        const Glyph& p = font[static_cast<std::size_t>(plain)];
        EXPECT_NE(u[0], 0) << plain;  // the dots
        EXPECT_EQ(p[0], 0) << plain;
        for (std::size_t row = 2; row < 8; ++row) EXPECT_EQ(u[row], p[row]) << plain << " row " << row;
    }
    for (const int capital : {0x8E, 0x99}) EXPECT_NE(font[static_cast<std::size_t>(capital)][0], 0);
}

struct LineGlyph {
    int code;
    std::uint8_t everyRow;  // columns lit in every row (vertical strokes)
    std::set<std::size_t> fullRows;  // rows lit right across (horizontal strokes)
};

void PrintTo(const LineGlyph& g, std::ostream* os)
{
    *os << "code " << g.code;
}

class BoxLines : public ::testing::TestWithParam<LineGlyph> {};

// Box lines join up across cells: single strokes in columns 3-4 and row 4, double ones
// in columns 2-3 and 5-6 and rows 2 and 4.
TEST_P(BoxLines, RunFromEdgeToEdgeWhereTheyShould)
{
    const LineGlyph& g = GetParam();
    const Glyph& glyph = cp437Font()[static_cast<std::size_t>(g.code)];
    for (std::size_t row = 0; row < 8; ++row) {
        EXPECT_EQ(glyph[row] & g.everyRow, g.everyRow) << "code " << g.code << " row " << row;
        EXPECT_EQ(glyph[row] == 0xFF, g.fullRows.count(row) == 1) << "code " << g.code << " row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxLines,
                         ::testing::Values(LineGlyph{0xB3, 0x18, {}},        // │
                                           LineGlyph{0xBA, 0x36, {}},        // ║
                                           LineGlyph{0xC4, 0x00, {4}},       // ─
                                           LineGlyph{0xCD, 0x00, {2, 4}},    // ═
                                           LineGlyph{0xC5, 0x18, {4}},       // ┼
                                           LineGlyph{0xD8, 0x18, {2, 4}},    // ╪
                                           LineGlyph{0xD7, 0x36, {4}},       // ╫
                                           LineGlyph{0xDB, 0xFF, {0, 1, 2, 3, 4, 5, 6, 7}}));  // █

TEST(Font, TrianglesArePointersNotArrows)
{
    const auto& font = cp437Font();
    EXPECT_EQ(font[30][4], 0xFF);  // ▲ is widest near its foot
    EXPECT_EQ(font[31][1], 0xFF);  // ▼ near its top
    EXPECT_NE(font[30], font[24]);
    EXPECT_NE(font[31], font[25]);
}

}  // namespace
}  // namespace nalle
