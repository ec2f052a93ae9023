#pragma once

#include <SDL.h>

#include <string>

namespace nalle {

// The names desktops match the window with its menu entry by: the X11 window class
// "nalle" (the entry's StartupWMClass) and, on Wayland, the application id that names the
// entry's file. A name the player set in SDL's variables wins. Call before SDL_Init.
void nameTheWindow();

// The bear with its balloon, the picture of the menu entry's icon, as the window's icon.
void setWindowIcon(SDL_Window* window);

// Sets the window's title, in UTF-8. On X SDL converts titles through the C library's
// locale, which a program that never sets one has as "C": every letter past ASCII would be
// lost. The title is written as X window managers read it: UTF-8 in _NET_WM_NAME, Latin-1
// in WM_NAME.
void setWindowTitle(SDL_Window* window, const std::string& title);

// WM_NAME's Latin-1 for a UTF-8 title: a dash for the dashes, "?" for what Latin-1 lacks.
std::string latin1Title(const std::string& title);

}  // namespace nalle
