#pragma once

#include <cstdint>
#include <vector>

namespace nalle {

// The game's bear with its red balloon, as drawn on the title screen, cut out of the
// screen on a transparent ground and scaled into a square of any size in the proportions
// a 4:3 display shows it (screen pixels 1.2 times as tall as wide).
struct IconImage {
    int size = 0;
    std::vector<std::uint8_t> rgba;  // size x size pixels, rows from the top, 8-bit RGBA
};

IconImage bearIcon(int size);

// The sizes the program ships, smallest first.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 192, 256, 512};

}  // namespace nalle
