#pragma once

#include <SDL.h>

namespace nalle {

// Whether a window manager looks after the window. Only an X server can run without one:
// there nobody answers SDL's fullscreen request, the window keeps its size while SDL
// draws for the whole screen, and the window must size itself.
bool hasWindowManager(SDL_Window* window);

}  // namespace nalle
