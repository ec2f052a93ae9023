#pragma once

#include <string>
#include <vector>

#include "screen.h"

namespace nalle {

// Writes an 8-bit RGB PNG. Returns an empty text, or what went wrong.
std::string writePng(const std::string& path, int width, int height, const std::vector<Rgb>& pixels);

}  // namespace nalle
