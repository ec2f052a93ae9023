#pragma once

#include <array>
#include <cstdint>

namespace nalle {

// 8x8 glyphs of code page 437, one byte per row, the leftmost pixel in the high bit.
using Glyph = std::array<std::uint8_t, 8>;
const std::array<Glyph, 256>& cp437Font();

}  // namespace nalle
