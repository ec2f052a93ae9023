/*
 * Adds up a game's solved rounds and misses from its list of rounds at each call, and gives
 * outcomes their names.
 */
#include "summary/game_summary.h"

namespace nalle {

int GameSummary::words() const
{
    int words = 0;
    for (const RoundSummary& round : rounds) words += round.solved ? 1 : 0;
    return words;
}

int GameSummary::misses() const
{
    int misses = 0;
    for (const RoundSummary& round : rounds) misses += round.misses;
    return misses;
}

const char* outcomeName(GameOutcome outcome)
{
    switch (outcome) {
    case GameOutcome::Won: return "won";
    case GameOutcome::Lost: return "lost";
    case GameOutcome::Left: break;
    }
    // Shared by Left and any value outside the enum, so a string always comes back.
    return "left";
}

}  // namespace nalle
