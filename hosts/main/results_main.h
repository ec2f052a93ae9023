#pragma once

#include <filesystem>
#include <vector>

#include "summary/game_summary.h"

namespace nalle {

// nalle --tulokset (or --results): the games kept in the history, replayed without a
// window to read their summaries, as a table in Finnish on standard output. A kept file
// that cannot be read or played is passed over with one line on stderr.
int printResults();

// The games kept in a history folder, oldest first, each recording played again without a
// window unless the folder's cache has it; a file that cannot be read or played is passed
// over with one line on stderr. What --tulokset reads, and --paikat harjoittele (--places)
// with it; with keepCache the cache is written anew as --tulokset writes it.
std::vector<GameSummary> keptGamesIn(const std::filesystem::path& folder, bool keepCache);

}  // namespace nalle
