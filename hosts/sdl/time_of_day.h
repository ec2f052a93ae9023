#pragma once

namespace nalle {

// Seconds since midnight with hundredths, as the PC's clock counts them.
double secondsSinceMidnight(int hours, int minutes, int seconds, int hundredths);

// The local time of day now, in hundredths of a second.
double localClockSeconds();

}  // namespace nalle
