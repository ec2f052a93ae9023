#pragma once

#include <string>

namespace nalle {

// Why the window program cannot go on, where the player sees it: the one line on stderr
// ("nalle: " and the line) that every nalle program gives. On Windows, a program started
// from the desktop or a shortcut has no stderr; there the same line is shown in a message
// box titled Nalle, and the program ends when it is closed.
void sayFailure(const std::string& line);

}  // namespace nalle
