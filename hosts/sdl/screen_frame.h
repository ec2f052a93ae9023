#pragma once

#include <cstdint>
#include <vector>

#include "screen.h"

namespace nalle {

// The screen as it shows now: every pixel's colour number through the current
// background and palette, row by row from the top left.
std::vector<Rgb> shownColours(const Screen& screen);

// The same as 0xAARRGGBB words with full alpha, for a texture.
void shownArgb(const Screen& screen, std::vector<std::uint32_t>& out);

}  // namespace nalle
