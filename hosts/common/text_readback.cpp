/*
 * Reads the screen back as text by comparing pixels with the font. Each cell is packed into a
 * 64-bit number, looked up in a table built from the font's glyphs packed the same way, and the
 * code found is turned into Unicode. Cells that match no glyph get a marker, so each cell yields
 * one character.
 */
#include "text_readback.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "cp437.h"
#include "font.h"

namespace nalle {

namespace {

constexpr char32_t kUnknownCell = U'\u00A4';  // ¤
constexpr int kTextColour = 3;
constexpr int kCellSize = 8;

using GlyphBits = std::uint64_t;

// The first row ends up in the highest bits. cellBits must pack in the same order, or no lookup
// would match.
GlyphBits packGlyph(const Glyph& glyph)
{
    GlyphBits bits = 0;
    for (std::uint8_t row : glyph) bits = (bits << 8) | row;
    return bits;
}

bool printableAscii(int code) { return code >= 0x20 && code < 0x7F; }

// Glyph to code; where codes share a glyph, printable ASCII wins, else the lowest code.
const std::unordered_map<GlyphBits, std::uint8_t>& glyphCodes()
{
    // Built once, at the first lookup, and shared by later ones.
    static const auto codes = [] {
        std::unordered_map<GlyphBits, std::uint8_t> map;
        const auto& font = cp437Font();
        for (int code = 0; code < 256; ++code) {
            // Codes come in ascending order and try_emplace keeps the entry already there, so the
            // lowest wins by itself. Only a printable code may replace an unprintable one: were 7
            // and 65 alike, 65 would take over.
            auto [slot, inserted] = map.try_emplace(packGlyph(font[code]), static_cast<std::uint8_t>(code));
            if (!inserted && printableAscii(code) && !printableAscii(slot->second))
                slot->second = static_cast<std::uint8_t>(code);
        }
        return map;
    }();
    return codes;
}

// The cell's pixels as glyph bits, or nothing when a pixel is neither text nor background.
std::optional<GlyphBits> cellBits(const Screen& screen, int row, int column)
{
    GlyphBits bits = 0;
    for (int y = row * kCellSize; y < (row + 1) * kCellSize; ++y) {
        for (int x = column * kCellSize; x < (column + 1) * kCellSize; ++x) {
            int colour = screen.pixel(x, y);
            // A single pixel of another colour makes the whole cell unknown.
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
    // Several codes may look blank; this reads them all as a space without a lookup.
    if (*bits == 0) return U' ';
    const auto& codes = glyphCodes();
    auto found = codes.find(*bits);
    return found == codes.end() ? kUnknownCell : unicodeFromCp437(found->second);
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
