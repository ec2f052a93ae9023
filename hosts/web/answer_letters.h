#pragma once

#include <string>

namespace nalle {

// The letters some answer of the built-in places holds, as the keys that type them (lower
// case, UTF-8, each once, in the order first met). The page's keyboard offers these in a
// round: any other letter can only be wrong.
std::string answerLetters();

}  // namespace nalle
