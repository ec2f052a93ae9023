#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "game_state.h"
#include "place_table.h"

namespace nalle {

// A won game asks nine places: a set must hold at least that many, or the pick of the last
// round would find no place left to ask.
inline constexpr int kPlacesInWholeGame = 9;

// The places a game may ask, by their numbers in the place table (1..62). The game marks
// the others as already asked when it loads the table, so every screen stays the one the
// whole table gives; by default a game may ask every place.
class PlaceSet {
public:
    // Every place of the table.
    PlaceSet() { places_.set(); }
    // No place at all, to add to.
    static PlaceSet none();
    // Exactly these places; numbers outside 1..62 are passed over.
    static PlaceSet of(std::span<const int> places);

    bool contains(int place) const { return place >= 1 && place <= kPlaceCount && places_.test(slot(place)); }
    int size() const { return static_cast<int>(places_.count()); }
    bool isWholeTable() const { return places_.all(); }
    // The numbers in table order.
    std::vector<int> numbers() const;

    void add(int place);

    bool operator==(const PlaceSet&) const = default;

private:
    static std::size_t slot(int place) { return static_cast<std::size_t>(place - 1); }
    std::bitset<kPlaceCount> places_;
};

// Empties the answer of every loaded place outside the set: the mark the round advance puts
// on a place once its word is written, so the pick passes over them as over places asked.
void markPlacesOutside(const PlaceSet& places, GameState& state);

}  // namespace nalle
