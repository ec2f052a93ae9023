#include "browser_shortcuts.h"

#include <array>

namespace nalle {

namespace {

// Keys that are the browser's with any modifiers held.
constexpr std::array<std::string_view, 4> kBrowserKeys{"F5", "F6", "F11", "F12"};

// Ctrl+letter shortcuts, Shift held or not: reload, new tab, reopen or close a tab, new
// window, address bar.
constexpr std::string_view kCtrlLetters = "rtwnl";
// Ctrl+Shift+letter: the developer tools and their console and element picker.
constexpr std::string_view kCtrlShiftLetters = "ijc";

// Ctrl+key: switching tabs, closing one.
constexpr std::array<std::string_view, 4> kCtrlKeys{"Tab", "PageUp", "PageDown", "F4"};

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool contains(auto keys, std::string_view key)
{
    for (std::string_view k : keys)
        if (k == key) return true;
    return false;
}

}  // namespace

bool isBrowserShortcut(std::string_view key, KeyModifiers modifiers)
{
    if (contains(kBrowserKeys, key)) return true;
    // Ctrl with Alt is AltGr on many keyboards: it types characters, not shortcuts.
    bool ctrl = modifiers.ctrl && !modifiers.alt;
    bool alt = modifiers.alt && !modifiers.ctrl;
    if (ctrl && contains(kCtrlKeys, key)) return true;
    if (alt && key == "F4") return true;
    if (key.size() != 1) return false;
    char letter = lowerAscii(key[0]);
    if (ctrl && kCtrlLetters.find(letter) != std::string_view::npos) return true;
    if (ctrl && modifiers.shift && kCtrlShiftLetters.find(letter) != std::string_view::npos) return true;
    return alt && letter == 'd';
}

}  // namespace nalle
