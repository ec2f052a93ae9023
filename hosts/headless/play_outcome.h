#pragma once

#include <functional>

namespace nalle {

// Runs a play to its end and gives the program's exit code: 0 when it returns, the code of a
// ProgramStop, or 1 after printing "Illegal function call" on stderr.
int playOutcome(const std::function<void()>& play);

}  // namespace nalle
