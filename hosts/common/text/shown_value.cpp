#include "text/shown_value.h"

#include <optional>

#include "text/utf8.h"

namespace nalle {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void appendEscaped(std::string& out, char32_t code, bool rawByte)
{
    switch (code) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\\': out += "\\\\"; return;
    default: break;
    }
    out += rawByte || code < 0x80 ? "\\x" : "\\u";
    int digits = rawByte || code < 0x80 ? 2 : 4;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHexDigits[(code >> shift) & 0xF];
}

// C0, DEL and C1; the line and paragraph separators, which end a line in some terminals
// and viewers; and the marks and controls of writing direction, which turn the rest of a
// line round as it is shown (U+202E makes "txt.exe" look like "exe.txt").
bool isControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// The escapes of shownValue over the whole value.
std::string shownText(std::string_view part)
{
    std::string shown;
    shown.reserve(part.size());
    while (!part.empty()) {
        std::optional<Utf8Character> character = frontUtf8Character(part);
        if (!character) {
            appendEscaped(shown, static_cast<unsigned char>(part[0]), true);
            part.remove_prefix(1);
            continue;
        }
        if (isControl(character->code) || character->code == '\\')
            appendEscaped(shown, character->code, false);
        else
            shown.append(part.substr(0, character->length));
        part.remove_prefix(character->length);
    }
    return shown;
}

}  // namespace

std::string shownValue(std::string_view value)
{
    constexpr std::size_t kShown = 80;
    if (value.size() <= kShown) return shownText(value);
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    return shownText(value.substr(0, cut)) + "...";
}

std::string shownPath(std::string_view path)
{
    // Unchanged but for doubled backslashes: nothing to escape, and a Windows path stays
    // one the reader can copy.
    const std::string escaped = shownText(path);
    std::string undoubled;
    undoubled.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        undoubled += escaped[i];
        if (escaped[i] == '\\' && i + 1 < escaped.size() && escaped[i + 1] == '\\') ++i;
    }
    return undoubled == path ? std::string(path) : escaped;
}

}  // namespace nalle
