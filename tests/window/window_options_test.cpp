/*
 * Checks parseWindowOptions, which turns a list of arguments into either a WindowOptions or a
 * WindowOptionError, and the text of windowUsage. Two tables drive the parameterized tests: one of
 * command lines with the settings they must give, one of command lines with words their error must
 * contain. The single tests after them cover file names, history and places, which the accepted
 * table has no columns for. Each row is parsed afresh, so the order of rows does not matter.
 */
#include "window_options.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace nalle {
namespace {

// Rows fill this by position, so a field added or moved here shifts the meaning of every row in
// the table below. Three of the last four values are plain switches; scaleGiven tells a scale that
// was asked for from the default of 3.
struct AcceptedCase {
    std::vector<std::string> args;
    bool fullscreen;
    int scale;
    bool scaleGiven;
    bool mute;
    bool help;
    bool version;
};

// Makes a readable label from the arguments: {"--scale", "1"} becomes "--scale 1", and an empty
// list becomes "(none)" so that the row without arguments still shows.
std::string joined(const std::vector<std::string>& args)
{
    std::string text;
    for (const std::string& arg : args) text += (text.empty() ? "" : " ") + arg;
    return text.empty() ? "(none)" : text;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AcceptedCase; without it a failing row would be shown as raw bytes.
void PrintTo(const AcceptedCase& c, std::ostream* out) { *out << joined(c.args); }

class AcceptedOptions : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedOptions, GiveTheseSettings)
{
    const AcceptedCase& c = GetParam();
    auto parsed = parseWindowOptions(c.args);
    // The message after << is evaluated only when the assertion fails, which is when the result
    // holds the error; the assertion also leaves the test before the std::get below could throw.
    ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed)) << std::get<WindowOptionError>(parsed).message;
    const WindowOptions& options = std::get<WindowOptions>(parsed);
    EXPECT_EQ(options.fullscreen, c.fullscreen);
    EXPECT_EQ(options.scale, c.scale);
    EXPECT_EQ(options.scaleGiven, c.scaleGiven);
    EXPECT_EQ(options.mute, c.mute);
    EXPECT_EQ(options.help, c.help);
    EXPECT_EQ(options.version, c.version);
}

// The rows with 1 and 12 are the ends of the accepted scale range, as 0 and 13 stand in the
// refused table. A value may follow as the next argument or after an equals sign. A repeated
// --scale is no error: of 2 and then 5, the 5 holds.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AcceptedOptions,
    testing::Values(AcceptedCase{{}, false, 3, false, false, false, false},
                    AcceptedCase{{"--fullscreen"}, true, 3, false, false, false, false},
                    AcceptedCase{{"--scale", "1"}, false, 1, true, false, false, false},
                    AcceptedCase{{"--scale=12"}, false, 12, true, false, false, false},
                    AcceptedCase{{"--mute", "--scale", "4", "--fullscreen"}, true, 4, true, true, false, false},
                    AcceptedCase{{"--help"}, false, 3, false, false, true, false},
                    AcceptedCase{{"-h"}, false, 3, false, false, true, false},
                    AcceptedCase{{"--version"}, false, 3, false, false, false, true},
                    AcceptedCase{{"--scale", "2", "--scale", "5"}, false, 5, true, false, false, false}));

// saysPart is only a piece of the expected message, so the rest of the wording can change without
// breaking a row.
struct RefusedCase {
    std::vector<std::string> args;
    std::string saysPart;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << joined(c.args); }

class RefusedOptions : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOptions, SayWhyInOneLine)
{
    const RefusedCase& c = GetParam();
    auto parsed = parseWindowOptions(c.args);
    ASSERT_TRUE(std::holds_alternative<WindowOptionError>(parsed));
    const std::string& message = std::get<WindowOptionError>(parsed).message;
    EXPECT_NE(message.find(c.saysPart), std::string::npos) << message;
    // The error has to fit on one line, so even a newline at its end fails here.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

// The scale rows cover both sides of the range, trailing letters, an empty value and a number too
// large for a 32-bit int; each must be quoted back in the message. --paikat and --places are one
// option under two names, so giving one of each counts as twice, yet the message for a bad value
// names the spelling that was typed. harjoittele is refused beside another place, though it is
// accepted alone further down.
INSTANTIATE_TEST_SUITE_P(CommandLines, RefusedOptions,
                         testing::Values(RefusedCase{{"--bogus"}, "--bogus"},
                                         RefusedCase{{"game.bas"}, "game.bas"},
                                         RefusedCase{{"--mute", "-x"}, "-x"},
                                         RefusedCase{{"--scale"}, "--scale"},
                                         RefusedCase{{"--scale", "0"}, "'0'"},
                                         RefusedCase{{"--scale", "13"}, "'13'"},
                                         RefusedCase{{"--scale", "-2"}, "'-2'"},
                                         RefusedCase{{"--scale", "3x"}, "'3x'"},
                                         RefusedCase{{"--scale="}, "''"},
                                         RefusedCase{{"--scale", "99999999999999"}, "99999999999999"},
                                         RefusedCase{{"--record"}, "--record needs a file name"},
                                         RefusedCase{{"--replay="}, "--replay needs a file name"},
                                         RefusedCase{{"--record", "a", "--record", "b"}, "--record given twice"},
                                         RefusedCase{{"--record", "a", "--replay", "b"}, "cannot be given together"},
                                         RefusedCase{{"--paikat"}, "--paikat needs names of places"},
                                         RefusedCase{{"--places="}, "--places needs names of places"},
                                         RefusedCase{{"--paikat", "pohjola"}, "--paikat: tuntematon paikkajoukko"},
                                         RefusedCase{{"--places", "aasia,harjoittele"}, "--places: harjoittele"},
                                         RefusedCase{{"--paikat", "aasia", "--places", "afrikka"}, "given twice"},
                                         RefusedCase{{"--paikat", "aasia", "--replay", "b"}, "cannot be given together"}));

// Covers both ways of giving a file name, and that naming a replay leaves the record path empty.
TEST(RecordingOptions, NameTheirFiles)
{
    auto parsed = parseWindowOptions({"--record", "game.rec", "--mute"});
    ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed));
    EXPECT_EQ(std::get<WindowOptions>(parsed).recordPath, "game.rec");
    EXPECT_TRUE(std::get<WindowOptions>(parsed).mute);
    parsed = parseWindowOptions({"--replay=old.rec"});
    ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed));
    EXPECT_EQ(std::get<WindowOptions>(parsed).replayPath, "old.rec");
    EXPECT_TRUE(std::get<WindowOptions>(parsed).recordPath.empty());
    // A file name that starts like an option is still the file's.
    parsed = parseWindowOptions({"--record", "--mute"});
    // The argument after --record is taken as its value without a look at its dashes, so here
    // --mute names a file.
    ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed));
    EXPECT_EQ(std::get<WindowOptions>(parsed).recordPath, "--mute");
}

TEST(WindowOptions, NoHistoryKeepsNoGames)
{
    auto parsed = parseWindowOptions({"--mute", "--no-history"});
    ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed));
    EXPECT_TRUE(std::get<WindowOptions>(parsed).noHistory);
    // Without the option the setting must be off. A refused command line would make std::get
    // throw, which GoogleTest reports as a failure.
    EXPECT_FALSE(std::get<WindowOptions>(parseWindowOptions({"--mute"})).noHistory);
}

// The list is kept as one string, commas included, whichever name or form brought it.
TEST(WindowOptions, PlacesAreNamedInFinnishOrEnglish)
{
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--paikat", "eurooppa,afrikka"}, {"--places", "eurooppa,afrikka"}, {"--paikat=eurooppa,afrikka"}}) {
        auto parsed = parseWindowOptions(args);
        ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed)) << args[0];
        EXPECT_EQ(std::get<WindowOptions>(parsed).places, "eurooppa,afrikka");
    }
    // Places may be combined with --record, while the refused table has them clash with --replay.
    EXPECT_EQ(std::get<WindowOptions>(parseWindowOptions({"--places", "harjoittele", "--record", "x"})).places,
              "harjoittele");
    // An empty string stands for no places given.
    EXPECT_TRUE(std::get<WindowOptions>(parseWindowOptions({"--mute"})).places.empty());
}

// These are substring searches, so "--scale N" and "--paikat NIMET" also pin the placeholder after
// the option. A new option is checked only once it is added to this list.
TEST(WindowUsage, NamesEveryOption)
{
    std::string usage = windowUsage();
    for (const char* option : {"--fullscreen", "--scale N", "--mute", "--help", "--version", "--headless", "--no-history",
                               "--tulokset", "--results", "--paikat NIMET", "--places", "harjoittele", "eurooppa"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace nalle
