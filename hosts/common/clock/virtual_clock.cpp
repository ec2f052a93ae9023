/*
 * Time is kept as a fixed start plus an elapsed count that never goes back, both in whole
 * nanoseconds, and turned into seconds only when asked for.
 */
#include "clock/virtual_clock.h"

#include <cmath>
#include <string>

#include "text/zero_padded.h"

namespace nalle {

namespace {

constexpr std::int64_t kNanosecondsPerHundredth = VirtualClock::kNanosecondsPerSecond / 100;
constexpr std::int64_t kHundredthsPerDay = 24LL * 60 * 60 * 100;

}  // namespace

VirtualClock::VirtualClock(double startSecondsOfDay) : start_(nanosecondsFromSeconds(startSecondsOfDay)) {}

void VirtualClock::advance(std::int64_t nanoseconds)
{
    if (nanoseconds > 0) elapsed_ += nanoseconds;
}

double VirtualClock::timeOfDay() const
{
    // Whole hundredths are wrapped before the division: a start of 86399.99 s and 20 ms elapsed
    // give 8640001, which wraps to 1, or 0.01.
    std::int64_t hundredths = (start_ + elapsed_) / kNanosecondsPerHundredth % kHundredthsPerDay;
    return static_cast<double>(hundredths) / 100.0;
}

std::int64_t nanosecondsFromSeconds(double seconds)
{
    // Written as a negation so that NaN gives 0 too.
    if (!(seconds > 0.0)) return 0;
    return std::llround(seconds * VirtualClock::kNanosecondsPerSecond);
}

std::string formatSeconds(std::int64_t nanoseconds)
{
    constexpr std::int64_t kTenThousandth = VirtualClock::kNanosecondsPerSecond / 10'000;
    // Half a unit rounds to nearest: 12345678900 ns becomes 123457 units, "12.3457".
    std::int64_t units = (nanoseconds + kTenThousandth / 2) / kTenThousandth;
    return zeroPadded(units / 10'000, 0) + '.' + zeroPadded(units % 10'000, 4);
}

}  // namespace nalle
