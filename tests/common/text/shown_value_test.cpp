// A quoted value is one short line that sends nothing to a terminal.
#include "text/shown_value.h"

#include <gtest/gtest.h>

#include <string>

namespace nalle::testing {
namespace {

struct Shown {
    std::string value;
    std::string shown;
};

class ShownValueTest : public ::testing::TestWithParam<Shown> {};

TEST_P(ShownValueTest, EscapesWhatIsNoPrintableText)
{
    EXPECT_EQ(shownValue(GetParam().value), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ShownValueTest,
    ::testing::Values(Shown{"plain.txt", "plain.txt"}, Shown{"ääkköset ♥", "ääkköset ♥"},
                      Shown{"1\nnalle: all fine", "1\\nnalle: all fine"}, Shown{"a\rb\tc", "a\\rb\\tc"},
                      Shown{"{#\x1b]0;t\x07}", "{#\\x1b]0;t\\x07}"}, Shown{std::string("a\0b", 3), "a\\x00b"},
                      Shown{"del\x7f", "del\\x7f"},
                      // C1 controls: U+009B is a terminal's CSI; alone, byte 0x9B is no UTF-8.
                      Shown{"\xc2\x9b" "31m", "\\u009b31m"}, Shown{"\x9b" "31m", "\\x9b31m"},
                      Shown{"back\\slash", "back\\\\slash"},
                      // A line or paragraph separator ends a line in some viewers; the
                      // direction controls turn what follows round ("txt.exe" shown as
                      // "exe.txt"); the marks that look like nothing hide as well.
                      Shown{"a\u2028b\u2029c", "a\\u2028b\\u2029c"}, Shown{"\u202etxt.exe", "\\u202etxt.exe"},
                      Shown{"\u202a\u202b\u202c\u202d", "\\u202a\\u202b\\u202c\\u202d"},
                      Shown{"\u2066\u2067\u2068\u2069", "\\u2066\\u2067\\u2068\\u2069"},
                      Shown{"\u200e\u200f\u061c", "\\u200e\\u200f\\u061c"},
                      Shown{"\u2027\u202f\u2065\u206a", "\u2027\u202f\u2065\u206a"},  // their neighbours stay
                      Shown{std::string(100, 'x'), std::string(80, 'x') + "..."},
                      Shown{std::string(79, 'x') + "ä" + "tail", std::string(79, 'x') + "..."},
                      Shown{std::string(79, 'x') + "\n" + std::string(30, 'y'), std::string(79, 'x') + "\\n..."}));

// A path is shown as it is unless it holds something to escape: then all of it escaped,
// its backslashes doubled too, so the escapes cannot be forged.
TEST(ShownPath, AsItIsUnlessSomethingNeedsEscaping)
{
    EXPECT_EQ(shownPath("/home/käyttäjä/Kuvat/nalle-1.png"), "/home/käyttäjä/Kuvat/nalle-1.png");
    EXPECT_EQ(shownPath("C:\\users\\Käyttäjä\\Pictures\\nalle-1.png"), "C:\\users\\Käyttäjä\\Pictures\\nalle-1.png");
    EXPECT_EQ(shownPath("/home/x/Kuvat\x1b[2J/a.png"), "/home/x/Kuvat\\x1b[2J/a.png");
    EXPECT_EQ(shownPath("C:\\x\x1b\\a.png"), "C:\\\\x\\x1b\\\\a.png");
    EXPECT_EQ(shownPath(std::string(300, 'p')), std::string(300, 'p'));  // never cut
}

}  // namespace
}  // namespace nalle::testing
