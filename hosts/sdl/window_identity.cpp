#include "window_identity.h"

#include <cstdlib>

#include "bear_icon.h"

#ifndef NALLE_APP_ID
#define NALLE_APP_ID "nalle"
#endif

namespace nalle {
namespace {

constexpr int kWindowIconSize = 64;  // what title bars and task switchers scale from

}  // namespace

void nameTheWindow()
{
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "nalle", 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", NALLE_APP_ID, 0);
    SDL_SetHint(SDL_HINT_APP_NAME, "nalle");
}

void setWindowIcon(SDL_Window* window)
{
    IconImage icon = bearIcon(kWindowIconSize);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.size, icon.size, 32,
                                                              icon.size * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;  // a window without its icon still plays
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace nalle
