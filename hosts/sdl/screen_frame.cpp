/*
 * Turns the screen's colour numbers into the colours shown, through a table of four built afresh
 * in each call, so a change of palette shows in the next frame made. One function gives RGB
 * triples, the other packed words.
 */
#include "screen_frame.h"

#include <array>

namespace nalle {
namespace {

std::array<Rgb, 4> currentColours(const Screen& screen)
{
    return {screen.displayColour(0), screen.displayColour(1), screen.displayColour(2),
            screen.displayColour(3)};
}

std::uint32_t argb(Rgb colour)
{
    return 0xFF000000u | (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) |
           std::uint32_t{colour.b};
}

}  // namespace

std::vector<Rgb> shownColours(const Screen& screen)
{
    std::array<Rgb, 4> colours = currentColours(screen);
    std::vector<Rgb> out;
    out.reserve(screen.pixels().size());
    // The mask keeps the index inside the table of four: a 5 would read entry 1.
    for (std::uint8_t number : screen.pixels()) out.push_back(colours[number & 3]);
    return out;
}

void shownArgb(const Screen& screen, std::vector<std::uint32_t>& out)
{
    std::array<Rgb, 4> colours = currentColours(screen);
    std::array<std::uint32_t, 4> words{argb(colours[0]), argb(colours[1]), argb(colours[2]),
                                       argb(colours[3])};
    // A caller that passes the same vector for each frame reuses its memory, and the old contents
    // are overwritten.
    out.resize(screen.pixels().size());
    std::size_t i = 0;
    for (std::uint8_t number : screen.pixels()) out[i++] = words[number & 3];
}

}  // namespace nalle
