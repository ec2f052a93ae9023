#pragma once

#include <optional>
#include <string_view>

namespace nalle {

// A fixed start time "HH:MM:SS.hh" (or "HH:MM:SS") as seconds since midnight; nothing when
// the text is not such a time of day.
std::optional<double> parseClockSetting(std::string_view text);

}  // namespace nalle
