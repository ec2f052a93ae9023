// Writes the key script of a reference run by playing the game the way the run's README
// describes, looking at each screen and typing what that run types there:
//   nalle_reference_keys KIND CLOCK MODE > runs/NAME/keys.txt
// KIND is won, lost, odd_keys_capitals or odd_keys_countries; CLOCK as --clock takes it; MODE
// the key typed at the first mode prompt. One line per screen typed at.
#include <cstdio>
#include <string>
#include <vector>

#include "game_session.h"
#include "headless_options.h"
#include "screen_kind.h"

namespace nalle::testing {
namespace {

// The key as a key script writes it.
std::string scriptOf(const KeyText& key)
{
    if (key.size() == 2 && key[0] == '\0') {
        const int scan = static_cast<unsigned char>(key[1]);
        if (scan == 72) return "{UP}";
        if (scan >= 59 && scan <= 68) return "{F" + std::to_string(scan - 58) + "}";
        return "{#0}{#" + std::to_string(scan) + "}";
    }
    const int code = static_cast<unsigned char>(key[0]);
    switch (code) {
    case 13: return "{ENTER}";
    case 27: return "{ESC}";
    case 132: return "ä";
    case 142: return "Ä";
    case 148: return "ö";
    case 153: return "Ö";
    case '{': return "{{";
    default: break;
    }
    if (code >= 32 && code < 127) return std::string(1, static_cast<char>(code));
    return "{#" + std::to_string(code) + "}";
}

// Wrong letters for an answer (in capitals): the first n of "qxzwyjfcgbdh" it lacks.
std::string wrongLetters(const std::string& answer, int n, bool upper)
{
    std::string out;
    for (char c : std::string("qxzwyjfcgbdh")) {
        if (static_cast<int>(out.size()) == n) break;
        const char capital = static_cast<char>(c - 'a' + 'A');
        if (answer.find(capital) == std::string::npos) out += upper ? capital : c;
    }
    return out;
}

// A won or lost game, then "1" and the new game up to its mode prompt.
void playWholeGame(GameSession& s, bool lose, const std::string& mode, int& titles, int& modes, int& rounds)
{
    const std::string answer = s.answerFor(s.question());
    switch (screenKind(s)) {
    case ScreenKind::Title:
        if (titles++ < 2) s.type("\r");
        break;
    case ScreenKind::Instructions: s.type("\r"); break;
    case ScreenKind::ModePrompt:
        if (modes++ == 0) s.type(mode);
        break;
    case ScreenKind::Round:
        ++rounds;
        if (lose && rounds == 1) s.type(wrongLetters(answer, 3, false));
        if (lose && rounds == 2) {
            s.type(wrongLetters(answer, 4, true));
            break;
        }
        s.type(s.lettersOf(answer));
        break;
    case ScreenKind::ContinuePrompt: s.type("1"); break;
    case ScreenKind::Won:
    case ScreenKind::Lost:
        if (titles < 2) s.type("1");
        break;
    default: break;
    }
}

void playOddKeysCapitals(GameSession& s, int& rounds)
{
    switch (screenKind(s)) {
    case ScreenKind::Title: s.type("x\r"); break;
    case ScreenKind::Instructions: s.type("\r"); break;
    case ScreenKind::ModePrompt: s.type("q\rk"); break;
    case ScreenKind::Round:
        if (rounds++ == 0) {  // KÖÖPENHAMINA
            s.type("kK\x94\x99xX");
            s.typeKey(extendedKey(72));
            s.type("\r\x1b" "1penhami");
        } else {
            s.type(wrongLetters(s.answerFor(s.question()), 2, false));
        }
        break;
    case ScreenKind::ContinuePrompt:
        s.type("x");
        s.typeKey(extendedKey(59));
        s.type("1");
        break;
    case ScreenKind::Lost: s.type("\x1b"); break;
    default: break;
    }
}

void playOddKeysCountries(GameSession& s)
{
    switch (screenKind(s)) {
    case ScreenKind::Title:
    case ScreenKind::Instructions: s.type("\r"); break;
    case ScreenKind::ModePrompt: s.type("V"); break;
    case ScreenKind::Round: s.type("\x84\x8e\x94vVenj"); break;  // VENÄJÄ
    case ScreenKind::ContinuePrompt: s.type("\x1b"); break;
    default: break;
    }
}

int run(const std::string& kind, const std::string& clock, const std::string& mode)
{
    const std::optional<int> hundredths = parseClock(clock);
    if (!hundredths) return 2;
    GameSession s(*hundredths / 100.0);
    s.mode = mode == "k" || mode == "K" || kind == "odd_keys_capitals" ? "K" : "V";
    std::vector<std::string> lines;
    std::size_t written = 0;
    int titles = 0, modes = 0, rounds = 0;
    s.play([&](GameSession& g) {
        if (kind == "won" || kind == "lost") playWholeGame(g, kind == "lost", mode, titles, modes, rounds);
        else if (kind == "odd_keys_capitals") playOddKeysCapitals(g, rounds);
        else if (kind == "odd_keys_countries") playOddKeysCountries(g);
        std::string line;
        for (; written < g.typedKeys().size(); ++written) line += scriptOf(g.typedKeys()[written]);
        if (!line.empty()) lines.push_back(line);
    });
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    return lines.empty() ? 2 : 0;
}

}  // namespace
}  // namespace nalle::testing

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: nalle_reference_keys won|lost|odd_keys_capitals|odd_keys_countries CLOCK MODE\n");
        return 2;
    }
    return nalle::testing::run(argv[1], argv[2], argv[3]);
}
