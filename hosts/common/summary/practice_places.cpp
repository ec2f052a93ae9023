/*
 * Fills a practice set from past games in three passes: places missed, then places never asked,
 * then places always solved without errors. Each pass stops adding once the set has
 * kPlacesInWholeGame places, so the order of the passes is the priority. With no games, the set
 * comes from the start of the place table.
 */
#include "summary/practice_places.h"

#include <algorithm>
#include <tuple>

#include "summary/place_tally.h"

namespace nalle {

PlaceChoice practiceChoice(const std::vector<GameSummary>& games)
{
    std::vector<PlaceTally> missed;
    std::vector<PlaceTally> learnt;
    PlaceSet everAsked = PlaceSet::none();
    for (const PlaceTally& place : tallyPlaces(games)) {
        everAsked.add(place.place);
        (place.notSolved + place.solvedWithErrors > 0 ? missed : learnt).push_back(place);
    }
    // As --tulokset lists them: most often missed first, then the latest asked (no two
    // places share a round, so that decides).
    std::sort(missed.begin(), missed.end(), [](const PlaceTally& a, const PlaceTally& b) {
        // b stands on the left to sort downwards. A round is either not solved or solved with
        // errors, so the sum counts each missed round once.
        return std::tuple(b.notSolved + b.solvedWithErrors, b.lastAsked) <
               std::tuple(a.notSolved + a.solvedWithErrors, a.lastAsked);
    });
    std::sort(learnt.begin(), learnt.end(), [](const PlaceTally& a, const PlaceTally& b) {
        // Upwards here: the place asked longest ago comes first.
        return std::tuple(a.lastAsked, a.place) < std::tuple(b.lastAsked, b.place);
    });
    PlaceSet places = PlaceSet::none();
    for (const PlaceTally& place : missed)
        if (places.size() < kPlacesInWholeGame) places.add(place.place);
    for (int place = 1; place <= kPlaceCount && places.size() < kPlacesInWholeGame; ++place)
        if (!everAsked.contains(place)) places.add(place);
    for (const PlaceTally& place : learnt)
        if (places.size() < kPlacesInWholeGame) places.add(place.place);
    return PlaceChoice{std::string(kPracticeName), places};
}

}  // namespace nalle
