#include "recording/key_script.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "text/cp437.h"
#include "text/shown_value.h"
#include "text/utf8.h"
#include "text/zero_padded.h"

namespace nalle {

namespace {

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEscape = 27;

struct NamedKey {
    std::string_view name;
    int code;
    bool extended;  // a zero byte and this scan code
};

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

KeyText byteKey(int code) { return KeyText(1, static_cast<char>(code)); }

// Walks the script byte by byte; positions in messages count bytes from 1.
class KeyScriptReader {
public:
    explicit KeyScriptReader(std::string_view script) : script_(script) {}

    KeyScript read()
    {
        if (script_.starts_with(kRecordingStart)) header();
        if (!result_.recording) {
            steps();
            return std::move(result_);
        }
        // A recording is written line by line as the game goes: whatever comes after the
        // first damage is left, and the steps before it are replayed.
        try {
            steps();
        } catch (const KeyScriptError& error) {
            result_.damage = damageLine(error.what());
        }
        return std::move(result_);
    }

private:
    static constexpr std::string_view kRecordingStart = "{RECORDING";

    void steps()
    {
        while (at_ < script_.size()) {
            char c = script_[at_];
            if (c == '\n' || c == '\r')
                ++at_;
            else if (c == '{')
                braced();
            else
                addKey(typedCharacter());
        }
    }

    [[noreturn]] void fail(const std::string& what, std::size_t position)
    {
        failedAt_ = position;
        throw KeyScriptError("key script: " + what + " at byte " + std::to_string(position + 1));
    }

    void addKey(KeyText key)
    {
        ScriptStep step;
        step.key = std::move(key);
        step.atMilliseconds = pendingTime_;
        pendingTime_.reset();
        result_.steps.push_back(std::move(step));
    }

    // {RECORDING FORMAT PROGRAM VERSION HH:MM:SS.hh} alone on the first line. The format
    // is looked at first: another format may have other words after it.
    void header()
    {
        static const std::string kNotAHeader =
            "recording: the first line is not {RECORDING FORMAT PROGRAM VERSION HH:MM:SS.hh}";
        std::size_t lineEnd = std::min(script_.find('\n'), script_.size());
        std::string_view line = script_.substr(0, lineEnd);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() < 2 || line.back() != '}' || line.find('}') != line.size() - 1) throw KeyScriptError(kNotAHeader);
        std::vector<std::string_view> words = splitWords(line.substr(1, line.size() - 2));
        std::optional<int> format = words.size() >= 2 ? number(words[1]) : std::nullopt;
        if (words.empty() || words[0] != "RECORDING" || !format) throw KeyScriptError(kNotAHeader);
        if (*format != kRecordingFormat)
            throw KeyScriptError("recording: format " + shownValue(words[1]) + "; this program reads format " +
                                 std::to_string(kRecordingFormat));
        std::optional<int> start = words.size() == 5 ? clockHundredths(words[4]) : std::nullopt;
        if (!start) throw KeyScriptError(kNotAHeader);
        result_.recording = RecordingHeader{*format, std::string(words[2]) + " " + std::string(words[3]), *start};
        at_ = lineEnd;
    }

    std::string damageLine(const std::string& what) const
    {
        std::size_t line = 1 + static_cast<std::size_t>(std::count(script_.begin(), script_.begin() + failedAt_, '\n'));
        bool lastLineCut = script_.find('\n', failedAt_) == std::string_view::npos;
        std::string reason = what.substr(std::string_view("key script: ").size());
        return "recording: line " + std::to_string(line) + (lastLineCut ? " is cut off (" : " is damaged (") +
               reason + "); replayed up to there";
    }

    static std::vector<std::string_view> splitWords(std::string_view text)
    {
        std::vector<std::string_view> words;
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t end = std::min(text.find(' ', at), text.size());
            if (end > at) words.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return words;
    }

    // A whole number of at most nine digits.
    static std::optional<int> number(std::string_view digits)
    {
        if (digits.empty() || digits.size() > 9) return std::nullopt;
        int value = 0;
        for (char d : digits) {
            if (d < '0' || d > '9') return std::nullopt;
            value = value * 10 + (d - '0');
        }
        return value;
    }

    // HH:MM:SS.hh as hundredths since midnight.
    static std::optional<int> clockHundredths(std::string_view text)
    {
        if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') return std::nullopt;
        std::optional<int> h = number(text.substr(0, 2)), m = number(text.substr(3, 2)),
                           s = number(text.substr(6, 2)), f = number(text.substr(9, 2));
        if (!h || !m || !s || !f || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
        return ((*h * 60 + *m) * 60 + *s) * 100 + *f;
    }

    // SECONDS[.fraction], up to three decimals, as milliseconds.
    static std::optional<std::int64_t> milliseconds(std::string_view text)
    {
        std::size_t point = std::min(text.find('.'), text.size());
        std::string_view whole = text.substr(0, point);
        std::string_view fraction = point < text.size() ? text.substr(point + 1) : std::string_view{};
        if (point < text.size() && (fraction.empty() || fraction.size() > 3)) return std::nullopt;
        std::optional<int> seconds = number(whole);
        std::optional<int> part = fraction.empty() ? 0 : number(fraction);
        if (!seconds || !part) return std::nullopt;
        int scale = fraction.size() == 1 ? 100 : fraction.size() == 2 ? 10 : 1;
        return std::int64_t{*seconds} * 1000 + *part * scale;
    }

    void braced()
    {
        std::size_t open = at_;
        if (script_.substr(open, 2) == "{{") {
            addKey("{");
            at_ += 2;
            return;
        }
        std::size_t close = script_.find('}', open);
        std::size_t lineEnd = script_.find_first_of("\r\n{", open + 1);
        if (close == std::string_view::npos || lineEnd < close) fail("unclosed \"{\"", open);
        std::string_view name = script_.substr(open + 1, close - open - 1);
        if (!recordingItem(name, open)) addKey(namedKey(name, open));
        at_ = close + 1;
    }

    // {@SECONDS}, {CLOCK HH:MM:SS.hh}: what a recording keeps besides the keys.
    bool recordingItem(std::string_view name, std::size_t position)
    {
        if (name.starts_with('@')) {
            pendingTime_ = milliseconds(name.substr(1));
            if (!pendingTime_) fail("time {" + shownValue(name) + "} is not seconds with up to three decimals", position);
            return true;
        }
        if (name.starts_with("CLOCK ")) {
            std::optional<int> reading = clockHundredths(name.substr(6));
            if (!reading) fail("clock {" + shownValue(name) + "} is not HH:MM:SS.hh", position);
            ScriptStep step;
            step.kind = ScriptStep::Kind::Clock;
            step.clockHundredths = *reading;
            result_.steps.push_back(std::move(step));
            return true;
        }
        return false;
    }

    KeyText namedKey(std::string_view name, std::size_t position)
    {
        for (const NamedKey& key : kNamedKeys)
            if (key.name == name) return key.extended ? extendedKey(key.code) : byteKey(key.code);
        if (name.starts_with('#')) {
            if (std::optional<int> code = byteCode(name.substr(1))) return byteKey(*code);
            fail("key code {" + shownValue(name) + "} is not a number 0..255", position);
        }
        if (name.starts_with("SCAN ")) {
            if (std::optional<int> code = byteCode(name.substr(5))) return extendedKey(*code);
            fail("scan code {" + shownValue(name) + "} is not a number 0..255", position);
        }
        fail("unknown key {" + shownValue(name) + "}", position);
    }

    static std::optional<int> byteCode(std::string_view digits)
    {
        if (digits.size() > 3) return std::nullopt;
        const std::optional<int> value = number(digits);
        if (!value || *value > 255) return std::nullopt;
        return value;
    }

    KeyText typedCharacter()
    {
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
        for (int shift = value > 0xFFFFF ? 20 : value > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4) text += kDigits[(value >> shift) & 0xF];
        return text;
    }

    std::string_view script_;
    std::size_t at_ = 0;
    std::size_t failedAt_ = 0;
    std::optional<std::int64_t> pendingTime_;
    KeyScript result_;
};

// A character that reads back as itself and cannot be mistaken for markup or a blank.
bool writtenAsCharacter(std::uint8_t code)
{
    return code >= 0x20 && code != '{' && code != 0x7F && code != 0xFF;
}

}  // namespace

KeyScript readKeyScript(std::string_view script)
{
    return KeyScriptReader(script).read();
}

std::vector<KeyText> parseKeyScript(std::string_view script)
{
    std::vector<KeyText> keys;
    for (ScriptStep& step : readKeyScript(script).steps)
        if (step.kind == ScriptStep::Kind::Key) keys.push_back(std::move(step.key));
    return keys;
}

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "{" + std::string + "}".
std::string braced(std::string_view name)
{
    std::string text(1, '{');
    text += name;
    text += '}';
    return text;
}

}  // namespace

std::string keyScriptText(const KeyText& key)
{
    if (key.size() == 2 && key[0] == '\0') {
        int scan = static_cast<std::uint8_t>(key[1]);
        for (const NamedKey& named : kNamedKeys)
            if (named.extended && named.code == scan) return braced(named.name);
        return "{SCAN " + std::to_string(scan) + "}";
    }
    if (key.size() != 1) return {};
    auto code = static_cast<std::uint8_t>(key[0]);
    if (code == kEnter) return "{ENTER}";
    if (code == kEscape) return "{ESC}";
    if (code == '{') return "{{";
    if (!writtenAsCharacter(code)) return "{#" + std::to_string(code) + "}";
    std::string text;
    appendUtf8(text, unicodeFromCp437(code));
    return text;
}

std::string clockText(int hundredths)
{
    return zeroPadded(hundredths / 360000 % 24, 2) + ':' + zeroPadded(hundredths / 6000 % 60, 2) + ':' +
           zeroPadded(hundredths / 100 % 60, 2) + '.' + zeroPadded(hundredths % 100, 2);
}

}  // namespace nalle
