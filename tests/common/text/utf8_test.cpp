/*
 * Decodes short byte strings with decodeUtf8 and compares the resulting code points. Valid
 * sequences of one to four bytes stand beside broken ones, which must turn into replacement
 * characters without losing the text after them.
 */
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace nalle {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::vector<char32_t> expected;
};

// Shows the case by name, as the bytes of a broken sequence would be unreadable in the output.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class Utf8Texts : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Texts, DecodeToCharacters)
{
    const DecodeCase& c = GetParam();
    EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.name;
}

constexpr char32_t kBad = kReplacementCharacter;

// A broken sequence gives one replacement, not one per byte: E2 82 before z becomes a single one,
// and the z survives. C0 AF would otherwise decode to a slash, and F4 90 80 80 to 0x110000.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Texts,
    testing::Values(DecodeCase{"ASCII", "Az", {U'A', U'z'}},
                    DecodeCase{"two bytes", "\xC3\xA4", {U'ä'}},
                    DecodeCase{"three bytes", "\xE2\x82\xAC", {U'€'}},
                    DecodeCase{"four bytes", "\xF0\x9F\x90\xBB", {U'\U0001F43B'}},
                    DecodeCase{"mixed", "a\xC3\xB6z", {U'a', U'ö', U'z'}},
                    DecodeCase{"lone continuation", "\x80z", {kBad, U'z'}},
                    DecodeCase{"cut short at the end", "\xC3", {kBad}},
                    DecodeCase{"cut short before ASCII", "\xE2\x82z", {kBad, U'z'}},
                    DecodeCase{"overlong slash", "\xC0\xAF", {kBad}},
                    DecodeCase{"surrogate", "\xED\xA0\x80", {kBad}},
                    DecodeCase{"beyond U+10FFFF", "\xF4\x90\x80\x80", {kBad}},
                    DecodeCase{"byte FF", "\xFF", {kBad}}));

}  // namespace
}  // namespace nalle
