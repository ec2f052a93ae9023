#pragma once

#include <string>

#include "summary/game_summary.h"

namespace nalle {

// A game as JSON Lines: one object a round, in order, then one for the game, each on a line
// of its own ending "\n". The fields are described in hosts/headless/README.md.
std::string summaryLines(const GameSummary& game);

// A text as a JSON string, quotes included; the text is UTF-8 and stays so, control
// characters, quotes and backslashes escaped.
std::string jsonString(std::string_view text);

}  // namespace nalle
