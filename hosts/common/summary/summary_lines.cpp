/*
 * Writes one game as lines that readSummaryLines can take back: each round becomes a JSON object,
 * and the game's own object closes the group. The helpers field and flag put a comma before the
 * name, so an object has to open with its "kind" written by hand. Text values given to field pass
 * through jsonString, whose escapes keep a line break inside a value from ending the line early.
 */
#include "summary/summary_lines.h"


namespace nalle {

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, the bytes of "ä" would be negative and fall under 0x20; as
        // unsigned they are copied untouched.
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // By hand: the printf family would bring its floating-point formatting into the
            // web page.
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

namespace {

std::string field(const char* name, std::string_view text) { return std::string(",\"") + name + "\":" + jsonString(text); }
std::string field(const char* name, std::int64_t number) { return std::string(",\"") + name + "\":" + std::to_string(number); }
// Kept apart from field, whose number overload would accept a bool and write 1 or 0.
std::string flag(const char* name, bool value) { return std::string(",\"") + name + "\":" + (value ? "true" : "false"); }

}  // namespace

std::string summaryLines(const GameSummary& game)
{
    std::string lines;
    for (const RoundSummary& round : game.rounds) {
        lines += "{\"kind\":\"round\"" + field("game", game.number) + field("round", round.number) +
                 field("place", round.place) + field("question", round.question) + field("answer", round.answer) +
                 field("country", round.country) + field("capital", round.capital) + flag("solved", round.solved) +
                 field("wrong", round.wrong) + field("misses", round.misses) + field("keys", round.keys) +
                 (round.keysLeftOut > 0 ? field("keys_left_out", round.keysLeftOut) : std::string()) +
                 field("ms", round.milliseconds) + "}\n";
    }
    lines += "{\"kind\":\"game\"" + field("game", game.number) + field("mode", std::string_view(&game.mode, 1)) +
             field("outcome", outcomeName(game.outcome)) + field("rounds", static_cast<std::int64_t>(game.rounds.size())) +
             field("words", game.words()) + field("misses", game.misses()) + field("ms", game.milliseconds) +
             field("start_ms", game.startMilliseconds) +
             (game.places.empty() ? std::string() : field("places", game.places)) + "}\n";
    return lines;
}

}  // namespace nalle
