/*
 * Checks how SDL's keyboard input is shared out between the game and the window. Key presses
 * become the key texts of a PC through keyFromKeyPress, typed UTF-8 becomes code page 437 bytes
 * through keysFromText, and windowCommandFor picks out the few combinations the window uses
 * itself. A character that arrives as text must give nothing as a key press, or the game would get
 * it twice. Each function has its own table of cases.
 */
#include "key_mapping.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "window_commands.h"

namespace nalle {
namespace {

// A one-byte key text. Codes above 127 go through the cast to char, so the expected byte is the
// same whether char is signed or not.
KeyText code(int c) { return KeyText(1, static_cast<char>(c)); }

struct PressCase {
    const char* name;
    SDL_Keycode key;
    Uint16 modifiers;
    // Empty when the press itself gives no key text, either because the character comes as text or
    // because the combination has no code.
    std::optional<KeyText> expected;
};

void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class KeyPresses : public testing::TestWithParam<PressCase> {};

TEST_P(KeyPresses, GiveThePcKeyText)
{
    const PressCase& c = GetParam();
    EXPECT_EQ(keyFromKeyPress(c.key, c.modifiers), c.expected) << c.name;
}

// Ctrl with a letter gives the letter's place in the alphabet, A = 1 to Z = 26, and Shift makes no
// difference. Some layouts report AltGr as Ctrl+Alt; a control code there would come on top of the
// character being typed, so Alt rules it out. NumLock does not change the keypad's Enter.
INSTANTIATE_TEST_SUITE_P(
    ControlCodes, KeyPresses,
    testing::Values(PressCase{"Enter", SDLK_RETURN, KMOD_NONE, code(13)},
                    PressCase{"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, code(13)},
                    PressCase{"Ctrl+Enter", SDLK_RETURN, KMOD_LCTRL, code(10)},
                    PressCase{"Esc", SDLK_ESCAPE, KMOD_NONE, code(27)},
                    PressCase{"Backspace", SDLK_BACKSPACE, KMOD_NONE, code(8)},
                    PressCase{"Tab", SDLK_TAB, KMOD_NONE, code(9)},
                    PressCase{"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, extendedKey(15)},
                    PressCase{"Ctrl+A", SDLK_a, KMOD_LCTRL, code(1)},
                    PressCase{"Ctrl+Shift+Z", SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, code(26)},
                    PressCase{"AltGr as Ctrl+Alt+Q types, no control code", SDLK_q, KMOD_LCTRL | KMOD_RALT,
                              std::nullopt},
                    PressCase{"plain letter comes as text", SDLK_a, KMOD_NONE, std::nullopt},
                    PressCase{"space comes as text", SDLK_SPACE, KMOD_NONE, std::nullopt}));

// Function keys run in rows of ten: plain F1 to F10 from 59, with Shift from 84, with Ctrl from 94
// and with Alt from 104. So Ctrl+F10 is 94 + 9 = 103 and Alt+F2 is 104 + 1 = 105, while F11 and
// F12 stand apart at 133 and 134. A keypad key is a cursor key only with NumLock off; with it on,
// the digit comes as text and the press gives nothing.
INSTANTIATE_TEST_SUITE_P(
    ExtendedKeys, KeyPresses,
    testing::Values(PressCase{"Up", SDLK_UP, KMOD_NONE, extendedKey(72)},
                    PressCase{"Down", SDLK_DOWN, KMOD_NONE, extendedKey(80)},
                    PressCase{"Left", SDLK_LEFT, KMOD_NONE, extendedKey(75)},
                    PressCase{"Right", SDLK_RIGHT, KMOD_NONE, extendedKey(77)},
                    PressCase{"Home", SDLK_HOME, KMOD_NONE, extendedKey(71)},
                    PressCase{"End", SDLK_END, KMOD_NONE, extendedKey(79)},
                    PressCase{"PgUp", SDLK_PAGEUP, KMOD_NONE, extendedKey(73)},
                    PressCase{"PgDn", SDLK_PAGEDOWN, KMOD_NONE, extendedKey(81)},
                    PressCase{"Ins", SDLK_INSERT, KMOD_NONE, extendedKey(82)},
                    PressCase{"Del", SDLK_DELETE, KMOD_NONE, extendedKey(83)},
                    PressCase{"F1", SDLK_F1, KMOD_NONE, extendedKey(59)},
                    PressCase{"F10", SDLK_F10, KMOD_NONE, extendedKey(68)},
                    PressCase{"F11", SDLK_F11, KMOD_NONE, extendedKey(133)},
                    PressCase{"F12", SDLK_F12, KMOD_NONE, extendedKey(134)},
                    PressCase{"Shift+F1", SDLK_F1, KMOD_LSHIFT, extendedKey(84)},
                    PressCase{"Ctrl+F10", SDLK_F10, KMOD_LCTRL, extendedKey(103)},
                    PressCase{"Alt+F2", SDLK_F2, KMOD_LALT, extendedKey(105)},
                    PressCase{"Ctrl+Left", SDLK_LEFT, KMOD_LCTRL, extendedKey(115)},
                    PressCase{"Ctrl+PgUp", SDLK_PAGEUP, KMOD_RCTRL, extendedKey(132)},
                    PressCase{"Shift+Up is still Up", SDLK_UP, KMOD_LSHIFT, extendedKey(72)},
                    PressCase{"Alt+Up has no code", SDLK_UP, KMOD_LALT, std::nullopt},
                    PressCase{"keypad 8, NumLock off", SDLK_KP_8, KMOD_NONE, extendedKey(72)},
                    PressCase{"keypad 1, NumLock off", SDLK_KP_1, KMOD_NONE, extendedKey(79)},
                    PressCase{"keypad period, NumLock off", SDLK_KP_PERIOD, KMOD_NONE, extendedKey(83)},
                    PressCase{"keypad 8, NumLock on types 8", SDLK_KP_8, KMOD_NUM, std::nullopt},
                    PressCase{"no PC key", SDLK_F13, KMOD_NONE, std::nullopt}));

struct TextCase {
    const char* utf8;
    std::vector<KeyText> expected;
};

// Bytes in hex: test names stay ASCII.
void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << "text";
    // The mask undoes sign extension: where char is signed, byte C3 would otherwise print as
    // ffffffc3.
    for (const char* p = c.utf8; *p; ++p) *out << ' ' << std::hex << (static_cast<unsigned>(*p) & 0xFF);
}

class TypedText : public testing::TestWithParam<TextCase> {};

TEST_P(TypedText, GivesCodePage437Keys)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(keysFromText(c.utf8), c.expected) << c.utf8;
}

// Each character becomes one byte whatever its length in UTF-8: "ä" is two bytes there and the
// single code 132 here. A character outside the code page is dropped and its neighbours are kept,
// so "a€b" gives a and b. The byte FF cannot occur in valid UTF-8 and gives no key, and empty text
// gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    Characters, TypedText,
    testing::Values(TextCase{"a", {code('a')}}, TextCase{"V", {code('V')}}, TextCase{" ", {code(' ')}},
                    TextCase{"1", {code('1')}},
                    TextCase{"ä", {code(132)}}, TextCase{"Ä", {code(142)}}, TextCase{"ö", {code(148)}},
                    TextCase{"Ö", {code(153)}}, TextCase{"å", {code(134)}}, TextCase{"Å", {code(143)}},
                    TextCase{"é", {code(130)}}, TextCase{"ü", {code(129)}}, TextCase{"ß", {code(225)}},
                    TextCase{"aäb", {code('a'), code(132), code('b')}},
                    TextCase{"€", {}}, TextCase{"õ", {}}, TextCase{"a€b", {code('a'), code('b')}},
                    TextCase{"\xFF", {}}, TextCase{"", {}}));

struct CommandCase {
    const char* name;
    SDL_Keycode key;
    Uint16 modifiers;
    WindowCommand expected;
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

class WindowKeys : public testing::TestWithParam<CommandCase> {};

TEST_P(WindowKeys, AreKeptFromTheGame)
{
    const CommandCase& c = GetParam();
    EXPECT_EQ(windowCommandFor(c.key, c.modifiers), c.expected) << c.name;
}

// Either Alt key works with either Enter. NumLock and CapsLock are states and not held keys, so
// they must not stop F12 from saving a screenshot, while a held Shift, Ctrl or Alt leaves F12 to
// the game. Plain F12 also has a key text in the ExtendedKeys table: the two functions answer
// independently of each other.
INSTANTIATE_TEST_SUITE_P(
    Commands, WindowKeys,
    testing::Values(CommandCase{"Alt+Enter", SDLK_RETURN, KMOD_LALT, WindowCommand::ToggleFullscreen},
                    CommandCase{"AltGr+Enter", SDLK_RETURN, KMOD_RALT, WindowCommand::ToggleFullscreen},
                    CommandCase{"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_LALT, WindowCommand::ToggleFullscreen},
                    CommandCase{"PrintScreen", SDLK_PRINTSCREEN, KMOD_NONE, WindowCommand::SaveScreenshot},
                    CommandCase{"F12", SDLK_F12, KMOD_NONE, WindowCommand::SaveScreenshot},
                    CommandCase{"F12 with NumLock and CapsLock on", SDLK_F12, KMOD_NUM | KMOD_CAPS,
                                WindowCommand::SaveScreenshot},
                    CommandCase{"Shift+F12 is the game's", SDLK_F12, KMOD_LSHIFT, WindowCommand::None},
                    CommandCase{"Ctrl+F12 is the game's", SDLK_F12, KMOD_RCTRL, WindowCommand::None},
                    CommandCase{"Alt+F12 is the game's", SDLK_F12, KMOD_LALT, WindowCommand::None},
                    CommandCase{"F11 is the game's", SDLK_F11, KMOD_NONE, WindowCommand::None},
                    CommandCase{"Enter is the game's", SDLK_RETURN, KMOD_NONE, WindowCommand::None},
                    CommandCase{"Alt+A is the game's", SDLK_a, KMOD_LALT, WindowCommand::None}));

}  // namespace
}  // namespace nalle
