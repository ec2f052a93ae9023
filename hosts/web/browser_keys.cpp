#include "browser_keys.h"

#include <array>
#include <cstdint>

#include "browser_shortcuts.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace nalle {

namespace {

struct NamedKey {
    std::string_view name;
    int code;
    bool extended;  // a scan code after a zero byte
};

constexpr std::array kNamedKeys{
    NamedKey{"Enter", 13, false},     NamedKey{"Escape", 27, false},   NamedKey{"Backspace", 8, false},
    NamedKey{"Tab", 9, false},        NamedKey{"ArrowUp", 72, true},   NamedKey{"ArrowDown", 80, true},
    NamedKey{"ArrowLeft", 75, true},  NamedKey{"ArrowRight", 77, true}, NamedKey{"Home", 71, true},
    NamedKey{"End", 79, true},        NamedKey{"PageUp", 73, true},    NamedKey{"PageDown", 81, true},
    NamedKey{"Insert", 82, true},     NamedKey{"Delete", 83, true},    NamedKey{"F1", 59, true},
    NamedKey{"F2", 60, true},         NamedKey{"F3", 61, true},        NamedKey{"F4", 62, true},
    NamedKey{"F7", 65, true},         NamedKey{"F8", 66, true},        NamedKey{"F9", 67, true},
    NamedKey{"F10", 68, true},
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
    for (const NamedKey& named : kNamedKeys) {
        if (named.name != key) continue;
        if (named.extended) return extendedKey(named.code);
        return KeyText(1, static_cast<char>(named.code));
    }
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
