#include "summary/results_table.h"

#include <algorithm>
#include <map>

namespace nalle {

namespace {

std::size_t characters(const std::string& utf8)
{
    std::size_t count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The text and blanks after it up to the width (at least one blank after).
std::string cell(const std::string& text, std::size_t width)
{
    std::size_t length = characters(text);
    return text + std::string(length < width ? width - length : 1, ' ');
}

const char* modeName(char mode) { return mode == 'K' ? "pääkaupungit" : "valtiot"; }

const char* outcomeText(GameOutcome outcome)
{
    switch (outcome) {
    case GameOutcome::Won: return "voitto";
    case GameOutcome::Lost: return "häviö";
    case GameOutcome::Left: break;
    }
    return "kesken";
}

struct PlaceTally {
    std::string country;
    std::string capital;
    int asked = 0;
    int missed = 0;   // rounds not solved or with a wrong letter
    int misses = 0;   // wrong letters
    std::size_t lastSeen = 0;
};

std::string trimmed(std::string line)
{
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line + "\n";
}

}  // namespace

std::string resultsTable(const std::vector<KeptGame>& games, std::size_t lastGames, std::size_t places)
{
    if (games.empty()) return "Pelejä ei ole vielä tallessa.\n";
    std::string out = "Viimeiset pelit, uusin ensin (" + std::to_string(games.size()) + " tallessa)\n\n";
    out += trimmed(cell("Aika", 18) + cell("Kirjoitettiin", 15) + cell("Tulos", 8) + cell("Sanoja", 8) +
                   "Vääriä kirjaimia");
    std::size_t shown = 0;
    for (auto it = games.rbegin(); it != games.rend() && shown < lastGames; ++it, ++shown) {
        const GameSummary& game = it->game;
        out += trimmed(cell(it->started, 18) + cell(modeName(game.mode), 15) + cell(outcomeText(game.outcome), 8) +
                       cell(std::to_string(game.words()) + "/" + std::to_string(game.rounds.size()), 8) +
                       std::to_string(game.misses()));
    }

    std::map<int, PlaceTally> tallies;
    std::size_t order = 0;
    for (const KeptGame& kept : games) {
        for (const RoundSummary& round : kept.game.rounds) {
            if (round.place == 0) continue;
            PlaceTally& tally = tallies[round.place];
            tally.country = round.country;
            tally.capital = round.capital;
            ++tally.asked;
            tally.missed += (!round.solved || round.misses > 0) ? 1 : 0;
            tally.misses += round.misses;
            tally.lastSeen = ++order;
        }
    }
    std::vector<PlaceTally> missed;
    for (const auto& [place, tally] : tallies)
        if (tally.missed > 0) missed.push_back(tally);
    std::sort(missed.begin(), missed.end(), [](const PlaceTally& a, const PlaceTally& b) {
        if (a.missed != b.missed) return a.missed > b.missed;
        if (a.misses != b.misses) return a.misses > b.misses;
        return a.lastSeen > b.lastSeen;
    });
    out += "\nUseimmin väärin menneet paikat\n\n";
    if (missed.empty()) return out + "Ei yhtään: kaikki kysytyt paikat osattiin.\n";
    out += trimmed(cell("Valtio", 16) + cell("Pääkaupunki", 16) + cell("Kysytty", 9) + cell("Väärin", 8) +
                   "Vääriä kirjaimia");
    for (std::size_t i = 0; i < missed.size() && i < places; ++i) {
        const PlaceTally& tally = missed[i];
        out += trimmed(cell(tally.country, 16) + cell(tally.capital, 16) + cell(std::to_string(tally.asked), 9) +
                       cell(std::to_string(tally.missed), 8) + std::to_string(tally.misses));
    }
    return out;
}

}  // namespace nalle
