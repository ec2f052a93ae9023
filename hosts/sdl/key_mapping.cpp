#include "key_mapping.h"

#include <array>

#include "text/cp437.h"
#include "text/utf8.h"

namespace nalle {
namespace {

// PC scan codes of an extended key: alone, with Shift, with Ctrl, with Alt (0: none).
struct ExtendedCodes {
    SDL_Keycode key;
    int plain, shift, ctrl, alt;
};

constexpr std::array kExtendedKeys{
    ExtendedCodes{SDLK_UP, 72, 72, 141, 0},      ExtendedCodes{SDLK_DOWN, 80, 80, 145, 0},
    ExtendedCodes{SDLK_LEFT, 75, 75, 115, 0},    ExtendedCodes{SDLK_RIGHT, 77, 77, 116, 0},
    ExtendedCodes{SDLK_HOME, 71, 71, 119, 0},    ExtendedCodes{SDLK_END, 79, 79, 117, 0},
    ExtendedCodes{SDLK_PAGEUP, 73, 73, 132, 0},  ExtendedCodes{SDLK_PAGEDOWN, 81, 81, 118, 0},
    ExtendedCodes{SDLK_INSERT, 82, 82, 146, 0},  ExtendedCodes{SDLK_DELETE, 83, 83, 147, 0},
    ExtendedCodes{SDLK_F1, 59, 84, 94, 104},     ExtendedCodes{SDLK_F2, 60, 85, 95, 105},
    ExtendedCodes{SDLK_F3, 61, 86, 96, 106},     ExtendedCodes{SDLK_F4, 62, 87, 97, 107},
    ExtendedCodes{SDLK_F5, 63, 88, 98, 108},     ExtendedCodes{SDLK_F6, 64, 89, 99, 109},
    ExtendedCodes{SDLK_F7, 65, 90, 100, 110},    ExtendedCodes{SDLK_F8, 66, 91, 101, 111},
    ExtendedCodes{SDLK_F9, 67, 92, 102, 112},    ExtendedCodes{SDLK_F10, 68, 93, 103, 113},
    ExtendedCodes{SDLK_F11, 133, 135, 137, 139}, ExtendedCodes{SDLK_F12, 134, 136, 138, 140},
};

// The keypad with NumLock off works as the cursor block; with NumLock on it types digits.
struct KeypadKey {
    SDL_Keycode key;
    SDL_Keycode cursorKey;
};

constexpr std::array kKeypadCursorKeys{
    KeypadKey{SDLK_KP_7, SDLK_HOME},    KeypadKey{SDLK_KP_8, SDLK_UP},
    KeypadKey{SDLK_KP_9, SDLK_PAGEUP},  KeypadKey{SDLK_KP_4, SDLK_LEFT},
    KeypadKey{SDLK_KP_6, SDLK_RIGHT},   KeypadKey{SDLK_KP_1, SDLK_END},
    KeypadKey{SDLK_KP_2, SDLK_DOWN},    KeypadKey{SDLK_KP_3, SDLK_PAGEDOWN},
    KeypadKey{SDLK_KP_0, SDLK_INSERT},  KeypadKey{SDLK_KP_PERIOD, SDLK_DELETE},
};

KeyText byteKey(int code) { return KeyText(1, static_cast<char>(code)); }

SDL_Keycode asCursorKey(SDL_Keycode key, Uint16 modifiers)
{
    if (modifiers & KMOD_NUM) return key;
    for (const KeypadKey& keypad : kKeypadCursorKeys)
        if (keypad.key == key) return keypad.cursorKey;
    return key;
}

std::optional<KeyText> extendedKeyFor(SDL_Keycode key, Uint16 modifiers)
{
    for (const ExtendedCodes& codes : kExtendedKeys) {
        if (codes.key != key) continue;
        int code = codes.plain;
        if (modifiers & KMOD_ALT)
            code = codes.alt;
        else if (modifiers & KMOD_CTRL)
            code = codes.ctrl;
        else if (modifiers & KMOD_SHIFT)
            code = codes.shift;
        if (code == 0) return std::nullopt;
        return extendedKey(code);
    }
    return std::nullopt;
}

std::optional<KeyText> controlKeyFor(SDL_Keycode key, Uint16 modifiers)
{
    bool ctrl = (modifiers & KMOD_CTRL) != 0;
    bool alt = (modifiers & KMOD_ALT) != 0;
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return byteKey(ctrl ? 10 : 13);
    case SDLK_ESCAPE: return byteKey(27);
    case SDLK_BACKSPACE: return byteKey(ctrl ? 127 : 8);
    case SDLK_TAB:
        if (modifiers & KMOD_SHIFT) return extendedKey(15);
        return byteKey(9);
    default: break;
    }
    // Ctrl+letter; Ctrl with Alt is AltGr on some keyboards and types a character instead.
    if (ctrl && !alt && key >= SDLK_a && key <= SDLK_z) return byteKey(key - SDLK_a + 1);
    return std::nullopt;
}

}  // namespace

std::optional<KeyText> keyFromKeyPress(SDL_Keycode key, Uint16 modifiers)
{
    if (auto control = controlKeyFor(key, modifiers)) return control;
    return extendedKeyFor(asCursorKey(key, modifiers), modifiers);
}

std::vector<KeyText> keysFromText(std::string_view utf8)
{
    std::vector<KeyText> keys;
    for (char32_t character : decodeUtf8(utf8)) {
        std::optional<std::uint8_t> code = cp437FromUnicode(character);
        // Code 0 would read as the start of an extended key.
        if (code && *code != 0) keys.push_back(byteKey(*code));
    }
    return keys;
}

}  // namespace nalle
