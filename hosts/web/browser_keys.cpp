#include "browser_keys.h"

#include <array>
#include <cstdint>

#include "browser_shortcuts.h"
#include "pc_keys.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace nalle {

namespace {

// The browser's names of the PC's control keys and extended keys (pc_keys.h).
struct ControlKey {
    std::string_view name;
    int code;
};

constexpr std::array kControlKeys{
    ControlKey{"Enter", kEnterCode}, ControlKey{"Escape", kEscapeCode},
    ControlKey{"Backspace", kBackspaceCode}, ControlKey{"Tab", kTabCode},
};

struct ExtendedKey {
    std::string_view name;
    PcKey pcKey;
};

constexpr std::array kExtendedKeys{
    ExtendedKey{"ArrowUp", PcKey::Up},     ExtendedKey{"ArrowDown", PcKey::Down},
    ExtendedKey{"ArrowLeft", PcKey::Left}, ExtendedKey{"ArrowRight", PcKey::Right},
    ExtendedKey{"Home", PcKey::Home},      ExtendedKey{"End", PcKey::End},
    ExtendedKey{"PageUp", PcKey::PageUp},  ExtendedKey{"PageDown", PcKey::PageDown},
    ExtendedKey{"Insert", PcKey::Insert},  ExtendedKey{"Delete", PcKey::Delete},
    ExtendedKey{"F1", PcKey::F1},          ExtendedKey{"F2", PcKey::F2},
    ExtendedKey{"F3", PcKey::F3},          ExtendedKey{"F4", PcKey::F4},
    ExtendedKey{"F7", PcKey::F7},          ExtendedKey{"F8", PcKey::F8},
    ExtendedKey{"F9", PcKey::F9},          ExtendedKey{"F10", PcKey::F10},
    // F5, F6, F11 and F12 are the browser's (browser_shortcuts.h).
};

// The one Unicode character a UTF-8 text holds, or nothing when it holds more or less.
std::optional<char32_t> singleCharacter(std::string_view text)
{
    std::optional<Utf8Character> character = frontUtf8Character(text);
    if (!character || character->length != text.size()) return std::nullopt;
    return character->code;
}

bool isLatinLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

}  // namespace

std::optional<KeyText> keyTextFromBrowser(std::string_view key, KeyModifiers modifiers)
{
    if (modifiers.meta || isBrowserShortcut(key, modifiers)) return std::nullopt;
    for (const ControlKey& control : kControlKeys)
        if (control.name == key) return KeyText(1, static_cast<char>(control.code));
    for (const ExtendedKey& extended : kExtendedKeys)
        if (extended.name == key) return extendedKey(scanCodesOf(extended.pcKey).plain);
    std::optional<char32_t> character = singleCharacter(key);
    if (!character || *character < U' ') return std::nullopt;
    // AltGr arrives as Ctrl+Alt and types characters of its own; plain Ctrl+letter is a control code.
    if (modifiers.ctrl && !modifiers.alt) {
        if (!isLatinLetter(*character)) return std::nullopt;
        return KeyText(1, static_cast<char>((*character | 0x20) - U'a' + 1));
    }
    std::optional<std::uint8_t> code = cp437FromUnicode(*character);
    if (!code) return std::nullopt;
    return KeyText(1, static_cast<char>(*code));
}

}  // namespace nalle
