#pragma once

#include "screen.h"

namespace nalle {

// The world map in colour 3 with its filled land masses, and the separator at x = 210.
void drawMap(Screen& screen);

}  // namespace nalle
