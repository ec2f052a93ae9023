#include "recording/recording_host.h"

#include <cmath>
#include <ctime>

namespace nalle {

namespace {

// The monotonic clock steady_clock reads, read directly: steady_clock's error path brings
// the whole of std::system_error (and printf with it) into the web page.
std::int64_t monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

RecordingHost::RecordingHost(Host& host, RecordingWriter& writer)
    : host_(host), writer_(writer), startNanoseconds_(monotonicNanoseconds())
{
}

double RecordingHost::clockSeconds()
{
    // The game gets the reading as it is written, so a replay hands it exactly the same number.
    int hundredths = hundredthsOf(host_.clockSeconds());
    writer_.clock(hundredths);
    return hundredths / 100.0;
}

void RecordingHost::keyTaken(const KeyText& key)
{
    writer_.key((monotonicNanoseconds() - startNanoseconds_) / 1'000'000, key);
    host_.keyTaken(key);
}

int hundredthsOf(double clockSeconds)
{
    return static_cast<int>(std::lround(clockSeconds * 100.0));
}

}  // namespace nalle
