/*
 * Checks how a list of setting words becomes the web page's options: the defaults of an empty
 * list, the clock's start, the choice of places and the errors for words that cannot be used. Good
 * input is judged by the fields of the returned options. Bad input runs through one parameterised
 * test, whose cases pair the words with the exact message, Finnish before the slash and English
 * after it.
 */
#include "web_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace nalle {
namespace {

TEST(WebOptionsTest, NoSettingsMeansTheLocalClock)
{
    EXPECT_FALSE(parseWebOptions({}).clockStart);
}

TEST(WebOptionsTest, ClockSettingFixesTheStart)
{
    // The start counts seconds from midnight: 8 * 3600 + 30 * 60 + 0.25 = 30600.25, which a double
    // holds exactly, so plain equality will do.
    EXPECT_EQ(parseWebOptions({"--clock", "08:30:00.25"}).clockStart, 3060025 / 100.0);
}

TEST(WebOptionsTest, PlacesAreTheRegionsNamed)
{
    EXPECT_TRUE(parseWebOptions({}).places.isWholeTable());
    EXPECT_TRUE(parseWebOptions({"--places", "kaikki"}).places.isWholeTable());
    const WebOptions options = parseWebOptions({"--places", "afrikka,eurooppa", "--clock", "08:30:00.25"});
    // The regions were typed the other way round, so the name does not keep the order of typing.
    EXPECT_EQ(options.places.name, "eurooppa,afrikka");
    EXPECT_EQ(options.places.places.size(), 35);
    EXPECT_THROW(parseWebOptions({"--places", "pohjola"}), PlaceChoiceError);
    // Practice is made from the games the page keeps, once the program runs.
    EXPECT_TRUE(parseWebOptions({"--places", "harjoittele"}).practice);
    EXPECT_FALSE(parseWebOptions({"--places", "aasia"}).practice);
}

struct BadCase {
    std::vector<std::string_view> arguments;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in BadCase's namespace.
void PrintTo(const BadCase& c, std::ostream* os)
{
    for (std::string_view argument : c.arguments) *os << "'" << argument << "' ";
    *os << "-> " << c.message;
}

class BadWebOptionsTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadWebOptionsTest, SaysWhatIsWrongInOneLine)
{
    try {
        parseWebOptions(GetParam().arguments);
        // Reached only when nothing was thrown; an exception of another type passes the catch and
        // fails the test too.
        FAIL() << "accepted";
    } catch (const WebOptionsError& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, BadWebOptionsTest, testing::Values(
    BadCase{{"--fast"}, "tuntematon asetus '--fast' / unknown setting '--fast'"},
    BadCase{{"--clock"}, "clock: aika HH:MM:SS.hh puuttuu / clock: a time HH:MM:SS.hh is missing"},
    BadCase{{"--clock", "noon"}, "clock: 'noon' ei ole aika HH:MM:SS.hh / clock: 'noon' is not a time HH:MM:SS.hh"},
    // What the page address brings is shown, not obeyed: a line break cannot start a line.
    BadCase{{"--clock", "12\n00"}, "clock: '12\\n00' ei ole aika HH:MM:SS.hh / clock: '12\\n00' is not a time HH:MM:SS.hh"},
    BadCase{{"--clock", "12:00:00", "extra"}, "tuntematon asetus 'extra' / unknown setting 'extra'"},
    BadCase{{"--places"}, "places: paikkojen nimet puuttuvat / places: the names of the places are missing"}));

}  // namespace
}  // namespace nalle
