/*
 * Checks how the command line of a headless run is read. parseClock turns a time of day into
 * hundredths of a second or gives nothing for a bad text, and parseHeadlessOptions collects the
 * options into a HeadlessOptions or throws an OptionError. The good cases look at the fields,
 * including those left unset, and the bad ones compare the English message word for word.
 */
#include "headless_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace nalle {
namespace {

// Lets a test write its arguments as a braced list; the vector made from it lives until the parse
// is done.
HeadlessOptions parsed(const std::vector<const char*>& arguments)
{
    return parseHeadlessOptions(arguments);
}

struct ClockCase {
    const char* text;
    // Hundredths since midnight, or nullopt where the text must be refused.
    std::optional<int> hundredths;
};

void PrintTo(const ClockCase& c, std::ostream* out) { *out << "\"" << c.text << "\""; }

class ClockOption : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockOption, ReadsHoursMinutesSecondsAndHundredths)
{
    EXPECT_EQ(parseClock(GetParam().text), GetParam().hundredths) << GetParam().text;
}

// 12:34:56.78 is 45296.78 s, so 4529678. The hundredths may be left out, as in 07:05:03, but when
// given they need exactly two digits, as do the other fields. The last time accepted is
// 23:59:59.99, and a sign in place of a digit is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClockOption,
    testing::Values(ClockCase{"00:00:00.00", 0}, ClockCase{"12:34:56.78", 4529678}, ClockCase{"23:59:59.99", 8639999},
                    ClockCase{"07:05:03", 2550300}, ClockCase{"24:00:00.00", std::nullopt},
                    ClockCase{"12:60:00.00", std::nullopt}, ClockCase{"12:00:60.00", std::nullopt},
                    ClockCase{"1:02:03.04", std::nullopt}, ClockCase{"12:00", std::nullopt},
                    ClockCase{"12:00:00.5", std::nullopt}, ClockCase{"12:00:00.500", std::nullopt},
                    ClockCase{"12-00-00.00", std::nullopt}, ClockCase{"12:00:00,00", std::nullopt},
                    ClockCase{"ab:cd:ef.gh", std::nullopt}, ClockCase{"", std::nullopt},
                    ClockCase{"+1:00:00.00", std::nullopt}));

TEST(HeadlessOptionsParse, TakesEveryOption)
{
    HeadlessOptions options =
        parsed({"--headless", "--keys", "{ENTER}", "--clock", "01:00:00.50", "--pixels", "a.pgm", "--screen", "a.png",
                "--text", "a.txt", "--events", "a.log", "--sound", "a.wav"});
    EXPECT_EQ(options.keys, "{ENTER}");
    // Unset because the script came through --keys; the two options can't be given together.
    EXPECT_FALSE(options.keysFile);
    // One hour is 360000 hundredths, and .50 adds 50.
    EXPECT_EQ(options.startHundredths, 360050);
    EXPECT_EQ(options.pixelsPath, "a.pgm");
    EXPECT_EQ(options.screenPath, "a.png");
    EXPECT_EQ(options.textPath, "a.txt");
    EXPECT_EQ(options.eventsPath, "a.log");
    EXPECT_EQ(options.soundPath, "a.wav");
}

TEST(HeadlessOptionsParse, NothingAskedMeansAnEmptyScriptAtMidnight)
{
    HeadlessOptions options = parsed({"--headless"});
    // Checks that keys is unset, which is not the same as being set to an empty text.
    EXPECT_FALSE(options.keys);
    EXPECT_FALSE(options.keysFile);
    EXPECT_EQ(options.startHundredths, 0);
    EXPECT_FALSE(options.pixelsPath || options.screenPath || options.textPath || options.eventsPath ||
                 options.soundPath);
}

// The argument after --keys is taken as its value whatever it looks like, so --text here is a
// script and not an option missing its own value.
TEST(HeadlessOptionsParse, AValueMayLookLikeAnOption)
{
    EXPECT_EQ(parsed({"--keys", "--text"}).keys, "--text");
}

// The name becomes part of the GoogleTest name, so it may hold only letters, digits and
// underscores.
struct BadOptions {
    const char* name;
    std::vector<const char*> arguments;
    const char* message;
};

void PrintTo(const BadOptions& c, std::ostream* out) { *out << c.name; }

class BadHeadlessOptions : public testing::TestWithParam<BadOptions> {};

// Only OptionError is caught; another exception would escape and fail the test, as would a parse
// that returns.
TEST_P(BadHeadlessOptions, AreRefusedWithAReason)
{
    try {
        parsed(GetParam().arguments);
        FAIL() << "accepted";
    } catch (const OptionError& error) {
        EXPECT_EQ(error.message().english, GetParam().message);  // the Finnish: message_lines_test
    }
}

// A repeated option is refused even when the first value was good, and so are two outputs that
// name one file, since one would overwrite the other. MissingClock puts a valid pair first, to
// show that the end of the list is noticed after earlier options have been read.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadHeadlessOptions,
    testing::Values(BadOptions{"Unknown", {"--bogus"}, "unknown option --bogus"},
                    BadOptions{"Positional", {"keys.txt"}, "unknown option keys.txt"},
                    BadOptions{"MissingValue", {"--pixels"}, "--pixels needs a value"},
                    BadOptions{"MissingClock", {"--keys", "x", "--clock"}, "--clock needs a value"},
                    BadOptions{"BothScripts", {"--keys", "x", "--keys-file", "k"}, "--keys and --keys-file exclude each other"},
                    BadOptions{"BadClock", {"--clock", "25:00:00.00"}, "--clock wants HH:MM:SS.hh, not 25:00:00.00"},
                    BadOptions{"ClockTwice", {"--clock", "01:00:00", "--clock", "02:00:00"}, "--clock given twice"},
                    BadOptions{"OutputTwice", {"--text", "a", "--text", "b"}, "--text given twice"},
                    BadOptions{"SameFileTwice", {"--pixels", "x", "--events", "x"}, "--pixels and --events name the same file: x"}),
    [](const testing::TestParamInfo<BadOptions>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nalle
