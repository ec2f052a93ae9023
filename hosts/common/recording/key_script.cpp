/*
 * Turns the text of key scripts and recordings into steps, keys and clock readings, and writes
 * keys, place words and clock times back in the same notation. Reading happens twice:
 * KeyScriptReader first runs StepDecoder over the whole text to find faults and fix the range
 * [begin, end), then ScriptSteps decodes that range again, one step per pop(). The text sits
 * behind a shared_ptr, so steps can outlive the KeyScript they came from. A fault travels as a
 * StepFault, which becomes a KeyScriptError for a plain script, or a damage message and a shorter
 * range for a recording.
 */
#include "recording/key_script.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "pc_keys.h"
#include "text/cp437.h"
#include "text/shown_value.h"
#include "text/utf8.h"
#include "text/zero_padded.h"

namespace nalle {

namespace {

// The extended keys a script names ({UP}); their scan codes are the PC's (pc_keys.h).
struct NamedKey {
    std::string_view name;
    PcKey pcKey;
};

// Read in both directions: namedKey() finds the key by name and keyScriptText() finds the name by
// scan code, so a new entry changes what is written as well as what is read. {ENTER} and {ESC} are
// absent because they are one-byte keys.
constexpr std::array kNamedKeys{
    NamedKey{"UP", PcKey::Up},     NamedKey{"DOWN", PcKey::Down}, NamedKey{"LEFT", PcKey::Left},
    NamedKey{"RIGHT", PcKey::Right}, NamedKey{"F1", PcKey::F1},   NamedKey{"F2", PcKey::F2},
    NamedKey{"F3", PcKey::F3},     NamedKey{"F4", PcKey::F4},     NamedKey{"F5", PcKey::F5},
    NamedKey{"F6", PcKey::F6},     NamedKey{"F7", PcKey::F7},     NamedKey{"F8", PcKey::F8},
    NamedKey{"F9", PcKey::F9},     NamedKey{"F10", PcKey::F10},
};

int scanCodeOf(const NamedKey& key) { return scanCodesOf(key.pcKey).plain; }

// A one-byte key, for codes 0..255. Codes above 127 may turn negative as char, so keyScriptText()
// goes back through uint8_t.
KeyText byteKey(int code) { return KeyText(1, static_cast<char>(code)); }

// The words are views into `text`, which must outlive them. A run of spaces gives no empty words.
std::vector<std::string_view> splitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        // With no space left, find gives npos and min makes it the text's size; `at` then passes
        // the end and the loop stops.
        std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// A whole number of at most nine digits.
std::optional<int> number(std::string_view digits)
{
    // Nine digits reach 999999999, which still fits a 32-bit int, so the sum below cannot
    // overflow. Signs and blanks fail the digit test.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    int value = 0;
    for (char d : digits) {
        if (d < '0' || d > '9') return std::nullopt;
        value = value * 10 + (d - '0');
    }
    return value;
}

// HH:MM:SS.hh as hundredths since midnight.
std::optional<int> clockHundredths(std::string_view text)
{
    // The length and the separators are checked first, so each substr below is in range and
    // exactly two characters long.
    if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') return std::nullopt;
    std::optional<int> h = number(text.substr(0, 2)), m = number(text.substr(3, 2)), s = number(text.substr(6, 2)),
                       f = number(text.substr(9, 2));
    if (!h || !m || !s || !f || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
    // 13:45:02.17 gives (13 * 60 + 45) * 60 + 2 = 49502 seconds, so 4950217. The fraction needs no
    // range check: two digits stop at 99.
    return ((*h * 60 + *m) * 60 + *s) * 100 + *f;
}

// SECONDS[.fraction], up to three decimals, as milliseconds.
std::optional<std::int64_t> milliseconds(std::string_view text)
{
    std::size_t point = std::min(text.find('.'), text.size());
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point < text.size() ? text.substr(point + 1) : std::string_view{};
    // A point must have digits after it, so "5." is refused here; ".5" is refused by number()
    // because its whole part is empty.
    if (point < text.size() && (fraction.empty() || fraction.size() > 3)) return std::nullopt;
    std::optional<int> seconds = number(whole);
    std::optional<int> part = fraction.empty() ? 0 : number(fraction);
    if (!seconds || !part) return std::nullopt;
    // The digits count from the point, so their number sets their weight: "1.5" is 1000 + 5 * 100
    // = 1500, "1.05" is 1000 + 5 * 10 = 1050.
    int scale = fraction.size() == 1 ? 100 : fraction.size() == 2 ? 10 : 1;
    // Widened before multiplying: nine digits of seconds times 1000 do not fit a 32-bit int.
    return std::int64_t{*seconds} * 1000 + *part * scale;
}

// A step that cannot be read: what, at which byte, and whether it is cut off by the end of
// the text (a line whose end was never written).
struct StepFault {
    TwoLanguages what;
    // Counted from 0, at the start of the step that failed, so the text before it holds only steps
    // that read well.
    std::size_t position;
    bool cutOff;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads steps one at a time from text[at, end); positions count bytes of the whole text.
class StepDecoder {
public:
    // Only the end is cut off. The front stays, so at_ is an offset in the whole text and can go
    // straight into messages and back into ScriptSteps.
    StepDecoder(std::string_view text, std::size_t at, std::size_t end) : script_(text.substr(0, end)), at_(at) {}

    std::size_t position() const { return at_; }

    // The next step, or nothing at the end. Throws StepFault.
    std::optional<ScriptStep> next()
    {
        while (at_ < script_.size()) {
            char c = script_[at_];
            if (c == '\n' || c == '\r') {
                ++at_;
                continue;
            }
            // braced() gives nothing for a time mark, which is not a step; the loop then goes on
            // to what follows it.
            std::optional<ScriptStep> step = c == '{' ? braced() : keyStep(typedCharacter());
            if (step) return step;
        }
        return std::nullopt;
    }

private:
    [[noreturn]] void fail(const TwoLanguages& what, std::size_t position, bool cutOff = false)
    {
        throw StepFault{what, position, cutOff};
    }

    ScriptStep keyStep(KeyText key)
    {
        ScriptStep step;
        step.key = std::move(key);
        step.atMilliseconds = pendingTime_;
        // Cleared so that one time mark serves one key; a key without its own mark has no time.
        pendingTime_.reset();
        return step;
    }

    std::optional<ScriptStep> braced()
    {
        std::size_t open = at_;
        // Looked at before the search for "}", which would otherwise take the second "{" as proof
        // that the first was never closed.
        if (script_.substr(open, 2) == "{{") {
            at_ += 2;
            return keyStep("{");
        }
        std::size_t close = script_.find('}', open);
        // A new "{" ends the search just as a line break does, so in "{UP{F1}" the first brace is
        // reported as unclosed instead of "UP{F1" as an unknown key.
        std::size_t lineEnd = script_.find_first_of("\r\n{", open + 1);
        // Cut off means that the text ran out: "{F1" at the very end. "{F1" followed by a line
        // break or another "{" is damage.
        if (close == std::string_view::npos || lineEnd < close)
            fail({"sulkematon \"{\"", "unclosed \"{\""}, open, close == std::string_view::npos && lineEnd == std::string_view::npos);
        std::string_view name = script_.substr(open + 1, close - open - 1);
        // Moved on before the name is judged, so the faults below must report `open`, not at_.
        at_ = close + 1;
        if (name.starts_with('@')) {
            pendingTime_ = milliseconds(name.substr(1));
            if (!pendingTime_) fail(TwoLanguages{"aika {", "time {"} + shownValue(name) +
                                          TwoLanguages{"} ei ole sekunteja enintään kolmella desimaalilla",
                                                       "} is not seconds with up to three decimals"},
                                      open);
            return std::nullopt;
        }
        if (name.starts_with("CLOCK ")) {
            std::optional<int> reading = clockHundredths(name.substr(6));
            if (!reading) fail(TwoLanguages{"kellonaika {", "clock {"} + shownValue(name) +
                                   TwoLanguages{"} ei ole muotoa HH:MM:SS.hh", "} is not HH:MM:SS.hh"},
                               open);
            ScriptStep step;
            step.kind = ScriptStep::Kind::Clock;
            step.clockHundredths = *reading;
            return step;
        }
        return keyStep(namedKey(name, open));
    }

    // Names match exactly, in capitals. `position` is the opening brace and serves only the
    // messages.
    KeyText namedKey(std::string_view name, std::size_t position)
    {
        if (name == "ENTER") return byteKey(kEnterCode);
        if (name == "ESC") return byteKey(kEscapeCode);
        for (const NamedKey& key : kNamedKeys)
            if (key.name == name) return extendedKey(scanCodeOf(key));
        if (name.starts_with('#')) {
            if (std::optional<int> code = byteCode(name.substr(1))) return byteKey(*code);
            fail(TwoLanguages{"näppäinkoodi {", "key code {"} + shownValue(name) +
                     TwoLanguages{"} ei ole luku 0..255", "} is not a number 0..255"},
                 position);
        }
        if (name.starts_with("SCAN ")) {
            if (std::optional<int> code = byteCode(name.substr(5))) return extendedKey(*code);
            fail(TwoLanguages{"näppäimen scan-koodi {", "scan code {"} + shownValue(name) +
                     TwoLanguages{"} ei ole luku 0..255", "} is not a number 0..255"},
                 position);
        }
        fail(TwoLanguages{"tuntematon näppäin {", "unknown key {"} + shownValue(name) + "}", position);
    }

    // At most three digits, so "007" is 7 while "0007" is refused, as is 256.
    static std::optional<int> byteCode(std::string_view digits)
    {
        if (digits.size() > 3) return std::nullopt;
        const std::optional<int> value = number(digits);
        if (!value || *value > 255) return std::nullopt;
        return value;
    }

    KeyText typedCharacter()
    {
        // utf8Character() moves at_ past the character before its code is looked up, so the start
        // is kept for the message.
        std::size_t start = at_;
        char32_t character = utf8Character();
        std::optional<std::uint8_t> code = cp437FromUnicode(character);
        if (!code) fail(TwoLanguages{"merkille U+", "character U+"} + hex(character) +
                           TwoLanguages{" ei ole näppäintä koodisivulla 437", " has no key in code page 437"},
                       start);
        return byteKey(*code);
    }

    // One UTF-8 character; overlong forms, surrogates and cut-off sequences are refused.
    char32_t utf8Character()
    {
        std::string_view rest = script_.substr(at_);
        std::optional<Utf8Character> character = frontUtf8Character(rest);
        // `rest` is not empty here, since next() calls only while text remains; cutOffSequence()
        // relies on that when it reads rest[0].
        if (!character) fail({"virheellinen UTF-8", "invalid UTF-8"}, at_, cutOffSequence(rest));
        at_ += character->length;
        return character->code;
    }

    // The start of a character that the end of the text cuts short.
    static bool cutOffSequence(std::string_view rest)
    {
        auto lead = static_cast<std::uint8_t>(rest[0]);
        // The length that the first byte promises, or 0 when it cannot begin a character; 0 makes
        // the next test return false. E2 82 at the end of the text promises three bytes and has
        // two, so it is cut off, while E2 41 is plain damage because 41 is no continuation byte.
        std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        if (rest.size() >= length) return false;
        return std::all_of(rest.begin() + 1, rest.end(), [](char c) { return (static_cast<std::uint8_t>(c) & 0xC0) == 0x80; });
    }

    static std::string hex(char32_t value)
    {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string text;
        // At least four digits, as U+ notation has it: 0x41 starts at shift 12 and gives 0041,
        // 0x1F600 starts at 16 and gives 1F600.
        for (int shift = value > 0xFFFFF ? 20 : value > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4) text += kDigits[(value >> shift) & 0xF];
        return text;
    }

    // A view only: whoever makes the decoder must keep the text alive while it is used.
    std::string_view script_;
    std::size_t at_;
    std::optional<std::int64_t> pendingTime_;
};

// Checks a whole script once, keeping no steps, and finds the part the steps are read
// from; positions in messages count bytes from 1.
class KeyScriptReader {
public:
    explicit KeyScriptReader(std::string script) : text_(std::make_shared<const std::string>(std::move(script))) {}

    // For one call per reader, as the result is moved out at the end. The header is read before
    // the decoder is made because it moves `begin` past the first line.
    KeyScript read()
    {
        std::string_view script = *text_;
        result_.text = text_;
        result_.begin = script.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
        result_.end = script.size();
        if (script.substr(result_.begin).starts_with(kRecordingStart)) header(script);
        StepDecoder decoder(script, result_.begin, result_.end);
        try {
            // The steps are thrown away; the loop runs only to meet any fault now, before a key is
            // played.
            while (decoder.next()) {
            }
        } catch (const StepFault& fault) {
            if (!result_.recording)
                throw KeyScriptError(TwoLanguages{"näppäinskripti: ", "key script: "} + fault.what +
                                     atByte(fault.position));
            // A recording is written line by line as the game goes: whatever comes after
            // the first damage is left, and the steps before it are replayed.
            result_.damage = damageLine(script, fault);
            // The fault sits at the start of its step, so ending there leaves whole steps only,
            // and ScriptSteps can decode them without meeting it again.
            result_.end = fault.position;
        }
        // The move is needed: returning a member by name would copy it.
        return std::move(result_);
    }

private:
    // Only a prefix, so "{RECORDINGS" also goes to header(), which refuses it by its first word.
    static constexpr std::string_view kRecordingStart = "{RECORDING";

    // {RECORDING FORMAT PROGRAM VERSION HH:MM:SS.hh} alone on the first line. The format
    // is looked at first: another format may have other words after it.
    void header(std::string_view script)
    {
        static const TwoLanguages kNotAHeader{
            "tallenne: ensimmäinen rivi ei ole {RECORDING FORMAT PROGRAM VERSION HH:MM:SS.hh}",
            "recording: the first line is not {RECORDING FORMAT PROGRAM VERSION HH:MM:SS.hh}"};
        std::size_t lineEnd = std::min(script.find('\n'), script.size());
        std::string_view line = script.substr(result_.begin, lineEnd - result_.begin);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The only "}" must be the last character, so keys after the header on the same line are
        // refused.
        if (line.size() < 2 || line.back() != '}' || line.find('}') != line.size() - 1) throw KeyScriptError(kNotAHeader);
        std::vector<std::string_view> words = splitWords(line.substr(1, line.size() - 2));
        std::optional<int> format = words.size() >= 2 ? number(words[1]) : std::nullopt;
        if (words.empty() || words[0] != "RECORDING" || !format) throw KeyScriptError(kNotAHeader);
        // Written as the writer writes it, or it is some other format: 0001 is not 1.
        if (words[1] != std::to_string(kRecordingFormat))
            throw KeyScriptError(TwoLanguages{"tallenne: muoto ", "recording: format "} + shownValue(words[1]) +
                                 TwoLanguages{"; tämä ohjelma lukee muotoa ", "; this program reads format "} +
                                 std::to_string(kRecordingFormat));
        // Five words, or six with the places; any other count leaves `start` empty and fails like
        // an unreadable time.
        std::optional<int> start = words.size() == 5 || words.size() == 6 ? clockHundredths(words[4]) : std::nullopt;
        if (!start) throw KeyScriptError(kNotAHeader);
        result_.recording = RecordingHeader{*format, std::string(words[2]) + " " + std::string(words[3]), *start, {}};
        if (words.size() == 6) {
            result_.recording->places = recordedPlaces(words[5]);
            if (!result_.recording->places)
                throw KeyScriptError(TwoLanguages{"tallenne: ensimmäisen rivin ", "recording: the first line's "} +
                                     shownValue(words[5]) +
                                     TwoLanguages{" ei ole muotoa places=NIMI:N,N,... nousevin numeroin",
                                                  " is not places=NAME:N,N,... with the numbers rising"});
        }
        // The line break itself stays in the steps' part, where the decoder skips it. Without one,
        // begin equals end and the recording has no steps.
        result_.begin = lineEnd;
    }

    // places=NAME:N,N,...: a name of lower-case letters and commas, numbers rising.
    static std::optional<RecordedPlaces> recordedPlaces(std::string_view word)
    {
        constexpr std::string_view kStart = "places=";
        if (!word.starts_with(kStart)) return std::nullopt;
        word.remove_prefix(kStart.size());
        const std::size_t colon = word.find(':');
        // The first colon ends the name; an empty name is refused.
        if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
        RecordedPlaces places{std::string(word.substr(0, colon)), {}};
        if (!std::all_of(places.name.begin(), places.name.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == ','; }))
            return std::nullopt;
        std::string_view numbers = word.substr(colon + 1);
        while (true) {
            const std::size_t comma = std::min(numbers.find(','), numbers.size());
            // At most three digits a number. An empty piece is refused by number(), so "26,,27"
            // and a trailing comma both fail.
            const std::optional<int> place = comma <= 3 ? number(numbers.substr(0, comma)) : std::nullopt;
            // Strictly rising, so a repeated number is refused too.
            if (!place || (!places.numbers.empty() && *place <= places.numbers.back())) return std::nullopt;
            places.numbers.push_back(*place);
            if (comma == numbers.size()) return places;
            numbers.remove_prefix(comma + 1);
        }
    }

    static TwoLanguages damageLine(std::string_view script, const StepFault& fault)
    {
        std::size_t line = 1 + static_cast<std::size_t>(std::count(script.begin(), script.begin() + fault.position, '\n'));
        const TwoLanguages how = fault.cutOff ? TwoLanguages{" on katkennut (", " is cut off ("}
                                              : TwoLanguages{" on vioittunut (", " is damaged ("};
        return TwoLanguages{"tallenne: rivi ", "recording: line "} + std::to_string(line) + how + fault.what +
               atByte(fault.position) + ")";
    }

    // Where in the text, counted from 1.
    static TwoLanguages atByte(std::size_t position)
    {
        const std::string byte = std::to_string(position + 1);
        return TwoLanguages{" tavun " + byte + " kohdalla", " at byte " + byte};
    }

    std::shared_ptr<const std::string> text_;
    KeyScript result_;
};

// A character that reads back as itself and cannot be mistaken for markup or a blank.
bool writtenAsCharacter(std::uint8_t code)
{
    // Codes below 0x20 must be written as numbers: a raw line feed or carriage return would be
    // skipped on reading, and "{" would open a name.
    return code >= 0x20 && code != '{' && code != 0x7F && code != 0xFF;
}

}  // namespace

KeyScript readKeyScript(std::string script)
{
    return KeyScriptReader(std::move(script)).read();
}

ScriptSteps::ScriptSteps(std::vector<ScriptStep> steps) : list_(std::move(steps))
{
    // Loads the first step, so done() and front() hold right after construction.
    pop();
}

ScriptSteps::ScriptSteps(std::shared_ptr<const std::string> text, std::size_t at, std::size_t end)
    : text_(std::move(text)), at_(at), end_(end)
{
    pop();
}

// Replaces current_, so a reference from front() then refers to the next step or to nothing.
// Popping past the end is harmless and leaves done() true.
void ScriptSteps::pop()
{
    current_.reset();
    if (!text_) {
        if (listAt_ < list_.size()) current_ = std::move(list_[listAt_++]);
        if (listAt_ == list_.size()) {
            list_.clear();
            listAt_ = 0;
        }
        return;
    }
    // The part was checked when read, so it reads without a fault.
    StepDecoder decoder(*text_, at_, end_);
    current_ = decoder.next();
    // The decoder lives for one call; this offset is what carries the reading on to the next
    // pop().
    at_ = decoder.position();
    // Lets go of this object's share of the text at the end. Later calls take the list branch,
    // where the list is empty.
    if (!current_) text_.reset();
}

std::vector<ScriptStep> KeyScript::stepList() const
{
    std::vector<ScriptStep> list;
    for (ScriptSteps each = steps(); !each.done(); each.pop()) list.push_back(each.front());
    return list;
}

std::vector<KeyText> parseKeyScript(std::string_view script)
{
    std::vector<KeyText> keys;
    // The KeyScript is a temporary that dies after this initialisation; the steps hold their own
    // share of the text.
    for (ScriptSteps each = readKeyScript(std::string(script)).steps(); !each.done(); each.pop())
        if (each.front().kind == ScriptStep::Kind::Key) keys.push_back(std::move(each.front().key));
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

// The inverse of namedKey() and typedCharacter(). A key that is neither one byte nor a zero byte
// plus a scan code gives an empty string.
std::string keyScriptText(const KeyText& key)
{
    if (key.size() == 2 && key[0] == '\0') {
        int scan = static_cast<std::uint8_t>(key[1]);
        for (const NamedKey& named : kNamedKeys)
            if (scanCodeOf(named) == scan) return braced(named.name);
        return "{SCAN " + std::to_string(scan) + "}";
    }
    if (key.size() != 1) return {};
    auto code = static_cast<std::uint8_t>(key[0]);
    // The names come before the general forms, so these two keys are not written as {#N}.
    if (code == kEnterCode) return "{ENTER}";
    if (code == kEscapeCode) return "{ESC}";
    if (code == '{') return "{{";
    if (!writtenAsCharacter(code)) return "{#" + std::to_string(code) + "}";
    std::string text;
    appendUtf8(text, unicodeFromCp437(code));
    return text;
}

// Name "aasia" with 26 and 27 gives "places=aasia:26,27". recordedPlaces() reads it back only if
// there is at least one number and they rise.
std::string recordedPlacesWord(const RecordedPlaces& places)
{
    std::string word = "places=" + places.name + ':';
    for (std::size_t i = 0; i < places.numbers.size(); ++i) {
        if (i > 0) word += ',';
        word += std::to_string(places.numbers[i]);
    }
    return word;
}

std::string clockText(int hundredths)
{
    // 4950217 gives 13, then 825 % 60 = 45, 49502 % 60 = 2 and 17: "13:45:02.17". The % 24 turns
    // 8640000, a reading rounded up to midnight, into 00:00:00.00, since clockHundredths() refuses
    // hour 24.
    return zeroPadded(hundredths / 360000 % 24, 2) + ':' + zeroPadded(hundredths / 6000 % 60, 2) + ':' +
           zeroPadded(hundredths / 100 % 60, 2) + '.' + zeroPadded(hundredths % 100, 2);
}

}  // namespace nalle
