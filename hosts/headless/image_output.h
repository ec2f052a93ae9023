#pragma once

#include <string>

#include "screen.h"

namespace nalle {

// Binary PGM (P5, 320x200, maxval 3): one byte per pixel, its colour number.
std::string pgmImage(const Screen& screen);

}  // namespace nalle
