#pragma once

#include <string_view>

#include "browser_keys.h"

namespace nalle {

// The browser's own keys, which the page leaves to it and the game never reads: reload
// (F5, Ctrl+R), tabs and windows opened, closed and switched (Ctrl+T, Ctrl+W, Ctrl+N,
// Ctrl+Tab, Ctrl+PageUp/PageDown, Ctrl+F4, Alt+F4), the address bar (Ctrl+L, Alt+D, F6),
// fullscreen (F11) and the developer tools (F12, Ctrl+Shift+I/J/C). key is a keydown's
// `key` value.
bool isBrowserShortcut(std::string_view key, KeyModifiers modifiers);

}  // namespace nalle
