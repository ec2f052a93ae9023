#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "key_queue.h"

namespace nalle {

// The key text of a key press that types no character, as a PC keyboard gives it:
// Enter, Esc, Backspace, Tab and Ctrl+letter as control codes, cursor, editing and
// function keys as a zero byte and the PC scan code. Nothing for keys that type text
// (those come from text input) or that the PC has no code for.
std::optional<KeyText> keyFromKeyPress(SDL_Keycode key, Uint16 modifiers);

// The keys that typed text gives: one code page 437 byte for each character the code
// page has; characters it lacks are no key.
std::vector<KeyText> keysFromText(std::string_view utf8);

}  // namespace nalle
