#pragma once

#include <string>
#include <vector>

#include "summary/game_summary.h"

namespace nalle {

// A game kept in the history and when it started ("30.12.2026 11:40").
struct KeptGame {
    std::string started;
    GameSummary game;
};

// In Finnish, fitting 80 columns: the last games, newest first, then over all the games
// given (oldest first) the places not solved and the places written with wrong letters,
// apart, each most often first.
std::string resultsTable(const std::vector<KeptGame>& games, std::size_t lastGames = 10, std::size_t places = 10);

// "1 peli", "2 peliä": a count with its noun, singular nominative after 1 and the
// partitive after every other number, as Finnish has it.
std::string countOf(int count, const char* one, const char* many);

}  // namespace nalle
