#include "window_commands.h"

namespace nalle {

WindowCommand windowCommandFor(SDL_Keycode key, Uint16 modifiers)
{
    bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (enter && (modifiers & KMOD_ALT)) return WindowCommand::ToggleFullscreen;
    if (key == SDLK_PRINTSCREEN) return WindowCommand::SaveScreenshot;
    return WindowCommand::None;
}

}  // namespace nalle
