/*
 * Parses left to right with one shared position, which twoDigits and skip advance only when they
 * succeed. parseClockSetting checks each range as it goes and gives nothing at the first mismatch.
 */
#include "clock_setting.h"

#include <cstddef>

namespace nalle {

namespace {

// Reads exactly two digits at pos and moves past them; nothing when they are not there.
std::optional<int> twoDigits(std::string_view text, std::size_t& pos)
{
    if (pos + 2 > text.size()) return std::nullopt;
    char high = text[pos], low = text[pos + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') return std::nullopt;
    pos += 2;
    return (high - '0') * 10 + (low - '0');
}

bool skip(std::string_view text, std::size_t& pos, char separator)
{
    if (pos >= text.size() || text[pos] != separator) return false;
    ++pos;
    return true;
}

}  // namespace

std::optional<double> parseClockSetting(std::string_view text)
{
    std::size_t pos = 0;
    std::optional<int> hours = twoDigits(text, pos);
    if (!hours || *hours > 23 || !skip(text, pos, ':')) return std::nullopt;
    std::optional<int> minutes = twoDigits(text, pos);
    if (!minutes || *minutes > 59 || !skip(text, pos, ':')) return std::nullopt;
    std::optional<int> seconds = twoDigits(text, pos);
    if (!seconds || *seconds > 59) return std::nullopt;
    int hundredths = 0;
    if (pos < text.size()) {
        std::optional<int> fraction;
        // Whatever follows the seconds must begin with a dot and two digits: "12:00:00." and
        // "12:00:00.5" are refused.
        if (!skip(text, pos, '.') || !(fraction = twoDigits(text, pos))) return std::nullopt;
        hundredths = *fraction;
    }
    if (pos != text.size()) return std::nullopt;
    // Adds up in whole hundredths and divides once, so rounding happens only there: 01:02:03.04 is
    // 372304 / 100.0 = 3723.04.
    return (((*hours * 60 + *minutes) * 60 + *seconds) * 100 + hundredths) / 100.0;
}

}  // namespace nalle
