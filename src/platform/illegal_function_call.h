#pragma once

#include <stdexcept>

namespace nalle {

// The one fatal error of the screen and sound services: an argument out of range.
class IllegalFunctionCall : public std::runtime_error {
public:
    IllegalFunctionCall() : std::runtime_error("Illegal function call") {}
};

// Thrown by a host to end the program from wherever the game is (a closed window,
// the end of a key script). The host's main catches it and exits with the code.
struct ProgramStop {
    int exitCode = 0;
};

}  // namespace nalle
