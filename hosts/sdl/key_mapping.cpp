/*
 * Turns SDL key presses and typed text into the bytes a PC keyboard would give. A press is tried
 * first as a control code and then as an extended key, where a keypad key counts as a cursor key
 * while NumLock is off; a press that fits neither gives nothing. Typed text takes a path of its
 * own, from UTF-8 through Unicode to code page 437. No state is kept between calls, so presses and
 * text may come in any order.
 */
#include "key_mapping.h"

#include <array>

#include "pc_keys.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace nalle {
namespace {

// SDL's keys for the PC's extended keys (pc_keys.h holds their scan codes).
struct ExtendedKey {
    SDL_Keycode key;
    PcKey pcKey;
};

constexpr std::array kExtendedKeys{
    ExtendedKey{SDLK_UP, PcKey::Up},         ExtendedKey{SDLK_DOWN, PcKey::Down},
    ExtendedKey{SDLK_LEFT, PcKey::Left},     ExtendedKey{SDLK_RIGHT, PcKey::Right},
    ExtendedKey{SDLK_HOME, PcKey::Home},     ExtendedKey{SDLK_END, PcKey::End},
    ExtendedKey{SDLK_PAGEUP, PcKey::PageUp}, ExtendedKey{SDLK_PAGEDOWN, PcKey::PageDown},
    ExtendedKey{SDLK_INSERT, PcKey::Insert}, ExtendedKey{SDLK_DELETE, PcKey::Delete},
    ExtendedKey{SDLK_F1, PcKey::F1},         ExtendedKey{SDLK_F2, PcKey::F2},
    ExtendedKey{SDLK_F3, PcKey::F3},         ExtendedKey{SDLK_F4, PcKey::F4},
    ExtendedKey{SDLK_F5, PcKey::F5},         ExtendedKey{SDLK_F6, PcKey::F6},
    ExtendedKey{SDLK_F7, PcKey::F7},         ExtendedKey{SDLK_F8, PcKey::F8},
    ExtendedKey{SDLK_F9, PcKey::F9},         ExtendedKey{SDLK_F10, PcKey::F10},
    ExtendedKey{SDLK_F11, PcKey::F11},       ExtendedKey{SDLK_F12, PcKey::F12},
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

// A key of one byte; codes above 127 keep their bits in the cast, even where char is signed.
KeyText byteKey(int code) { return KeyText(1, static_cast<char>(code)); }

SDL_Keycode asCursorKey(SDL_Keycode key, Uint16 modifiers)
{
    // With NumLock on the key stays a keypad key, which kExtendedKeys does not hold, so the press
    // gives nothing and the digit is left to text input.
    if (modifiers & KMOD_NUM) return key;
    for (const KeypadKey& keypad : kKeypadCursorKeys)
        if (keypad.key == key) return keypad.cursorKey;
    return key;
}

std::optional<KeyText> extendedKeyFor(SDL_Keycode key, Uint16 modifiers)
{
    for (const ExtendedKey& extended : kExtendedKeys) {
        if (extended.key != key) continue;
        const PcKeyScanCodes& codes = scanCodesOf(extended.pcKey);
        int code = codes.plain;
        // Only one modifier counts: Alt before Ctrl, Ctrl before Shift. Ctrl+Shift+F1 gives the
        // code of Ctrl+F1.
        if (modifiers & KMOD_ALT)
            code = codes.alt;
        else if (modifiers & KMOD_CTRL)
            code = codes.ctrl;
        else if (modifiers & KMOD_SHIFT)
            code = codes.shift;
        // A code of 0 in the table marks a combination that gives no key.
        if (code == 0) return std::nullopt;
        return extendedKey(code);
    }
    return std::nullopt;
}

// Ctrl+letter gives the letter's place in the alphabet: for Ctrl+C, 99 - 97 + 1 = 3. The keys in
// the switch are matched first and ignore Alt.
std::optional<KeyText> controlKeyFor(SDL_Keycode key, Uint16 modifiers)
{
    bool ctrl = (modifiers & KMOD_CTRL) != 0;
    bool alt = (modifiers & KMOD_ALT) != 0;
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return byteKey(ctrl ? kCtrlEnterCode : kEnterCode);
    case SDLK_ESCAPE: return byteKey(kEscapeCode);
    case SDLK_BACKSPACE: return byteKey(ctrl ? kCtrlBackspaceCode : kBackspaceCode);
    case SDLK_TAB:
        if (modifiers & KMOD_SHIFT) return extendedKey(kShiftTabScanCode);
        return byteKey(kTabCode);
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
    // One character gives at most one key, however many bytes it took: ä comes as C3 A4, decodes
    // to U+00E4 and becomes the single byte 0x84.
    for (char32_t character : decodeUtf8(utf8)) {
        std::optional<std::uint8_t> code = cp437FromUnicode(character);
        // Code 0 would read as the start of an extended key.
        if (code && *code != 0) keys.push_back(byteKey(*code));
    }
    return keys;
}

}  // namespace nalle
