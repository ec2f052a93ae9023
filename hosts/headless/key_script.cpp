/*
 * Turns a script's text into the list of keys it types. One reader walks the bytes with a single
 * position, at_: line breaks are skipped, a "{" starts a named or numbered key, and anything else
 * is decoded as one UTF-8 character and mapped to its code page 437 byte. Each branch moves at_
 * past what it took, which is what ends the loop. The first fault throws, so no partial list is
 * returned.
 */
#include "key_script.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "cp437.h"
#include "shown_value.h"
#include "utf8.h"

namespace nalle {

namespace {

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEscape = 27;

struct NamedKey {
    std::string_view name;
    int code;
    bool extended;  // a zero byte and this scan code
};

// Names match exactly, capitals included, so {enter} is refused. ENTER needs a name because a line
// break in the script types nothing.
constexpr std::array kNamedKeys{
    NamedKey{"ENTER", kEnter, false}, NamedKey{"ESC", kEscape, false},
    NamedKey{"UP", 72, true},         NamedKey{"DOWN", 80, true},
    NamedKey{"LEFT", 75, true},       NamedKey{"RIGHT", 77, true},
    NamedKey{"F1", 59, true},         NamedKey{"F2", 60, true},
    NamedKey{"F3", 61, true},         NamedKey{"F4", 62, true},
    NamedKey{"F5", 63, true},         NamedKey{"F6", 64, true},
    NamedKey{"F7", 65, true},         NamedKey{"F8", 66, true},
    NamedKey{"F9", 67, true},         NamedKey{"F10", 68, true},
};

// The count-and-character form gives a key of one byte even for code 0, as {#0} asks.
KeyText byteKey(int code) { return KeyText(1, static_cast<char>(code)); }

// Walks the script byte by byte; positions in messages count bytes from 1.
class KeyScriptReader {
public:
    // Only a view of the script is kept, so its text must outlive the reader.
    KeyScriptReader(std::string_view script, std::size_t firstByte) : script_(script), firstByte_(firstByte) {}

    std::vector<KeyText> read()
    {
        while (at_ < script_.size()) {
            char c = script_[at_];
            if (c == '\n' || c == '\r')
                ++at_;
            else if (c == '{')
                braced();
            else
                keys_.push_back(typedCharacter());
        }
        // The list is moved out, so a reader serves one read().
        return std::move(keys_);
    }

private:
    [[noreturn]] void fail(const std::string& what, std::size_t position) const
    {
        // Index 4 in a part that starts at byte 100 of the whole script is reported as byte 105.
        throw KeyScriptError("key script: " + what + " at byte " + std::to_string(firstByte_ + position + 1));
    }

    void braced()
    {
        std::size_t open = at_;
        // Tested before the search for "}", which would otherwise take the second "{" as the sign
        // of an unclosed name.
        if (script_.substr(open, 2) == "{{") {
            keys_.push_back("{");
            at_ += 2;
            return;
        }
        std::size_t close = script_.find('}', open);
        // A name must close before the next line break or "{". In "{UP{DOWN}" the "{" at 3 comes
        // before the "}" at 8, so the first brace is reported as unclosed. When neither is found,
        // lineEnd is npos, the largest value, and the comparison is false.
        std::size_t lineEnd = script_.find_first_of("\r\n{", open + 1);
        if (close == std::string_view::npos || lineEnd < close) fail("unclosed \"{\"", open);
        std::string_view name = script_.substr(open + 1, close - open - 1);
        keys_.push_back(namedKey(name, open));
        at_ = close + 1;
    }

    KeyText namedKey(std::string_view name, std::size_t position) const
    {
        for (const NamedKey& key : kNamedKeys)
            if (key.name == name) return key.extended ? extendedKey(key.code) : byteKey(key.code);
        if (name.starts_with('#')) {
            if (std::optional<int> code = byteCode(name.substr(1))) return byteKey(*code);
            fail("key code {" + shownValue(name) + "} is not a number 0..255", position);
        }
        fail("unknown key {" + shownValue(name) + "}", position);
    }

    static std::optional<int> byteCode(std::string_view digits)
    {
        // Three digits at most keep the value under 1000, so it cannot overflow. {#065} is 65,
        // while {#0065} and {#} are refused.
        if (digits.empty() || digits.size() > 3) return std::nullopt;
        int value = 0;
        for (char d : digits) {
            if (d < '0' || d > '9') return std::nullopt;
            value = value * 10 + (d - '0');
        }
        if (value > 255) return std::nullopt;
        return value;
    }

    KeyText typedCharacter()
    {
        // Decoding moves at_ past the character, so its first byte is remembered for the message.
        std::size_t start = at_;
        char32_t character = utf8Character();
        std::optional<std::uint8_t> code = cp437FromUnicode(character);
        if (!code) fail("character U+" + hex(character) + " has no key in code page 437", start);
        return byteKey(*code);
    }

    // One UTF-8 character; overlong forms, surrogates and cut-off sequences are refused.
    char32_t utf8Character()
    {
        std::optional<Utf8Character> character = frontUtf8Character(script_.substr(at_));
        if (!character) fail("invalid UTF-8", at_);
        at_ += character->length;
        return character->code;
    }

    static std::string hex(char32_t value)
    {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string text;
        // The first shift sets the number of digits: 12 gives four, 16 five and 20 six. U+1F600
        // starts at 16 and prints 1F600; smaller values are padded with zeros to four digits.
        for (int shift = value > 0xFFFFF ? 20 : value > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4) text += kDigits[(value >> shift) & 0xF];
        return text;
    }

    std::string_view script_;
    std::size_t firstByte_;  // where script_ starts in the whole script
    std::size_t at_ = 0;
    std::vector<KeyText> keys_;
};

}  // namespace

std::vector<KeyText> parseKeyScript(std::string_view script, std::size_t firstByte)
{
    return KeyScriptReader(script, firstByte).read();
}

}  // namespace nalle
