#include "recording_host.h"

#include <cmath>

namespace nalle {

RecordingHost::RecordingHost(Host& host, RecordingWriter& writer)
    : host_(host), writer_(writer), start_(Clock::now())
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
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_);
    writer_.key(elapsed.count(), key);
    host_.keyTaken(key);
}

int hundredthsOf(double clockSeconds)
{
    return static_cast<int>(std::lround(clockSeconds * 100.0));
}

}  // namespace nalle
