#include "summary/summary_reader.h"

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "text/cp437.h"
#include "text/shown_value.h"
#include "text/utf8.h"

namespace nalle {

namespace {

bool isUtf8(std::string_view text)
{
    while (!text.empty()) {
        std::optional<Utf8Character> character = frontUtf8Character(text);
        if (!character) return false;
        text.remove_prefix(character->length);
    }
    return true;
}

using Value = std::variant<std::string, std::int64_t, bool>;
using Object = std::map<std::string, Value, std::less<>>;

// One flat JSON object: strings, whole numbers and booleans, the only values the lines hold.
class LineParser {
public:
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
                std::string name = string();
                expect(':');
                fields[std::move(name)] = value();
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
        if (c == '"') return string();
        if (text_.substr(at_).starts_with("true")) {
            at_ += 4;
            return true;
        }
        if (text_.substr(at_).starts_with("false")) {
            at_ += 5;
            return false;
        }
        std::int64_t number = 0;
        auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), number);
        if (error != std::errc{}) fail("no value");
        at_ = static_cast<std::size_t>(end - text_.data());
        if (peek() == '.' || peek() == 'e' || peek() == 'E') fail("not a whole number");
        return number;
    }

    unsigned hex4()
    {
        if (at_ + 4 > text_.size()) fail("a cut \\u escape");
        unsigned code = 0;
        auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
        if (error != std::errc{} || end != text_.data() + at_ + 4) fail("a bad \\u escape");
        at_ += 4;
        return code;
    }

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
        if (!isUtf8(out)) fail("a string that is not UTF-8");
        return out;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

template <typename T>
std::optional<T> field(const Object& object, std::string_view name)
{
    auto it = object.find(name);
    if (it == object.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    throw SummaryReadError("the field \"" + std::string(name) + "\" has the wrong type");
}

template <typename T>
T required(const Object& object, std::string_view name)
{
    std::optional<T> value = field<T>(object, name);
    if (!value) throw SummaryReadError("no field \"" + std::string(name) + "\"");
    return *value;
}

int number(const Object& object, std::string_view name)
{
    std::int64_t value = required<std::int64_t>(object, name);
    if (value < -(1 << 30) || value > (1 << 30)) throw SummaryReadError("\"" + std::string(name) + "\" is out of range");
    return static_cast<int>(value);
}

RoundSummary roundOf(const Object& line)
{
    RoundSummary round;
    round.number = number(line, "round");
    round.place = number(line, "place");
    if (round.place < 0 || round.place > 62) throw SummaryReadError("no such place");
    round.question = required<std::string>(line, "question");
    round.answer = required<std::string>(line, "answer");
    round.country = required<std::string>(line, "country");
    round.capital = required<std::string>(line, "capital");
    round.solved = required<bool>(line, "solved");
    round.wrong = required<std::string>(line, "wrong");
    round.misses = number(line, "misses");
    round.keys = field<std::string>(line, "keys").value_or("");
    round.keysLeftOut = field<std::int64_t>(line, "keys_left_out").value_or(0);
    round.milliseconds = field<std::int64_t>(line, "ms").value_or(0);
    return round;
}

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
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        try {
            Object object = LineParser(line).object();
            std::string kind = required<std::string>(object, "kind");
            if (kind == "round") {
                rounds.push_back(roundOf(object));
            } else if (kind == "game") {
                GameSummary game;
                game.number = number(object, "game");
                std::string mode = required<std::string>(object, "mode");
                if (mode != "V" && mode != "K") throw SummaryReadError("no such mode: " + shownValue(mode));
                game.mode = mode[0];
                game.outcome = outcomeOf(required<std::string>(object, "outcome"));
                game.startMilliseconds = field<std::int64_t>(object, "start_ms").value_or(0);
                game.milliseconds = field<std::int64_t>(object, "ms").value_or(0);
                game.rounds = std::move(rounds);
                rounds.clear();
                games.push_back(std::move(game));
            } else if (!rounds.empty()) {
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
