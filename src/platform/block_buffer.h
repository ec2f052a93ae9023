#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace nalle {

// A caller-owned store for saveBlock/putBlock: 501 four-byte elements, like the game's arrays.
// Layout: 16-bit width in bits (pixels x 2), 16-bit height, then the rows top to bottom,
// four pixels per byte, leftmost pixel in the two high bits, each row padded to a byte.
struct BlockBuffer {
    static constexpr std::size_t kBytes = 501 * 4;
    std::array<std::uint8_t, kBytes> bytes{};

    void clear() { bytes.fill(0); }
};

// Bytes a block of this size needs: 4 + ceil(2 * width / 8) * height.
constexpr std::size_t blockBytesNeeded(int width, int height)
{
    return 4 + static_cast<std::size_t>((2 * width + 7) / 8) * static_cast<std::size_t>(height);
}

}  // namespace nalle
