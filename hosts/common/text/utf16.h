#pragma once

#include <string>
#include <string_view>

namespace nalle {

// The one conversion between the UTF-8 the program keeps its texts and paths in and the
// UTF-16 of Windows' wide calls (wchar_t holds one UTF-16 unit there). A malformed UTF-8
// sequence, or a surrogate without its pair, becomes U+FFFD, as Windows' own conversion
// makes it.
std::wstring utf16FromUtf8(std::string_view text);
std::string utf8FromUtf16(std::wstring_view text);

}  // namespace nalle
