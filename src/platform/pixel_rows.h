#pragma once

#include <cstdint>
#include <cstring>

namespace nalle {

// Whether count pixels from cells on all have this colour; eight at a time.
inline bool allOfColour(const std::uint8_t* cells, int count, std::uint8_t colour)
{
    const std::uint64_t eight = 0x0101010101010101ULL * colour;
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, cells + i, sizeof word);
        if (word != eight) return false;
    }
    for (; i < count; ++i)
        if (cells[i] != colour) return false;
    return true;
}

}  // namespace nalle
