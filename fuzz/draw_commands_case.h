#pragma once

#include <cstdint>
#include <span>

namespace nalle::fuzzing {

// One input for the drawing-string interpreter:
//   bytes 0-1  pen x, bytes 2-3 pen y (16-bit, low byte first)
//   byte 4     drawing colour argument (0..255; above 3 draws as 3)
//   byte 5     bit 0 set: start on the world map instead of a blank screen
//   the rest   drawing strings, split at line feeds, drawn one after another on the
//              same screen, so scale and angle left by one string carry into the next.
// Every string must either draw or stop with IllegalFunctionCall; the screen must stay
// sane, and the same input must draw the same on a second screen.
void drawCommandsCase(std::span<const std::uint8_t> input);

}  // namespace nalle::fuzzing
