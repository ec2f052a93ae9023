/*
 * Converts between code page 437, Unicode and UTF-8. One table indexed by code serves both
 * directions: read directly from code to character, searched from character to code, with a few
 * aliases tried last. appendUtf8 does the encoding for any character and is also what
 * appendCp437Glyphs uses for each byte it has looked up.
 */
#include "text/cp437.h"

#include <array>

namespace nalle {

namespace {

// What each code shows: the symbols of codes 1..31 and 127 instead of control characters,
// a blank for code 0, the no-break space (a blank too) for code 255.
constexpr std::array<char32_t, 256> kUnicode{
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// Other spellings of the same letters: Greek beta, mu and the ohm sign.
struct Alias {
    char32_t character;
    std::uint8_t code;
};
// These work one way only: Greek beta gives code 225, but 225 comes back as the table's "ß".
constexpr std::array<Alias, 3> kAliases{{{U'β', 225}, {U'μ', 230}, {U'Ω', 234}}};

}  // namespace

char32_t unicodeFromCp437(std::uint8_t code)
{
    // A byte cannot exceed 255 and the table has 256 entries, so no range check is needed.
    return kUnicode[code];
}

std::optional<std::uint8_t> cp437FromUnicode(char32_t character)
{
    // Must come before the search: the table shows a blank at code 0 too, so a space would be
    // found there instead of at 32. Control characters also keep their own number, while "☺" is
    // found by the search as code 1.
    if (character < 128) return static_cast<std::uint8_t>(character);
    for (std::size_t code = 0; code < kUnicode.size(); ++code) {
        if (kUnicode[code] == character) return static_cast<std::uint8_t>(code);
    }
    for (const Alias& alias : kAliases) {
        if (alias.character == character) return alias.code;
    }
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t character)
{
    const auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    std::uint32_t c = character;
    // Surrogates and values past the end of Unicode have no UTF-8 form; they are replaced, not
    // dropped, and come out as EF BF BD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;  // not a character
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        // The lead byte takes the high bits, and each byte after it six more: "ä" (U+00E4) gives
        // C3 A4, and "☺" (U+263A) gives E2 98 BA by the branch below.
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

void appendCp437Glyphs(std::string& out, std::string_view cp437)
{
    // The cast maps a negative char to 128..255. Control bytes become their symbols, so a line
    // feed (10) is written as "◙" and breaks no line.
    for (char c : cp437) appendUtf8(out, unicodeFromCp437(static_cast<std::uint8_t>(c)));
}

}  // namespace nalle
