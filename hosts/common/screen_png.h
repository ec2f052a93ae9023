#pragma once

#include <string>

#include "screen.h"

namespace nalle {

// The screen as a PNG (8-bit RGB, 320x200) in the colours it shows now: colour 0 in the
// background colour, 1..3 in the palette's. Throws std::runtime_error if encoding fails.
std::string screenPng(const Screen& screen);

}  // namespace nalle
