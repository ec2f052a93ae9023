/*
 * Turns kept games into a Finnish text report: a table of the newest games, then two tables of
 * places tallied over all the games handed in. The text grows row by row, each row padded cell by
 * cell and closed by trimmed. Widths are counted in characters, not bytes, so that letters such as
 * "ä" keep the columns straight. An empty history returns a single sentence before any table is
 * started.
 */
#include "summary/results_table.h"

#include "summary/place_tally.h"

namespace nalle {

namespace {

// Counts the UTF-8 bytes that start a character and skips the continuation bytes (10xxxxxx): "ä"
// is C3 A4 and counts once, so "pääkaupunkeja" gives 13 although it takes 15 bytes.
std::size_t characters(const std::string& utf8)
{
    std::size_t count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The text and blanks after it up to the width (at least one blank after).
std::string cell(const std::string& text, std::size_t width)
{
    // Text that fills its column or runs over is not cut: one blank keeps it apart from the next
    // cell, and the rest of the row shifts right.
    std::size_t length = characters(text);
    return text + std::string(length < width ? width - length : 1, ' ');
}

const char* modeName(char mode) { return mode == 'K' ? "pääkaupunkeja" : "valtioita"; }

const char* outcomeText(GameOutcome outcome)
{
    // Left leaves the switch for the return below it, so a value outside the enumerators would
    // read as unfinished too.
    switch (outcome) {
    case GameOutcome::Won: return "voitto";
    case GameOutcome::Lost: return "häviö";
    case GameOutcome::Left: break;
    }
    return "kesken";
}

std::string trimmed(std::string line)
{
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line + "\n";
}

std::string placeColumns(const PlaceTally& tally)
{
    return cell(tally.country, 16) + cell(tally.capital, 16) + cell(std::to_string(tally.asked), 9);
}

}  // namespace

std::string countOf(int count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string resultsTable(const std::vector<KeptGame>& games, std::size_t lastGames, std::size_t places)
{
    if (games.empty()) return "Pelejä ei ole vielä tallessa.\n";
    std::string out = "Viimeiset pelit, uusin ensin (" + countOf(static_cast<int>(games.size()), "peli", "peliä") +
                      " tallessa)\n\n";
    out += trimmed(cell("Alkoi", 18) + cell("Kirjoitit", 15) + cell("Tulos", 8) + cell("Oikein", 8) +
                   "Vääriä kirjaimia");
    std::size_t shown = 0;
    // The list is oldest first, so it is walked backwards; a lastGames of 0 leaves the heading
    // alone.
    for (auto it = games.rbegin(); it != games.rend() && shown < lastGames; ++it, ++shown) {
        const GameSummary& game = it->game;
        out += trimmed(cell(it->started, 18) + cell(modeName(game.mode), 15) + cell(outcomeText(game.outcome), 8) +
                       cell(std::to_string(game.words()) + "/" + std::to_string(game.rounds.size()), 8) +
                       std::to_string(game.misses()));
    }

    // The tally takes bare summaries, so the start times are dropped here; every game goes in,
    // also those past lastGames.
    std::vector<GameSummary> summaries;
    summaries.reserve(games.size());
    for (const KeptGame& kept : games) summaries.push_back(kept.game);
    const std::vector<PlaceTally> tally = tallyPlaces(summaries);

    out += "\nRatkaisematta jääneet paikat\n\n";
    const std::vector<PlaceTally> notSolved = placesNotSolved(tally);
    if (notSolved.empty()) {
        out += "Ei yhtään: jokainen kysytty paikka ratkaistiin.\n";
    } else {
        out += trimmed(cell("Valtio", 16) + cell("Pääkaupunki", 16) + cell("Kysytty", 9) + "Ratkaisematta");
        for (std::size_t i = 0; i < notSolved.size() && i < places; ++i)
            out += trimmed(placeColumns(notSolved[i]) + std::to_string(notSolved[i].notSolved));
    }

    out += "\nVirhein ratkaistut paikat\n\n";
    const std::vector<PlaceTally> withErrors = placesSolvedWithErrors(tally);
    if (withErrors.empty()) {
        out += "Ei yhtään: jokainen ratkaistu paikka kirjoitettiin virheittä.\n";
    } else {
        out += trimmed(cell("Valtio", 16) + cell("Pääkaupunki", 16) + cell("Kysytty", 9) + cell("Virhein", 9) +
                       "Vääriä kirjaimia");
        for (std::size_t i = 0; i < withErrors.size() && i < places; ++i)
            out += trimmed(placeColumns(withErrors[i]) + cell(std::to_string(withErrors[i].solvedWithErrors), 9) +
                           std::to_string(withErrors[i].wrongLetters));
    }
    return out;
}

}  // namespace nalle
