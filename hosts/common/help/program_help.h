#pragma once

#include <string>

namespace nalle {

// What the game is and the keys it plays with, in Finnish and then in English: the part
// of --help shared by the window and the headless runner.
std::string gameDescription();
std::string gameKeys();

// All of `nalle --headless --help`.
std::string headlessUsage();

}  // namespace nalle
