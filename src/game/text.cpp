/*
 * Handles the game's texts as bytes, one per character once converted. Literals pass through
 * cp437Text before they are shown or compared, and the searches then count positions in bytes.
 */
#include "text.h"

#include <stdexcept>

namespace nalle {

std::string upperCase(std::string_view text)
{
    std::string upper(text);
    // Bytes from 0x80 up stay as they are, which is why judgeLetter maps ä and ö itself.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string cp437Text(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            continue;
        }
        // ä is C3 A4 and becomes 84; another lead byte or a cut-off pair throws.
        if (byte != 0xC3 || i + 1 == utf8.size())
            throw std::logic_error("game text outside ASCII and ä Ä ö Ö");
        switch (static_cast<unsigned char>(utf8[++i])) {
        case 0xA4: out += '\x84'; break;  // ä
        case 0x84: out += '\x8E'; break;  // Ä
        case 0xB6: out += '\x94'; break;  // ö
        case 0x96: out += '\x99'; break;  // Ö
        default: throw std::logic_error("game text outside ASCII and ä Ä ö Ö");
        }
    }
    return out;
}

int findFrom(int start, std::string_view text, std::string_view part)
{
    if (start < 1 || static_cast<std::size_t>(start) > text.size()) return 0;
    const std::size_t at = text.find(part, static_cast<std::size_t>(start - 1));
    // N in BERN is found at offset 3 and returned as 4, leaving 0 free for "none".
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

bool hasCharacter(std::string_view text, std::string_view part)
{
    if (part.size() != 1) return false;
    return text.find(part[0]) != std::string_view::npos;
}

}  // namespace nalle
