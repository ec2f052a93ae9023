#pragma once

#include <vector>

#include "summary/game_summary.h"

namespace nalle::fuzzing {

// What any games' summaries must hold, however they were made: written as summary lines
// they read back as the same games, and the tally of their places counts each round once,
// within what was asked, in the orders it promises.
void requireSaneSummaries(const std::vector<GameSummary>& games);

}  // namespace nalle::fuzzing
