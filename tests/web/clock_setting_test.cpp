/*
 * Checks that parseClockSetting turns a time of day into seconds since midnight and refuses all
 * the malformed or out-of-range texts listed; both tables feed the same parameterized test.
 */
#include "clock_setting.h"

#include <gtest/gtest.h>

#include <string>

namespace nalle {
namespace {

struct ClockCase {
    std::string text;
    std::optional<double> seconds;
};

void PrintTo(const ClockCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class ClockSettingTest : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockSettingTest, ReadsTimesOfDayOnly)
{
    EXPECT_EQ(parseClockSetting(GetParam().text), GetParam().seconds);
}

// The comparison is exact, so fractions are written as whole hundredths over 100: 12:34:56.78 is
// 45296.78 seconds, or 4529678 / 100.0. The hundredths may be left out: 07:05:03 is 25200 + 300 +
// 3.
INSTANTIATE_TEST_SUITE_P(TimesOfDay, ClockSettingTest, testing::Values(
    ClockCase{"00:00:00.00", 0.0},
    ClockCase{"12:00:00.00", 43200.0},
    ClockCase{"12:34:56.78", 4529678 / 100.0},
    ClockCase{"23:59:59.99", 8639999 / 100.0},
    ClockCase{"07:05:03", 25503.0}));

// Each field needs two digits, a point needs exactly two more, and signs or trailing spaces are
// refused.
INSTANTIATE_TEST_SUITE_P(NotTimesOfDay, ClockSettingTest, testing::Values(
    ClockCase{"", std::nullopt},
    ClockCase{"24:00:00.00", std::nullopt},
    ClockCase{"12:60:00.00", std::nullopt},
    ClockCase{"12:00:60.00", std::nullopt},
    ClockCase{"7:05:03", std::nullopt},
    ClockCase{"12:00", std::nullopt},
    ClockCase{"12:00:00.5", std::nullopt},
    ClockCase{"12:00:00.", std::nullopt},
    ClockCase{"12:00:00.000", std::nullopt},
    ClockCase{"12-00-00", std::nullopt},
    ClockCase{"12:00:00 ", std::nullopt},
    ClockCase{"+1:00:00", std::nullopt}));

}  // namespace
}  // namespace nalle
