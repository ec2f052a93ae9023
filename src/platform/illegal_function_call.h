#pragma once

#include <stdexcept>

namespace nalle {

// The one fatal error of the screen and sound services: an argument out of range.
class IllegalFunctionCall : public std::runtime_error {
public:
    IllegalFunctionCall() : std::runtime_error("Illegal function call") {}
};

}  // namespace nalle
