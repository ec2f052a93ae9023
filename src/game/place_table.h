#pragma once

#include <array>
#include <string_view>

#include "game_state.h"

namespace nalle {

inline constexpr int kPlaceCount = 62;

// One built-in place: names in capitals (UTF-8 in the source, code page 437 once loaded)
// and the place's position on the world map in screen pixels.
struct PlaceRecord {
    std::string_view country;
    std::string_view capital;
    int mapX;
    int mapY;
};

using PlaceTable = std::array<PlaceRecord, kPlaceCount>;
const PlaceTable& placeTable();

// Copies the table from the read position into the game's arrays: in mode "K" the
// country is the question and the capital the answer, in every other mode the reverse.
void loadPlaces(GameState& state);

}  // namespace nalle
