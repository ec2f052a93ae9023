#pragma once

#include <cstdint>

#include "screen.h"

namespace nalle {

// A point as the screen keeps it: two 16-bit signed coordinates, wrapped like the type.
inline Point screenPoint(int x, int y)
{
    return Point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

}  // namespace nalle
