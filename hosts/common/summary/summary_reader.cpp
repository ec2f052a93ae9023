/*
 * Reads JSON Lines back into games. Each line that is not blank goes through LineParser into a
 * flat list of named values, from which the typed lookups pick fields and check their kind. Rounds
 * pile up until a game line arrives and takes them all, so the order of the lines, not the game
 * number in a round, decides where a round belongs. Any error is thrown as SummaryReadError and
 * ends the whole read; no partial list is returned.
 */
#include "summary/summary_reader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "text/cp437.h"
#include "text/shown_value.h"
#include "text/utf8.h"

namespace nalle {

namespace {

// Takes one character at a time off the front until none is left, so an empty text passes.
bool isUtf8(std::string_view text)
{
    while (!text.empty()) {
        std::optional<Utf8Character> character = frontUtf8Character(text);
        if (!character) return false;
        text.remove_prefix(character->length);
    }
    return true;
}

// A field's value: a string, a whole number or a boolean. (Plain, not a variant in a map:
// the page carries this reader, and every template it instantiates is bytes to download.)
struct Value {
    enum class Kind { Text, Number, Flag } kind = Kind::Text;
    std::string text;
    std::int64_t number = 0;
    bool flag = false;
};
struct Field {
    std::string name;
    Value value;
};
using Object = std::vector<Field>;

Value textValue(std::string text)
{
    Value v;
    v.text = std::move(text);
    return v;
}

// One flat JSON object: strings, whole numbers and booleans, the only values the lines hold.
class LineParser {
public:
    // Keeps a view, so the line must outlive the parser; at_ only moves forward, so a parser reads
    // one object.
    explicit LineParser(std::string_view text) : text_(text) {}

    Object object()
    {
        Object fields;
        expect('{');
        skipBlanks();
        if (peek() == '}') {
            ++at_;
        } else {
            for (;;) {
                // After a comma a name must follow: a trailing comma as in {"a":1,} ends in "no
                // string".
                std::string name = string();
                expect(':');
                Value v = value();
                // As in JSON readers at large, the last of a name given twice counts.
                auto same = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.name == name; });
                if (same != fields.end())
                    same->value = std::move(v);
                else
                    fields.push_back({std::move(name), std::move(v)});
                skipBlanks();
                if (peek() == ',') {
                    ++at_;
                    continue;
                }
                expect('}');
                break;
            }
        }
        skipBlanks();
        if (at_ != text_.size()) fail("text after the object");
        return fields;
    }

private:
    [[noreturn]] void fail(const char* what) const
    {
        throw SummaryReadError(std::string(what) + " at byte " + std::to_string(at_ + 1));
    }
    // The end of the text reads as '\0', which matches nothing the callers look for, so a line cut
    // short fails in the ordinary checks.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void skipBlanks()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r')) ++at_;
    }
    void expect(char c)
    {
        skipBlanks();
        if (peek() != c) fail("unexpected character");
        ++at_;
    }

    Value value()
    {
        skipBlanks();
        char c = peek();
        if (c == '"') return textValue(string());
        Value v;
        v.kind = Value::Kind::Flag;
        // Only the prefix is compared; in "truex" the x is left for object(), which then finds
        // neither a comma nor a closing brace.
        if (text_.substr(at_).starts_with("true")) {
            at_ += 4;
            v.flag = true;
            return v;
        }
        if (text_.substr(at_).starts_with("false")) {
            at_ += 5;
            return v;
        }
        v.kind = Value::Kind::Number;
        // Takes a minus sign but no plus. A number beyond 64 bits, null, an array or a nested
        // object all end in "no value", even in a field that nobody asks for.
        auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), v.number);
        if (error != std::errc{}) fail("no value");
        at_ = static_cast<std::size_t>(end - text_.data());
        // from_chars stops at the point of 1.5 with 1 read, so what follows the digits is looked
        // at to give the clearer message.
        if (peek() == '.' || peek() == 'e' || peek() == 'E') fail("not a whole number");
        return v;
    }

    unsigned hex4()
    {
        if (at_ + 4 > text_.size()) fail("a cut \\u escape");
        unsigned code = 0;
        auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
        // All four digits must be used: "12G4" stops after two without an error code, and only the
        // end position shows it.
        if (error != std::errc{} || end != text_.data() + at_ + 4) fail("a bad \\u escape");
        at_ += 4;
        return code;
    }

    // Reads a quoted string and undoes its escapes, leaving at_ just after the closing quote.
    // Names and text values both come through here.
    std::string string()
    {
        skipBlanks();
        if (peek() != '"') fail("no string");
        ++at_;
        std::string out;
        for (;;) {
            if (at_ >= text_.size()) fail("a string without its end");
            char c = text_[at_++];
            if (c == '"') break;
            if (static_cast<unsigned char>(c) < 0x20) fail("a control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            char e = peek();
            ++at_;
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                char32_t code = hex4();
                // Characters above U+FFFF are escaped as two halves, high then low. A half on its
                // own is an error here, since appendUtf8 would quietly turn it into U+FFFD.
                if (code >= 0xD800 && code < 0xDC00) {
                    if (!text_.substr(at_).starts_with("\\u")) fail("half a surrogate pair");
                    at_ += 2;
                    char32_t low = hex4();
                    if (low < 0xDC00 || low >= 0xE000) fail("half a surrogate pair");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code < 0xE000) {
                    fail("half a surrogate pair");
                }
                appendUtf8(out, code);
                break;
            }
            default: fail("a bad escape");
            }
        }
        // Bytes outside escapes were copied unexamined, so the finished string is checked as a
        // whole.
        if (!isUtf8(out)) fail("a string that is not UTF-8");
        return out;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// The field of that name and kind; nothing when it is missing, an error when it is of
// another kind.
const Value* field(const Object& object, std::string_view name, Value::Kind kind)
{
    // The first match is enough, as object() keeps each name once. The pointer leads into the
    // object and lasts only as long as it does.
    for (const Field& f : object) {
        if (f.name != name) continue;
        if (f.value.kind != kind) throw SummaryReadError("the field \"" + std::string(name) + "\" has the wrong type");
        return &f.value;
    }
    return nullptr;
}

const Value& required(const Object& object, std::string_view name, Value::Kind kind)
{
    const Value* value = field(object, name, kind);
    if (!value) throw SummaryReadError("no field \"" + std::string(name) + "\"");
    return *value;
}

const std::string& text(const Object& object, std::string_view name)
{
    return required(object, name, Value::Kind::Text).text;
}

// The fallback covers a missing field only; one of the wrong kind still throws, as in numberOr.
std::string textOr(const Object& object, std::string_view name, std::string otherwise)
{
    const Value* value = field(object, name, Value::Kind::Text);
    return value ? value->text : otherwise;
}

std::int64_t numberOr(const Object& object, std::string_view name, std::int64_t otherwise)
{
    const Value* value = field(object, name, Value::Kind::Number);
    return value ? value->number : otherwise;
}

// The bounds, 1073741824 either way and themselves allowed, are checked before the cast, so the
// value fits a 32-bit int.
int number(const Object& object, std::string_view name)
{
    std::int64_t value = required(object, name, Value::Kind::Number).number;
    if (value < -(1 << 30) || value > (1 << 30)) throw SummaryReadError("\"" + std::string(name) + "\" is out of range");
    return static_cast<int>(value);
}

RoundSummary roundOf(const Object& line)
{
    RoundSummary round;
    round.number = number(line, "round");
    round.place = number(line, "place");
    // SummaryHost numbers places from 1 (table index 0 becomes 1); 0 is let through here as well.
    if (round.place < 0 || round.place > 62) throw SummaryReadError("no such place");
    round.question = text(line, "question");
    round.answer = text(line, "answer");
    round.country = text(line, "country");
    round.capital = text(line, "capital");
    round.solved = required(line, "solved", Value::Kind::Flag).flag;
    round.wrong = text(line, "wrong");
    round.misses = number(line, "misses");
    // These three may be missing from a line; summaryLines itself leaves out "keys_left_out" when
    // it is 0.
    round.keys = textOr(line, "keys", "");
    round.keysLeftOut = numberOr(line, "keys_left_out", 0);
    round.milliseconds = numberOr(line, "ms", 0);
    return round;
}

// The reverse of outcomeName, matched exactly, capitals included; an unknown name throws instead
// of passing for Left.
GameOutcome outcomeOf(const std::string& name)
{
    if (name == "won") return GameOutcome::Won;
    if (name == "lost") return GameOutcome::Lost;
    if (name == "left") return GameOutcome::Left;
    throw SummaryReadError("no such outcome: " + shownValue(name));
}

}  // namespace

std::vector<GameSummary> readSummaryLines(std::string_view lines)
{
    std::vector<GameSummary> games;
    std::vector<RoundSummary> rounds;
    std::size_t lineNumber = 0;
    while (!lines.empty()) {
        std::size_t end = lines.find('\n');
        std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
        // Counted before blank lines are skipped, so the number in an error is the line's place in
        // the whole text.
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        try {
            Object object = LineParser(line).object();
            std::string kind = text(object, "kind");
            if (kind == "round") {
                rounds.push_back(roundOf(object));
            } else if (kind == "game") {
                GameSummary game;
                game.number = number(object, "game");
                std::string mode = text(object, "mode");
                // Also guards mode[0] below, since an empty text is refused here.
                if (mode != "V" && mode != "K") throw SummaryReadError("no such mode: " + shownValue(mode));
                game.mode = mode[0];
                game.outcome = outcomeOf(text(object, "outcome"));
                game.startMilliseconds = numberOr(object, "start_ms", 0);
                game.milliseconds = numberOr(object, "ms", 0);
                game.rounds = std::move(rounds);
                // A moved-from vector is valid but not promised to be empty; clearing it keeps
                // these rounds out of the next game.
                rounds.clear();
                games.push_back(std::move(game));
            } else if (!rounds.empty()) {
                // A line of another kind is passed over only between games, while no rounds are
                // waiting.
                throw SummaryReadError("a \"" + shownValue(kind) + "\" line among a game's rounds");
            }
        } catch (const SummaryReadError& error) {
            throw SummaryReadError("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    if (!rounds.empty()) throw SummaryReadError("rounds with no game line after them");
    return games;
}

}  // namespace nalle
