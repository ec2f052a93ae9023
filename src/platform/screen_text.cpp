#include <algorithm>
#include <array>
#include <cstring>

#include "font.h"
#include "illegal_function_call.h"
#include "screen.h"

namespace nalle {

namespace {

constexpr int kCell = 8;
constexpr int kLastTextRow = 24;  // rows 1..24 scroll; row 25 is never written by text
constexpr int kTextColour = 3;

// A glyph row as eight pixels: colour 3 where the bit is set, else 0, leftmost first.
constexpr std::array<std::array<std::uint8_t, kCell>, 256> kGlyphRows = [] {
    std::array<std::array<std::uint8_t, kCell>, 256> rows{};
    for (int bits = 0; bits < 256; ++bits)
        for (int x = 0; x < kCell; ++x)
            rows[static_cast<std::size_t>(bits)][static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(((bits >> (kCell - 1 - x)) & 1) * kTextColour);
    return rows;
}();

}  // namespace

void Screen::locate(int row, int column)
{
    if (row < 1 || row > kLastTextRow || column < 1 || column > kTextColumns) throw IllegalFunctionCall();
    cursorRow_ = row;
    cursorColumn_ = column;
    wrapPending_ = false;
}

// Every byte is a glyph, ENTER included; only lineEnd ends a line.
void Screen::printText(std::string_view text, bool lineEnd)
{
    for (const char character : text) {
        drawCharacter(cursorRow_, cursorColumn_, static_cast<std::uint8_t>(character));
        if (cursorColumn_ < kTextColumns) {
            ++cursorColumn_;
            wrapPending_ = false;
        } else {
            newLine();
            wrapPending_ = true;  // a line end right after this adds no further row
        }
    }
    if (!lineEnd) return;
    if (wrapPending_) {
        wrapPending_ = false;
    } else {
        newLine();
    }
}


// The whole cell is written: glyph pixels in the text colour, the rest in colour 0.
// A cell always lies on the screen, so its rows are written whole.
void Screen::drawCharacter(int row, int column, std::uint8_t code)
{
    const Glyph& glyph = cp437Font()[code];
    const int left = (column - 1) * kCell;
    const int top = (row - 1) * kCell;
    bool changed = false;
    for (int y = 0; y < kCell; ++y) {
        std::uint8_t* cells = pixels_.data() + indexOf(left, top + y);
        const auto& pixels = kGlyphRows[glyph[static_cast<std::size_t>(y)]];
        changed |= std::memcmp(cells, pixels.data(), kCell) != 0;
        std::memcpy(cells, pixels.data(), kCell);
    }
    if (changed) ++version_;
}

void Screen::newLine()
{
    cursorColumn_ = 1;
    if (cursorRow_ < kLastTextRow) {
        ++cursorRow_;
    } else {
        scrollTextUp();
    }
}

// Text rows 1..24 move up one row; row 24 comes in blank; row 25 stays as it is.
void Screen::scrollTextUp()
{
    const auto rowStart = [this](int pixelRow) {
        return pixels_.begin() + static_cast<std::ptrdiff_t>(pixelRow) * kScreenWidth;
    };
    const int bottom = kLastTextRow * kCell;
    std::copy(rowStart(kCell), rowStart(bottom), rowStart(0));
    std::fill(rowStart(bottom - kCell), rowStart(bottom), std::uint8_t{0});
    ++version_;
}

}  // namespace nalle
