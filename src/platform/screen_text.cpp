#include <algorithm>
#include <bit>
#include <cstring>

#include "font.h"
#include "illegal_function_call.h"
#include "screen.h"

namespace nalle {

namespace {

constexpr int kCell = 8;
constexpr int kLastTextRow = 24;  // rows 1..24 scroll; row 25 is never written by text
constexpr int kTextColour = 3;

// A glyph row as its eight pixel bytes in one word, the leftmost pixel first in memory:
// each byte picks its own bit of the row, then any byte not zero becomes the text colour.
std::uint64_t glyphRowPixels(std::uint8_t bits)
{
    static_assert(std::endian::native == std::endian::little, "pixel bytes are laid out low byte first");
    const std::uint64_t picked = (bits * 0x0101010101010101ULL) & 0x0102040810204080ULL;
    const std::uint64_t set = ((picked + 0x7F7F7F7F7F7F7F7FULL) | picked) & 0x8080808080808080ULL;
    return (set >> 7) * kTextColour;
}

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
        const std::uint64_t pixels = glyphRowPixels(glyph[static_cast<std::size_t>(y)]);
        std::uint64_t old;
        std::memcpy(&old, cells, sizeof old);
        changed |= old != pixels;
        std::memcpy(cells, &pixels, sizeof pixels);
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
