/*
 * Checks parseKeyScript through two tables, one of scripts with the exact keys they give and one
 * of scripts it must refuse. Each row becomes a test of its own, named by its first field, so a
 * new case needs only a new row. Refusals are matched by a fragment of the KeyScriptError message,
 * which must also fit on one line. Positions in those messages count bytes from 1, not characters.
 */
#include "recording/key_script.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace nalle {
namespace {

// Builds a key from its code page 437 number, the form in which expected keys above 127 are given.
KeyText byte(int code) { return KeyText(1, static_cast<char>(code)); }

struct GoodScript {
    const char* name;
    std::string script;
    std::vector<KeyText> keys;
};

void PrintTo(const GoodScript& c, std::ostream* out) { *out << c.name; }

class GoodKeyScript : public testing::TestWithParam<GoodScript> {};

TEST_P(GoodKeyScript, GivesTheseKeys)
{
    EXPECT_EQ(parseKeyScript(GetParam().script), GetParam().keys);
}

// Braces read from left to right: in "{{}{{{ENTER}" a doubled brace gives "{", a lone "}" is
// itself, the next pair gives "{" again, and the rest is Enter. Numbers are decimal even with a
// leading zero, so {#013} is 13. Line breaks outside braces give no key.
INSTANTIATE_TEST_SUITE_P(
    Scripts, GoodKeyScript,
    testing::Values(
        GoodScript{"Empty", "", {}},
        GoodScript{"PlainLetters", "aB1 ", {"a", "B", "1", " "}},
        GoodScript{"FinnishLetters", "\xC3\xA4\xC3\xB6\xC3\x84\xC3\x96", {byte(132), byte(148), byte(142), byte(153)}},
        GoodScript{"OtherCodePage437Characters", "\xC3\xA9\xE2\x96\x88\xC2\xA3", {byte(130), byte(219), byte(156)}},
        GoodScript{"EnterAndEscape", "{ENTER}{ESC}", {byte(13), byte(27)}},
        GoodScript{"CursorKeys", "{UP}{DOWN}{LEFT}{RIGHT}",
                   {extendedKey(72), extendedKey(80), extendedKey(75), extendedKey(77)}},
        GoodScript{"FunctionKeys", "{F1}{F9}{F10}", {extendedKey(59), extendedKey(67), extendedKey(68)}},
        GoodScript{"ByteCodes", "{#0}{#7}{#255}{#013}", {byte(0), byte(7), byte(255), byte(13)}},
        GoodScript{"LiteralBraces", "{{}{{{ENTER}", {"{", "}", "{", byte(13)}},
        GoodScript{"LineBreaksIgnored", "V\nk\r\n{ENTER}\n", {"V", "k", byte(13)}},
        GoodScript{"MixedGame", "{ENTER}{ENTER}v\xC3\xA4{ESC}", {byte(13), byte(13), "v", byte(132), byte(27)}}),
    [](const testing::TestParamInfo<GoodScript>& info) { return std::string(info.param.name); });

// messagePart is only a fragment, so a row can check the position or leave it open.
struct BadScript {
    const char* name;
    std::string script;
    std::string messagePart;
};

void PrintTo(const BadScript& c, std::ostream* out) { *out << c.name; }

class BadKeyScript : public testing::TestWithParam<BadScript> {};

TEST_P(BadKeyScript, IsRefusedWithAMessageSayingWhere)
{
    try {
        parseKeyScript(GetParam().script);
        FAIL() << "accepted";
    } catch (const KeyScriptError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
    }
}

// In "ab{HOME}" the error is at byte 3, where the brace opens. A number has at most three digits,
// so {#0001} is refused though its value would fit. Valid UTF-8 without a code page key is
// reported by its code point, everything else as invalid: C0 A1 is an overlong "!", ED A0 80 is
// the surrogate U+D800, and F4 90 80 80 is U+110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Scripts, BadKeyScript,
    testing::Values(BadScript{"UnknownName", "ab{HOME}", "unknown key {HOME} at byte 3"},
                    BadScript{"LowerCaseName", "{enter}", "unknown key {enter}"},
                    BadScript{"EmptyBraces", "{}", "unknown key {}"},
                    BadScript{"FunctionKeyOutOfRange", "{F11}", "unknown key {F11}"},
                    BadScript{"Unclosed", "a{ENTER", "unclosed \"{\" at byte 2"},
                    BadScript{"ClosedOnTheNextLine", "{ENT\nER}", "unclosed"},
                    BadScript{"BraceInsideBraces", "{EN{TER}", "unclosed"},
                    BadScript{"CodeTooLarge", "{#256}", "{#256} is not a number 0..255"},
                    BadScript{"CodeMissing", "{#}", "{#} is not a number"},
                    BadScript{"CodeNegative", "{#-1}", "{#-1} is not a number"},
                    BadScript{"CodeTooLong", "{#0001}", "{#0001} is not a number"},
                    BadScript{"CodeNotDecimal", "{#1a}", "{#1a} is not a number"},
                    BadScript{"NotInCodePage437", "x\xE2\x82\xAC", "U+20AC has no key in code page 437 at byte 2"},
                    BadScript{"Emoji", "\xF0\x9F\x98\x80", "U+1F600 has no key"},
                    BadScript{"StrayContinuationByte", "\x80", "invalid UTF-8 at byte 1"},
                    BadScript{"CutOffSequence", "ab\xC3", "invalid UTF-8 at byte 3"},
                    BadScript{"OverlongForm", "\xC0\xA1", "invalid UTF-8"},
                    BadScript{"Surrogate", "\xED\xA0\x80", "invalid UTF-8"},
                    BadScript{"BeyondUnicode", "\xF4\x90\x80\x80", "invalid UTF-8"},
                    BadScript{"Latin1Byte", "\xE4", "invalid UTF-8"}),
    [](const testing::TestParamInfo<BadScript>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nalle
