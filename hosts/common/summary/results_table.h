#pragma once

#include <string>
#include <vector>

#include "summary/game_summary.h"

namespace nalle {

// A game kept in the history and when its play started ("30.12.2026 11:40").
struct KeptGame {
    std::string started;
    GameSummary game;
};

// In Finnish, fitting 80 columns: the last games, newest first, and the places most often
// missed (a round not solved, or with a wrong letter) over all the games given, oldest first.
std::string resultsTable(const std::vector<KeptGame>& games, std::size_t lastGames = 10, std::size_t places = 10);

}  // namespace nalle
