/*
 * Reads the local clock as seconds since midnight, with the hundredths cut, not rounded.
 */
#include "time_of_day.h"

#include <chrono>
#include <ctime>

namespace nalle {

// For 1:02:03 and 50 hundredths: (1 * 60 + 2) * 60 + 3 + 0.5 = 3723.5.
double secondsSinceMidnight(int hours, int minutes, int seconds, int hundredths)
{
    return (hours * 60 + minutes) * 60 + seconds + hundredths / 100.0;
}

double localClockSeconds()
{
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t whole = system_clock::to_time_t(now);
    // to_time_t may round; take the hundredths from the same whole second.
    auto sinceWhole = now - system_clock::from_time_t(whole);
    // A whole second rounded up leaves a negative rest: 12.7 taken as 13 leaves -0.3, put right
    // here to 12 and 0.7.
    if (sinceWhole < system_clock::duration::zero()) {
        --whole;
        sinceWhole += seconds(1);
    }
    std::tm local{};
    localtime_r(&whole, &local);
    int hundredths = static_cast<int>(duration_cast<milliseconds>(sinceWhole).count() / 10);
    return secondsSinceMidnight(local.tm_hour, local.tm_min, local.tm_sec, hundredths);
}

}  // namespace nalle
