// Code page 437 and Unicode, both ways, and UTF-8.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "text/cp437.h"

namespace nalle {
namespace {

// A code and the character it is shown as, expected to map to each other in both directions.
struct KnownCode {
    std::uint8_t code;
    char32_t character;
};

// GoogleTest finds this by its name and the argument's type when it prints a parameter. The int
// matters: a uint8_t would be streamed as a character.
void PrintTo(const KnownCode& k, std::ostream* os)
{
    *os << "code " << int{k.code};
}

class KnownCodes : public ::testing::TestWithParam<KnownCode> {};

TEST_P(KnownCodes, MapBothWays)
{
    EXPECT_EQ(unicodeFromCp437(GetParam().code), GetParam().character);
    EXPECT_EQ(cp437FromUnicode(GetParam().character), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Cases, KnownCodes,
                         ::testing::Values(KnownCode{0x84, U'ä'}, KnownCode{0x8E, U'Ä'}, KnownCode{0x94, U'ö'},
                                           KnownCode{0x99, U'Ö'}, KnownCode{0x86, U'å'}, KnownCode{0x8F, U'Å'},
                                           KnownCode{1, U'☺'}, KnownCode{16, U'►'}, KnownCode{30, U'▲'},
                                           KnownCode{127, U'⌂'}, KnownCode{0x9E, U'₧'}, KnownCode{0xA9, U'⌐'},
                                           KnownCode{0xB0, U'░'}, KnownCode{0xC9, U'╔'}, KnownCode{0xDB, U'█'},
                                           KnownCode{0xE1, U'ß'}, KnownCode{0xE3, U'π'}, KnownCode{0xEC, U'∞'},
                                           KnownCode{0xF0, U'≡'}, KnownCode{0xFE, U'■'}, KnownCode{'A', U'A'},
                                           KnownCode{'~', U'~'}, KnownCode{32, U' '}));

// These codes have two characters each on the way back: both the control character 13 and the note
// ♪ give code 13.
TEST(Cp437, ControlCodesShowTheirSymbols)
{
    EXPECT_EQ(unicodeFromCp437(13), U'♪');  // ENTER
    EXPECT_EQ(unicodeFromCp437(27), U'←');  // ESC
    EXPECT_EQ(unicodeFromCp437(10), U'◙');
}

// Code 0 shows the same blank as code 32, so it cannot be told from it afterwards. Code 255 has
// the no-break space to itself.
TEST(Cp437, CodesZeroAndTwoFiftyFiveAreBlanks)
{
    EXPECT_EQ(unicodeFromCp437(0), U' ');
    EXPECT_EQ(unicodeFromCp437(255), U'\u00A0');
}

// Starts at 1 because the blank of code 0 comes back as 32. The set catches two codes that share a
// character, which would make the way back ambiguous.
TEST(Cp437, EveryCodeButZeroComesBackFromItsCharacter)
{
    std::set<char32_t> characters;
    // An int, since a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int code = 1; code < 256; ++code) {
        const char32_t character = unicodeFromCp437(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(characters.insert(character).second) << "code " << code;
        EXPECT_EQ(cp437FromUnicode(character), code) << "code " << code;
    }
}

TEST(Cp437, AsciiIncludingControlsMapsToItself)
{
    for (char32_t c = 0; c < 128; ++c) EXPECT_EQ(cp437FromUnicode(c), static_cast<int>(c));
}

// These spellings work in one direction: β gives 0xE1, but 0xE1 reads back as ß.
TEST(Cp437, OtherSpellingsOfTheSameLettersAreAccepted)
{
    EXPECT_EQ(cp437FromUnicode(U'β'), 0xE1);
    EXPECT_EQ(cp437FromUnicode(U'μ'), 0xE6);
    EXPECT_EQ(cp437FromUnicode(U'Ω'), 0xEA);  // the ohm sign
}

// The last value lies just past U+10FFFF, the end of Unicode, and must give no code like the
// others.
TEST(Cp437, CharactersOutsideTheCodePageHaveNoCode)
{
    for (char32_t c : {U'€', U'漢', U'\uFFFD', U'\U0001F600', U'õ', char32_t{0x110000}}) {
        EXPECT_EQ(cp437FromUnicode(c), std::nullopt) << static_cast<std::uint32_t>(c);
    }
}

struct Utf8Case {
    char32_t character;
    std::string bytes;
};

// Prints the code point in hex, because surrogates and values past Unicode have no character to
// show.
void PrintTo(const Utf8Case& u, std::ostream* os)
{
    *os << "U+" << std::hex << static_cast<std::uint32_t>(u.character);
}

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, EncodesOneCharacter)
{
    // Starts with a letter in place, so that a function which overwrites the string instead of
    // appending fails.
    std::string out = "x";
    appendUtf8(out, GetParam().character);
    EXPECT_EQ(out, "x" + GetParam().bytes);
}

// The cases sit at the upper ends of the lengths: U+007F takes one byte, U+07FF two, U+FFFF three
// and U+10FFFF four. A surrogate and a value past the end are written as U+FFFD, bytes EF BF BD.
// The zero character needs a counted string, as a literal would be empty.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8,
                         ::testing::Values(Utf8Case{U'A', "A"}, Utf8Case{0, std::string(1, '\0')},
                                           Utf8Case{U'\u007F', "\x7F"}, Utf8Case{U'ä', "\xC3\xA4"},
                                           Utf8Case{U'\u07FF', "\xDF\xBF"}, Utf8Case{U'♪', "\xE2\x99\xAA"},
                                           Utf8Case{U'\uFFFF', "\xEF\xBF\xBF"},
                                           Utf8Case{U'\U0001F600', "\xF0\x9F\x98\x80"},
                                           Utf8Case{U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
                                           Utf8Case{char32_t{0xD800}, "\xEF\xBF\xBD"},
                                           Utf8Case{char32_t{0x110000}, "\xEF\xBF\xBD"}));

}  // namespace
}  // namespace nalle
