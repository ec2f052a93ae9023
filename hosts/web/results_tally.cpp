#include "results_tally.h"

#include "summary/place_tally.h"
#include "summary/summary_lines.h"
#include "summary/summary_reader.h"

namespace nalle {

std::string resultsTallyJson(std::string_view summaryLines)
{
    try {
        const std::vector<GameSummary> games = readSummaryLines(summaryLines);
        std::string places = tallyJson(tallyPlaces(games));
        return "{\"games\":" + std::to_string(games.size()) + "," + places.substr(1);
    } catch (const SummaryReadError& error) {
        return "{\"error\":" + jsonString(error.what()) + "}";
    }
}

}  // namespace nalle
