#pragma once

#include <string>
#include <string_view>

namespace nalle {

// A value quoted in a message: whole when short, else its first 80 bytes (never cutting a
// UTF-8 character) and "...", so one bad argument gives one readable line.
inline std::string shownValue(std::string_view value)
{
    constexpr std::size_t kShown = 80;
    if (value.size() <= kShown) return std::string(value);
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    return std::string(value.substr(0, cut)) + "...";
}

}  // namespace nalle
