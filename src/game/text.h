#pragma once

#include <string>
#include <string_view>

namespace nalle {

// The game's upper-casing: only a..z change; ä and ö are mapped by the game itself.
std::string upperCase(std::string_view text);

// The game's own texts are written in the sources as UTF-8 and shown in code page 437;
// they use ASCII and ä Ä ö Ö only.
std::string cp437Text(std::string_view utf8);

// 1-based position of the first occurrence of part in text at or after start, 0 for none.
int findFrom(int start, std::string_view text, std::string_view part);

// True when some single character of text equals the whole of part.
bool hasCharacter(std::string_view text, std::string_view part);

}  // namespace nalle
