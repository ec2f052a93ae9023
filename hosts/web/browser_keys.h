#pragma once

#include <optional>
#include <string_view>

#include "key_queue.h"

namespace nalle {

// The modifier keys held with a browser key press.
struct KeyModifiers {
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    bool shift = false;
};

// The key text the game reads for a browser keydown, given its `key` value (UTF-8):
// typed characters as code page 437, Enter/Esc/Backspace/Tab as their control codes,
// Ctrl+letter as 1..26, cursor and function keys as a zero byte and the PC scan code.
// Nothing for keys the game never sees (modifiers alone, dead keys, Meta shortcuts, the
// browser's own keys such as F5 and Ctrl+R, characters code page 437 lacks); the page
// leaves those to the browser.
std::optional<KeyText> keyTextFromBrowser(std::string_view key, KeyModifiers modifiers);

}  // namespace nalle
