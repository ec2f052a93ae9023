#pragma once

#include <SDL.h>

namespace nalle {

// The names desktops match the window with its menu entry by: the X11 window class
// "nalle" (the entry's StartupWMClass) and, on Wayland, the application id that names the
// entry's file. A name the player set in SDL's variables wins. Call before SDL_Init.
void nameTheWindow();

// The bear with its balloon, the picture of the menu entry's icon, as the window's icon.
void setWindowIcon(SDL_Window* window);

}  // namespace nalle
