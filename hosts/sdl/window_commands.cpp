#include "window_commands.h"

namespace nalle {

WindowCommand windowCommandFor(SDL_Keycode key, Uint16 modifiers)
{
    bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (enter && (modifiers & KMOD_ALT)) return WindowCommand::ToggleFullscreen;
    if (key == SDLK_PRINTSCREEN) return WindowCommand::SaveScreenshot;
    // Most desktops take PrintScreen for themselves; F12 alone is the game's own shot key.
    // With Shift, Ctrl or Alt it stays the PC's extended key.
    if (key == SDLK_F12 && !(modifiers & (KMOD_SHIFT | KMOD_CTRL | KMOD_ALT | KMOD_GUI)))
        return WindowCommand::SaveScreenshot;
    return WindowCommand::None;
}

}  // namespace nalle
