#pragma once

#include <bit>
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

// Sets count pixels from cells on to this colour, eight at a time; a run's last few are
// one more word that overlaps the one before it, so no run length needs a loop of its own.
// Shorter runs are two overlapping four-pixel words or up to three single pixels (a loop
// there would become a call to memset).
inline void setToColour(std::uint8_t* cells, int count, std::uint8_t colour)
{
    const std::uint64_t eight = 0x0101010101010101ULL * colour;
    if (count >= 8) {
        for (int i = 0; i + 8 < count; i += 8) std::memcpy(cells + i, &eight, sizeof eight);
        std::memcpy(cells + count - 8, &eight, sizeof eight);
    } else if (count >= 4) {
        const auto four = static_cast<std::uint32_t>(eight);
        std::memcpy(cells, &four, sizeof four);
        std::memcpy(cells + count - 4, &four, sizeof four);
    } else if (count > 0) {
        cells[0] = colour;
        cells[count / 2] = colour;
        cells[count - 1] = colour;
    }
}

// Pixels hold colour numbers 0..3, so in a word of eight pixels XORed with eight of one
// colour a byte is zero exactly where its two low bits are: one bit a matching pixel.
inline std::uint64_t matchesInWord(const std::uint8_t* cells, std::uint8_t colour)
{
    std::uint64_t word;
    std::memcpy(&word, cells, sizeof word);
    const std::uint64_t differ = word ^ (0x0101010101010101ULL * colour);
    return ~(differ | (differ >> 1)) & 0x0101010101010101ULL;
}

// The low `count` bytes of a word, count 0..8.
inline std::uint64_t lowBytes(int count)
{
    return count >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * count)) - 1;
}

// The first pixel of this colour in from..end-1, or end if there is none. `cells` is the
// start of the whole picture and `readable` its size: eight pixels are looked at a word,
// and the last few before `end` are one more word, masked, while it lies inside the
// picture (the rest of the word is the next row's), so a short stretch costs no loop.
inline int firstOfColour(const std::uint8_t* cells, int from, int end, int readable, std::uint8_t colour)
{
    int i = from;
    for (; i + 8 <= end; i += 8) {
        if (const std::uint64_t found = matchesInWord(cells + i, colour))
            return i + std::countr_zero(found) / 8;
    }
    if (i < end && i + 8 <= readable) {
        const std::uint64_t found = matchesInWord(cells + i, colour) & lowBytes(end - i);
        return found ? i + std::countr_zero(found) / 8 : end;
    }
    for (; i < end; ++i)
        if (cells[i] == colour) return i;
    return end;
}

// The last pixel of this colour in start..before-1, or start - 1 if there is none. One
// at a time: a fill's seed lies at or next to its run's left end nearly always.
inline int lastOfColour(const std::uint8_t* cells, int start, int before, std::uint8_t colour)
{
    int i = before - 1;
    while (i >= start && cells[i] != colour) --i;
    return i;
}

}  // namespace nalle
