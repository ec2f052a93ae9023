#pragma once

#include <string_view>

#include "screen.h"

namespace nalle {

// A turtle-graphics drawing string: moves U D L R E F G H with optional counts, M x,y,
// the prefixes B (move without drawing) and N (draw without moving), and the colour,
// scale, angle and paint commands; X (run another string) is refused. Draws from the
// screen's pen position in its drawing colour and leaves the pen at the last target.
// Throws IllegalFunctionCall on anything it cannot read; what was drawn before stays.
void drawCommands(Screen& screen, std::string_view commands);

}  // namespace nalle
