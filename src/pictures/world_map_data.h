#pragma once

#include <array>
#include <string_view>

#include "screen.h"

namespace nalle {

// The coastlines as drawing strings, drawn in this order; each continues where the one
// before it left the pen unless it begins with a move of its own.
extern const std::array<std::string_view, 32> kMapStrings;

// Where the land masses are painted, in this order, after all coastlines are drawn.
extern const std::array<Point, 10> kMapFillSeeds;

// The separator between the map and the picture panel.
inline constexpr Point kSeparatorTop{210, 1};
inline constexpr std::string_view kSeparatorCommands = "D199";

}  // namespace nalle
