#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace nalle {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0;  // bytes it takes
};

// The character a UTF-8 text starts with; nothing when the text is empty or starts with a
// malformed, overlong, surrogate or cut-off sequence.
std::optional<Utf8Character> frontUtf8Character(std::string_view text);

// The characters of a UTF-8 text. A malformed or overlong sequence gives U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace nalle
