#include "text/text_readback.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>

#include "text/cp437.h"
#include "font.h"

namespace nalle {

namespace {

constexpr char32_t kUnknownCell = U'\u00A4';  // ¤
constexpr int kTextColour = 3;
constexpr int kCellSize = 8;

using GlyphBits = std::uint64_t;

GlyphBits packGlyph(const Glyph& glyph)
{
    GlyphBits bits = 0;
    for (std::uint8_t row : glyph) bits = (bits << 8) | row;
    return bits;
}

bool printableAscii(int code) { return code >= 0x20 && code < 0x7F; }

struct GlyphCode {
    GlyphBits bits;
    std::uint8_t code;
};

// Every code's glyph, sorted by glyph; where codes share a glyph, the one to read comes first:
// printable ASCII, else the lowest code. (A sorted table, not a hash map: the same lookups
// with far less code in the web page.)
const std::array<GlyphCode, 256>& glyphCodes()
{
    static const auto codes = [] {
        std::array<GlyphCode, 256> table{};
        const auto& font = cp437Font();
        for (int code = 0; code < 256; ++code)
            table[code] = {packGlyph(font[code]), static_cast<std::uint8_t>(code)};
        std::sort(table.begin(), table.end(), [](const GlyphCode& a, const GlyphCode& b) {
            return std::make_tuple(a.bits, !printableAscii(a.code), a.code) <
                   std::make_tuple(b.bits, !printableAscii(b.code), b.code);
        });
        return table;
    }();
    return codes;
}

// The cell's pixels as glyph bits, or nothing when a pixel is neither text nor background.
std::optional<GlyphBits> cellBits(const Screen& screen, int row, int column)
{
    GlyphBits bits = 0;
    // Straight from the screen's rows: every cell is on the screen.
    const std::uint8_t* line = &screen.pixels()[static_cast<std::size_t>(row * kCellSize) * kScreenWidth];
    for (int y = 0; y < kCellSize; ++y, line += kScreenWidth) {
        for (int x = column * kCellSize; x < (column + 1) * kCellSize; ++x) {
            const int colour = line[x];
            if (colour != 0 && colour != kTextColour) return std::nullopt;
            bits = (bits << 1) | (colour == kTextColour ? 1 : 0);
        }
    }
    return bits;
}

char32_t cellCharacter(const Screen& screen, int row, int column)
{
    std::optional<GlyphBits> bits = cellBits(screen, row, column);
    if (!bits) return kUnknownCell;
    if (*bits == 0) return U' ';
    const auto& codes = glyphCodes();
    auto found = std::lower_bound(codes.begin(), codes.end(), *bits,
                                  [](const GlyphCode& entry, GlyphBits wanted) { return entry.bits < wanted; });
    return found == codes.end() || found->bits != *bits ? kUnknownCell : unicodeFromCp437(found->code);
}

}  // namespace

std::string screenText(const Screen& screen)
{
    std::string text;
    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < kTextColumns; ++column) appendUtf8(text, cellCharacter(screen, row, column));
        text += '\n';
    }
    return text;
}

}  // namespace nalle
