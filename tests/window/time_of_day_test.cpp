/*
 * Checks the turning of a time of day into seconds with hundredths, first on fixed values, then by
 * holding localClockSeconds between two readings of the C library's local time.
 */
#include "time_of_day.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace nalle {
namespace {

TEST(SecondsSinceMidnight, CountsHundredths)
{
    EXPECT_DOUBLE_EQ(secondsSinceMidnight(0, 0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(secondsSinceMidnight(12, 34, 56, 78), 45296.78);
    EXPECT_DOUBLE_EQ(secondsSinceMidnight(23, 59, 59, 99), 86399.99);
}

double localSecondsNow()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
}

TEST(LocalClock, IsTheLocalTimeOfDayInHundredths)
{
    double before = localSecondsNow();
    double clock = localClockSeconds();
    double after = localSecondsNow();
    EXPECT_GE(clock, 0.0);
    EXPECT_LT(clock, 86400.0);
    double hundredths = clock * 100.0;
    EXPECT_NEAR(hundredths, std::round(hundredths), 1e-6);
    if (after >= before) {  // not across midnight
        EXPECT_GE(clock, before);
        // The readings drop fractions: with both at 10, a clock of 10.99 is still right, hence the
        // extra second.
        EXPECT_LT(clock, after + 1.0);
    }
}

}  // namespace
}  // namespace nalle
