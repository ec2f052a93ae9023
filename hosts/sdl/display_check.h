#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nalle {

// Why SDL's video driver cannot show the player a window, or nothing when it can.
// Without a display SDL falls back to drivers that draw nowhere ("offscreen", "dummy");
// those are refused unless SDL_VIDEODRIVER names them on purpose.
// display is $DISPLAY (null when unset), named in the answer.
std::optional<std::string> displayProblem(std::string_view driver, const char* requestedDrivers,
                                          const char* display);

}  // namespace nalle
