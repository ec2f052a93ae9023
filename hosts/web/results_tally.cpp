/*
 * Turns summary lines into one JSON object: the lines are parsed into games, the games tallied by
 * place, and two lists of place numbers joined on behind the tally. A SummaryReadError comes back
 * as an error object rather than leaving the function.
 */
#include "results_tally.h"

#include "summary/place_tally.h"
#include "summary/summary_lines.h"
#include "summary/summary_reader.h"

namespace nalle {

namespace {

// The places' numbers, in the order given: [4,30].
std::string placeNumbers(const std::vector<PlaceTally>& places)
{
    std::string out = "[";
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(places[i].place);
    }
    return out + "]";
}

}  // namespace

std::string resultsTallyJson(std::string_view summaryLines)
{
    try {
        const std::vector<GameSummary> games = readSummaryLines(summaryLines);
        const std::vector<PlaceTally> tally = tallyPlaces(games);
        std::string places = tallyJson(tally);
        places.pop_back();  // its closing brace: the orders follow
        // The tally's opening brace goes too, so {"places":[...]} is spliced in as "places":[...]
        // after the game count.
        return "{\"games\":" + std::to_string(games.size()) + "," + places.substr(1) +
               ",\"not_solved\":" + placeNumbers(placesNotSolved(tally)) +
               ",\"solved_with_errors\":" + placeNumbers(placesSolvedWithErrors(tally)) + "}";
    } catch (const SummaryReadError& error) {
        return "{\"error\":" + jsonString(error.what()) + "}";
    }
}

}  // namespace nalle
