#pragma once

#include <string>

namespace nalle {

// A whole number in decimal, padded with leading zeros to at least this many characters
// (the sign counted), as printf's "%0*lld" writes it; small, where the printf family would
// bring its floating-point formatting into the web page.
inline std::string zeroPadded(long long value, int width)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(value < 0 ? 1 : 0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

}  // namespace nalle
