#pragma once

#include <SDL.h>

namespace nalle {

// Keys the window keeps for itself; the game never sees them.
enum class WindowCommand { None, ToggleFullscreen, SaveScreenshot };

WindowCommand windowCommandFor(SDL_Keycode key, Uint16 modifiers);

}  // namespace nalle
