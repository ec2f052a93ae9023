/*
 * Counts how each place went over all rounds of the games, then picks and sorts the troublesome
 * places or writes the tally as JSON. tallyPlaces() comes first; the other functions work on its
 * result and leave it unchanged. Recency is the position of a round in the games given, not a
 * time, so the games must come oldest first for the sorting to favour the latest.
 */
#include "summary/place_tally.h"

#include <algorithm>

#include "place_table.h"

#include "summary/summary_lines.h"

namespace nalle {

std::vector<PlaceTally> tallyPlaces(const std::vector<GameSummary>& games)
{
    // One slot a place of the table, in its order. (Plainer than a map, and the page
    // downloads every template this uses.)
    std::vector<PlaceTally> tallies(kPlaceCount + 1);
    std::size_t order = 0;
    for (const GameSummary& game : games) {
        for (const RoundSummary& round : game.rounds) {
            // Counted before the check below: a round with an unknown place still takes up an
            // order number.
            ++order;
            if (round.place <= 0 || round.place > kPlaceCount) continue;
            PlaceTally& tally = tallies[static_cast<std::size_t>(round.place)];
            tally.place = round.place;
            tally.country = round.country;
            tally.capital = round.capital;
            ++tally.asked;
            tally.notSolved += round.solved ? 0 : 1;
            tally.solvedWithErrors += round.solved && round.misses > 0 ? 1 : 0;
            // Misses count only in solved rounds. A place solved with 2 misses and then lost with
            // 7 has asked 2, notSolved 1, solvedWithErrors 1 and wrongLetters 2.
            tally.wrongLetters += round.solved ? round.misses : 0;
            tally.lastAsked = order;
        }
    }
    std::vector<PlaceTally> out;
    for (PlaceTally& tally : tallies)
        if (tally.asked > 0) out.push_back(std::move(tally));
    return out;
}

std::vector<PlaceTally> placesNotSolved(const std::vector<PlaceTally>& tally)
{
    std::vector<PlaceTally> out;
    // A place can be both here and in placesSolvedWithErrors(), when its rounds went differently.
    std::copy_if(tally.begin(), tally.end(), std::back_inserter(out), [](const PlaceTally& t) { return t.notSolved > 0; });
    // Every place's last round is another: the order is total, and a plain sort will do.
    std::sort(out.begin(), out.end(), [](const PlaceTally& a, const PlaceTally& b) {
        if (a.notSolved != b.notSolved) return a.notSolved > b.notSolved;
        return a.lastAsked > b.lastAsked;
    });
    return out;
}

std::vector<PlaceTally> placesSolvedWithErrors(const std::vector<PlaceTally>& tally)
{
    std::vector<PlaceTally> out;
    std::copy_if(tally.begin(), tally.end(), std::back_inserter(out),
                 [](const PlaceTally& t) { return t.solvedWithErrors > 0; });
    std::sort(out.begin(), out.end(), [](const PlaceTally& a, const PlaceTally& b) {
        if (a.solvedWithErrors != b.solvedWithErrors) return a.solvedWithErrors > b.solvedWithErrors;
        // Reached only when the rounds with errors are equal: 2 such rounds with 3 wrong letters
        // in all still come before 1 round with 6.
        if (a.wrongLetters != b.wrongLetters) return a.wrongLetters > b.wrongLetters;
        return a.lastAsked > b.lastAsked;
    });
    return out;
}

std::string tallyJson(const std::vector<PlaceTally>& tally)
{
    // An empty tally gives {"places":[]}, since the commas go before each entry but the first.
    std::string out = "{\"places\":[";
    for (std::size_t i = 0; i < tally.size(); ++i) {
        const PlaceTally& t = tally[i];
        if (i > 0) out += ',';
        out += "{\"place\":" + std::to_string(t.place) + ",\"country\":" + jsonString(t.country) +
               ",\"capital\":" + jsonString(t.capital) + ",\"asked\":" + std::to_string(t.asked) +
               ",\"not_solved\":" + std::to_string(t.notSolved) +
               ",\"solved_with_errors\":" + std::to_string(t.solvedWithErrors) +
               ",\"wrong_letters\":" + std::to_string(t.wrongLetters) + ",\"last_asked\":" + std::to_string(t.lastAsked) +
               "}";
    }
    return out + "]}";
}

}  // namespace nalle
