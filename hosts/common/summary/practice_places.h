#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "places/place_choice.h"
#include "summary/game_summary.h"

namespace nalle {

// The games kept in a history folder, oldest first, read by whichever program has the
// reader (nalle's, the one --tulokset uses): the runner and the window are handed it.
// With keepCache the folder's cache of replayed games is written anew, as --tulokset does.
using KeptGamesReader = std::function<std::vector<GameSummary>(const std::filesystem::path& folder, bool keepCache)>;

// "harjoittele": the places the games show not written or written with wrong letters, the
// most often missed first, then the latest asked; the first nine of them. Fewer
// are topped up to the nine of a whole game with places the games never asked, in table
// order, and then with the places asked longest ago. No game at all gives the first nine
// places of the table.
PlaceChoice practiceChoice(const std::vector<GameSummary>& games);

}  // namespace nalle
