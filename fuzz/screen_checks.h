#pragma once

#include <string_view>

#include "screen.h"

namespace nalle::fuzzing {

// The screen's state is one the game could go on from: every pixel a colour number 0..3,
// a drawing colour 0..3, a drawing scale 1..255 and the text cursor inside its grid.
// Throws CaseFailure naming what is wrong and after what.
void requireSaneScreen(const Screen& screen, std::string_view after);

// Two screens that were given the same calls hold the same pixels and state.
void requireSameScreens(const Screen& a, const Screen& b, std::string_view after);

}  // namespace nalle::fuzzing
