/*
 * Decodes UTF-8 strictly, one character at a time. Both public functions go through readFront,
 * which reports a code, the bytes used and whether they were valid; one function turns an invalid
 * reading into nothing, the other keeps its U+FFFD and goes on after the bytes used.
 */
#include "text/utf8.h"

#include <cstdint>

namespace nalle {
namespace {

struct LeadByte {
    int continuationCount;
    char32_t bits;
};

// -1 continuations: a byte that cannot start a character.
LeadByte readLead(std::uint8_t byte)
{
    if (byte < 0x80) return {0, byte};
    if ((byte & 0xE0) == 0xC0) return {1, static_cast<char32_t>(byte & 0x1F)};
    if ((byte & 0xF0) == 0xE0) return {2, static_cast<char32_t>(byte & 0x0F)};
    if ((byte & 0xF8) == 0xF0) return {3, static_cast<char32_t>(byte & 0x07)};
    return {-1, 0};
}

bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The count indexes the table, so it must be 0 to 3. C0 80 decodes to 0, below the 0x80 that two
// bytes must reach, and is refused.
bool isShortestForm(char32_t character, int continuationCount)
{
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return character >= kSmallest[continuationCount];
}

bool isScalarValue(char32_t character)
{
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

// Reads the character at the front: its code, the bytes read, and whether it is valid.
struct Reading {
    char32_t code;
    std::size_t consumed;
    bool valid;
};

// The text must not be empty, as the first byte is read unchecked. At least one byte is always
// consumed, which is what ends the loop in decodeUtf8.
Reading readFront(std::string_view text)
{
    std::size_t i = 0;
    LeadByte lead = readLead(static_cast<std::uint8_t>(text[i++]));
    if (lead.continuationCount < 0) return {kReplacementCharacter, i, false};
    char32_t character = lead.bits;
    int read = 0;
    // Stops before a byte that does not continue the character: E2 82 41 gives one U+FFFD for two
    // bytes, and the 41 is then read as "A". Whole, E2 82 AC builds up 0x2, 0x82, 0x20AC.
    while (read < lead.continuationCount && i < text.size() && isContinuation(static_cast<std::uint8_t>(text[i]))) {
        character = (character << 6) | (static_cast<std::uint8_t>(text[i++]) & 0x3F);
        ++read;
    }
    bool whole = read == lead.continuationCount;
    bool valid = whole && isShortestForm(character, read) && isScalarValue(character);
    return {valid ? character : kReplacementCharacter, i, valid};
}

}  // namespace

std::optional<Utf8Character> frontUtf8Character(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    Reading reading = readFront(text);
    // Tests the flag and not the code, since a text may properly contain U+FFFD.
    if (!reading.valid) return std::nullopt;
    return Utf8Character{reading.code, reading.consumed};
}

std::vector<char32_t> decodeUtf8(std::string_view text)
{
    std::vector<char32_t> characters;
    while (!text.empty()) {
        Reading reading = readFront(text);
        characters.push_back(reading.code);
        text.remove_prefix(reading.consumed);
    }
    return characters;
}

}  // namespace nalle
