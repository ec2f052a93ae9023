#pragma once

#include <cstdint>
#include <string>

namespace nalle {

// A clock for replays: it moves only by the game's pauses, tones and tunes, so a
// run never depends on how fast the machine is. Kept in whole nanoseconds to stay exact.
class VirtualClock {
public:
    static constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

    explicit VirtualClock(double startSecondsOfDay = 0.0);

    void advance(std::int64_t nanoseconds);
    std::int64_t elapsedNanoseconds() const { return elapsed_; }
    double elapsedSeconds() const { return static_cast<double>(elapsed_) / kNanosecondsPerSecond; }
    // Seconds since midnight, floored to hundredths, wrapping at 24 hours.
    double timeOfDay() const;

private:
    std::int64_t start_;
    std::int64_t elapsed_ = 0;
};

std::int64_t nanosecondsFromSeconds(double seconds);
// Seconds with four decimals, e.g. "12.3450".
std::string formatSeconds(std::int64_t nanoseconds);

}  // namespace nalle
