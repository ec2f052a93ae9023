/*
 * Converts text between UTF-8 and UTF-16 units held in wchar_t. Towards UTF-16, decodeUtf8 checks
 * the bytes and yields code points, which are split into surrogate pairs where needed; on the way
 * back pairs are joined first and then written as UTF-8. Malformed input does not stop either
 * conversion: U+FFFD takes its place and reading goes on.
 */
#include "text/utf16.h"

#include "text/utf8.h"

namespace nalle {

namespace {

constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstBeyondBmp = 0x10000;

// Checks nothing itself, so the caller must have joined or replaced surrogates before calling.
void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < kFirstBeyondBmp) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::wstring utf16FromUtf8(std::string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (char32_t code : decodeUtf8(text)) {
        if (code < kFirstBeyondBmp) {
            out += static_cast<wchar_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600: the upper bits, 0x3D, give 0xD83D and the low ten,
            // 0x200, give 0xDE00.
            code -= kFirstBeyondBmp;
            out += static_cast<wchar_t>(kFirstSurrogate + (code >> 10));
            out += static_cast<wchar_t>(kFirstLowSurrogate + (code & 0x3FF));
        }
    }
    return out;
}

std::string utf8FromUtf16(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto unit = static_cast<char32_t>(text[i]) & 0xFFFF;
        if (unit < kFirstSurrogate || unit > kLastSurrogate) {
            appendUtf8(out, unit);
            continue;
        }
        // Zero at the end of the text is no low surrogate, so a high one standing last is
        // replaced.
        char32_t next = i + 1 < text.size() ? static_cast<char32_t>(text[i + 1]) & 0xFFFF : 0;
        if (unit < kFirstLowSurrogate && next >= kFirstLowSurrogate && next <= kLastSurrogate) {
            appendUtf8(out, kFirstBeyondBmp + ((unit - kFirstSurrogate) << 10) + (next - kFirstLowSurrogate));
            ++i;
        } else {
            // Uses up this unit only, so the one after it is still read for itself.
            appendUtf8(out, kReplacementCharacter);
        }
    }
    return out;
}

}  // namespace nalle
