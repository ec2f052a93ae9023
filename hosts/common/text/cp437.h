#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nalle {

// Code page 437 and Unicode: the glyph each of the 256 codes shows (codes 1..31 and 127 as
// their graphic symbols, 0 and 255 as blanks), and the way back for typed characters.
char32_t unicodeFromCp437(std::uint8_t code);
// ASCII maps to itself; the symbols of codes 1..31, 127 and 128..255 to their codes.
std::optional<std::uint8_t> cp437FromUnicode(char32_t character);

// Appends a character as UTF-8.
void appendUtf8(std::string& out, char32_t character);
// Appends code page 437 bytes as the glyphs they show, in UTF-8.
void appendCp437Glyphs(std::string& out, std::string_view cp437);

}  // namespace nalle
