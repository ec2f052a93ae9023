/*
 * Checks how a key as the browser names it, together with its modifiers, becomes the bytes the
 * game reads, or nothing at all. Every case is a row in a table, and one parameterized test runs
 * keyTextFromBrowser on each row. The tables are split by kind of key: typed characters, control
 * codes, two-byte extended keys, shortcuts left to the browser, and input that gives no key.
 */
#include "browser_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace nalle {
namespace {

// The key is either the typed character in UTF-8 or a name such as "Enter". An expected nullopt
// means the game gets nothing. The label serves only the test output.
struct KeyCase {
    const char* label;
    std::string key;
    KeyModifiers modifiers;
    std::optional<KeyText> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase;
// without it a failing case would not be shown by its label.
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.label;
}

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kCtrl{.ctrl = true};
// Browsers can report AltGr as Ctrl and Alt together, so this pair must type a character where
// Ctrl alone would make a control code.
constexpr KeyModifiers kAltGr{.ctrl = true, .alt = true};
constexpr KeyModifiers kMeta{.meta = true};

// Appends byte by byte because extended keys start with a 0, where a plain string literal would
// end. Codes above 127, such as 132, keep their byte value even where char is signed.
KeyText bytes(std::initializer_list<int> codes)
{
    KeyText text;
    for (int code : codes) text += static_cast<char>(code);
    return text;
}

class BrowserKeyTest : public testing::TestWithParam<KeyCase> {};

// Compares optionals, so an empty key text does not pass for nullopt.
TEST_P(BrowserKeyTest, GivesTheGamesKeyText)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(keyTextFromBrowser(c.key, c.modifiers), c.expected);
}

// The input is UTF-8 and the result one code page 437 byte: a-umlaut comes in as the two bytes C3
// A4 and must go out as the single byte 132. A character without a place in that code page gives
// nothing, not a substitute.
INSTANTIATE_TEST_SUITE_P(TypedCharacters, BrowserKeyTest, testing::Values(
    KeyCase{"lower-case letter as typed", "v", kNone, "v"},
    KeyCase{"upper-case letter as typed", "K", kNone, "K"},
    KeyCase{"digit", "1", kNone, "1"},
    KeyCase{"space", " ", kNone, " "},
    KeyCase{"a-umlaut is code 132", "\u00e4", kNone, bytes({132})},
    KeyCase{"o-umlaut is code 148", "\u00f6", kNone, bytes({148})},
    KeyCase{"capital A-umlaut is code 142", "\u00c4", kNone, bytes({142})},
    KeyCase{"capital O-umlaut is code 153", "\u00d6", kNone, bytes({153})},
    KeyCase{"section sign is its code page 437 symbol 21", "\u00a7", kNone, bytes({21})},
    KeyCase{"AltGr character is typed, not a control code", "@", kAltGr, "@"},
    KeyCase{"character code page 437 lacks", "\u20ac", kNone, std::nullopt},
    KeyCase{"character outside the basic plane", "\U0001F600", kNone, std::nullopt}));

// With Ctrl, a letter gives its place in the alphabet in either case: a is 1 and Z is 26.
INSTANTIATE_TEST_SUITE_P(ControlKeys, BrowserKeyTest, testing::Values(
    KeyCase{"Enter is 13", "Enter", kNone, bytes({13})},
    KeyCase{"Escape is 27", "Escape", kNone, bytes({27})},
    KeyCase{"Backspace is 8", "Backspace", kNone, bytes({8})},
    KeyCase{"Tab is 9", "Tab", kNone, bytes({9})},
    KeyCase{"Ctrl+a is 1", "a", kCtrl, bytes({1})},
    KeyCase{"Ctrl+Shift+Z is 26", "Z", kCtrl, bytes({26})},
    KeyCase{"Ctrl with a non-letter is nothing", "\u00e4", kCtrl, std::nullopt},
    KeyCase{"Meta shortcut stays the browser's", "c", kMeta, std::nullopt}));

// These keys take two bytes, a 0 and then the key's scan code. The function keys run in sequence
// from F1 at 59, so F4 is 59 + 3 = 62 and F10 is 68.
INSTANTIATE_TEST_SUITE_P(ExtendedKeys, BrowserKeyTest, testing::Values(
    KeyCase{"up", "ArrowUp", kNone, bytes({0, 72})},
    KeyCase{"down", "ArrowDown", kNone, bytes({0, 80})},
    KeyCase{"left", "ArrowLeft", kNone, bytes({0, 75})},
    KeyCase{"right", "ArrowRight", kNone, bytes({0, 77})},
    KeyCase{"home", "Home", kNone, bytes({0, 71})},
    KeyCase{"end", "End", kNone, bytes({0, 79})},
    KeyCase{"page up", "PageUp", kNone, bytes({0, 73})},
    KeyCase{"page down", "PageDown", kNone, bytes({0, 81})},
    KeyCase{"insert", "Insert", kNone, bytes({0, 82})},
    KeyCase{"delete", "Delete", kNone, bytes({0, 83})},
    KeyCase{"F1", "F1", kNone, bytes({0, 59})},
    KeyCase{"F10", "F10", kNone, bytes({0, 68})},
    KeyCase{"F4 alone", "F4", kNone, bytes({0, 62})}));

constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrlShift{.ctrl = true, .shift = true};
constexpr KeyModifiers kAlt{.alt = true};

// The browser's own keys reach the browser, never the game; their neighbours still reach it.
INSTANTIATE_TEST_SUITE_P(BrowserShortcuts, BrowserKeyTest, testing::Values(
    KeyCase{"F5 reloads", "F5", kNone, std::nullopt},
    KeyCase{"Shift+F5 reloads", "F5", kShift, std::nullopt},
    KeyCase{"Ctrl+R reloads", "r", kCtrl, std::nullopt},
    KeyCase{"Ctrl+Shift+R reloads", "R", kCtrlShift, std::nullopt},
    KeyCase{"Ctrl+T opens a tab", "t", kCtrl, std::nullopt},
    KeyCase{"Ctrl+Shift+T reopens a tab", "T", kCtrlShift, std::nullopt},
    KeyCase{"Ctrl+W closes the tab", "w", kCtrl, std::nullopt},
    KeyCase{"Ctrl+N opens a window", "n", kCtrl, std::nullopt},
    KeyCase{"Ctrl+L goes to the address bar", "l", kCtrl, std::nullopt},
    KeyCase{"Alt+D goes to the address bar", "d", kAlt, std::nullopt},
    KeyCase{"F6 goes to the address bar", "F6", kNone, std::nullopt},
    KeyCase{"Ctrl+Tab switches tabs", "Tab", kCtrl, std::nullopt},
    KeyCase{"Ctrl+PageDown switches tabs", "PageDown", kCtrl, std::nullopt},
    KeyCase{"Ctrl+F4 closes the tab", "F4", kCtrl, std::nullopt},
    KeyCase{"Alt+F4 closes the window", "F4", kAlt, std::nullopt},
    KeyCase{"F11 is fullscreen", "F11", kNone, std::nullopt},
    KeyCase{"F12 opens the developer tools", "F12", kNone, std::nullopt},
    KeyCase{"Ctrl+Shift+I opens the developer tools", "I", kCtrlShift, std::nullopt},
    KeyCase{"Ctrl+Shift+J opens the console", "J", kCtrlShift, std::nullopt},
    KeyCase{"Ctrl+I is still code 9", "i", kCtrl, bytes({9})},
    KeyCase{"Ctrl+D is still code 4", "d", kCtrl, bytes({4})},
    KeyCase{"plain r is a letter", "r", kNone, "r"},
    KeyCase{"Shift+R is a letter", "R", kShift, "R"},
    KeyCase{"AltGr+r types no shortcut", "r", kAltGr, "r"},
    KeyCase{"Tab alone is 9", "Tab", kNone, bytes({9})},
    KeyCase{"PageDown alone is the extended key", "PageDown", kNone, bytes({0, 81})}));

// Names without a mapping must not be typed out as their letters, and text counts only when it is
// exactly one character. The last two rows are broken UTF-8: C3 announces a second byte that is
// not there, and A4 continues a character that never began.
INSTANTIATE_TEST_SUITE_P(KeysTheGameNeverSees, BrowserKeyTest, testing::Values(
    KeyCase{"modifier alone", "Shift", kNone, std::nullopt},
    KeyCase{"dead key", "Dead", kNone, std::nullopt},
    KeyCase{"unidentified key", "Unidentified", kNone, std::nullopt},
    KeyCase{"F13", "F13", kNone, std::nullopt},
    KeyCase{"empty key", "", kNone, std::nullopt},
    KeyCase{"two characters", "ab", kNone, std::nullopt},
    KeyCase{"cut-off UTF-8", "\xC3", kNone, std::nullopt},
    KeyCase{"stray continuation byte", "\xA4", kNone, std::nullopt}));

}  // namespace
}  // namespace nalle
