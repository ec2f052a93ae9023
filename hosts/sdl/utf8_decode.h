#pragma once

#include <string_view>
#include <vector>

namespace nalle {

// The characters of a UTF-8 text. A malformed or overlong sequence gives U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

}  // namespace nalle
