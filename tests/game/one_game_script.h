#pragma once

#include <vector>

#include "key_queue.h"
#include "place_set.h"
#include "screen.h"

namespace nalle::testing {

// The keys of one game in mode V played to its end prompt by reading the screen: every
// word typed right (won) or seven digits in the first round (lost).
std::vector<KeyText> scriptOfOneGame(bool win);

// The places a game asked, in order: one game in mode V played by reading the screen from
// the start clock, every word typed right, until it is won.
std::vector<int> placesOfAWonGame(double startClock, const PlaceSet& places);

// Plays the keys from the start on a new headless host until the game stops, on screen.
void playScript(Screen& screen, const std::vector<KeyText>& script);

}  // namespace nalle::testing
