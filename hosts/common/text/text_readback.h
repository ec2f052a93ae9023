#pragma once

#include <string>

#include "screen.h"

namespace nalle {

// The screen read back as text: 25 lines of 40 characters in UTF-8, each ending "\n".
// A cell that is exactly a glyph of the font (colour 3 on colour 0) shows its character,
// an all-background cell a blank, any other cell "¤".
std::string screenText(const Screen& screen);

}  // namespace nalle
