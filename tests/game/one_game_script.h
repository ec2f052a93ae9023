#pragma once

#include <vector>

#include "key_queue.h"

namespace nalle::testing {

// The keys of one game in mode V played to its end prompt by reading the screen: every
// word typed right (won) or seven digits in the first round (lost).
std::vector<KeyText> scriptOfOneGame(bool win);

}  // namespace nalle::testing
