/*
 * Two rounds of checks on a set of games. The games are first written as summary lines and must
 * read back equal. Their rounds are then tallied by place, and the tally, the two lists drawn from
 * it and its JSON are held against counts made here straight from the rounds. The first rule that
 * fails ends the case through require or a CaseFailure.
 */
#include "summary_checks.h"

#include <string>

#include "case_failure.h"
#include "summary/place_tally.h"
#include "summary/summary_lines.h"
#include "summary/summary_reader.h"

namespace nalle::fuzzing {
namespace {

void requireSaneTally(const std::vector<GameSummary>& games)
{
    std::size_t rounds = 0, tallied = 0;
    for (const GameSummary& game : games)
        for (const RoundSummary& round : game.rounds) {
            ++rounds;
            // Rounds with a place outside 1 to 62 stay out of the tally but still count in rounds:
            // places 5, 5 and 70 give rounds 3 and tallied 2.
            tallied += round.place >= 1 && round.place <= 62 ? 1 : 0;
        }
    const std::vector<PlaceTally> tally = tallyPlaces(games);
    std::size_t asked = 0;
    int lastPlace = 0;
    for (const PlaceTally& place : tally) {
        // Strictly rising from 0, so no place comes twice and none is below 1.
        require(place.place > lastPlace && place.place <= 62, "a tally out of the place table's order");
        lastPlace = place.place;
        require(place.asked > 0, "a place in the tally that was never asked");
        require(place.notSolved + place.solvedWithErrors <= place.asked, "a place missed more often than asked");
        require(place.notSolved >= 0 && place.solvedWithErrors >= 0, "a negative count in the tally");
        require(place.wrongLetters >= place.solvedWithErrors, "written with errors, but with no wrong letter");
        // The position counts from 1 through the rounds of all the games together.
        require(place.lastAsked >= 1 && place.lastAsked <= rounds, "a place last asked outside the rounds given");
        asked += static_cast<std::size_t>(place.asked);
    }
    require(asked == tallied, "the tally does not count every round of a place once");
    const std::vector<PlaceTally> notSolved = placesNotSolved(tally);
    for (std::size_t i = 0; i < notSolved.size(); ++i) {
        require(notSolved[i].notSolved > 0, "a place never missed among those not solved");
        // Equal counts may stand side by side; i == 0 keeps the index from going below the first
        // entry.
        require(i == 0 || notSolved[i - 1].notSolved >= notSolved[i].notSolved, "places not solved out of order");
    }
    const std::vector<PlaceTally> withErrors = placesSolvedWithErrors(tally);
    for (std::size_t i = 0; i < withErrors.size(); ++i) {
        require(withErrors[i].solvedWithErrors > 0, "a place never written with errors among those that were");
        require(i == 0 || withErrors[i - 1].solvedWithErrors >= withErrors[i].solvedWithErrors,
                "places written with errors out of order");
    }
    const std::string json = tallyJson(tally);
    require(json.starts_with("{\"places\":[") && json.ends_with("]}"), "the tally's JSON is not one object of places");
}

}  // namespace

void requireSaneSummaries(const std::vector<GameSummary>& games)
{
    std::string lines;
    // All games go into one text, so the reader must also find where each game ends.
    for (const GameSummary& game : games) lines += summaryLines(game);
    std::vector<GameSummary> again;
    try {
        again = readSummaryLines(lines);
    } catch (const SummaryReadError& error) {
        // The lines are the program's own here, so a refusal is a failure.
        throw CaseFailure(std::string("summary lines as written do not read: ") + error.what());
    }
    require(again == games, "summary lines as written read back as other games");
    requireSaneTally(games);
}

}  // namespace nalle::fuzzing
