/*
 * Builds sets of place numbers and applies one to a loaded game. An emptied answer has length 0,
 * so setUpRound draws again.
 */
#include "place_set.h"

namespace nalle {

PlaceSet PlaceSet::none()
{
    // The default constructor fills the set, hence the reset.
    PlaceSet set;
    set.places_.reset();
    return set;
}

PlaceSet PlaceSet::of(std::span<const int> places)
{
    PlaceSet set = none();
    for (int place : places) set.add(place);
    return set;
}

void PlaceSet::add(int place)
{
    if (place >= 1 && place <= kPlaceCount) places_.set(slot(place));
}

std::vector<int> PlaceSet::numbers() const
{
    std::vector<int> numbers;
    for (int place = 1; place <= kPlaceCount; ++place)
        if (contains(place)) numbers.push_back(place);
    return numbers;
}

void markPlacesOutside(const PlaceSet& places, GameState& state)
{
    // Must follow loadPlaces, which writes every answer anew.
    for (int place = 1; place <= kPlaceCount; ++place)
        if (!places.contains(place)) state.answers[static_cast<std::size_t>(place)].clear();
}

}  // namespace nalle
