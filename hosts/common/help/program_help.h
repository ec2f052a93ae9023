#pragma once

#include <cstddef>
#include <string>

namespace nalle {

// What the game is and the keys it plays with, in Finnish and then in English: the part
// of --help shared by the window and the headless runner.
std::string gameDescription();
std::string gameKeys();

// The names a set of places is chosen by, and what each asks, indented to follow an
// option's name: the part of --help shared by --paikat and --places.
std::string placesChoices(std::size_t indent);

// All of `nalle --headless --help`.
std::string headlessUsage();

}  // namespace nalle
