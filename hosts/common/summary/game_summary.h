#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nalle {

// The most keys of one round a summary writes out: a round takes a few dozen, and a script
// of 64 MiB of keys in one round would otherwise be held whole in memory.
inline constexpr std::int64_t kMostRoundKeys = 1000;

// One round as the player saw it. Names are UTF-8, as the place table has them.
struct RoundSummary {
    int number = 0;          // 1 for the first round of its game
    int place = 0;           // the place's number in the table, 1..62; 0 if not found there
    std::string country;
    std::string capital;
    std::string question;    // what the round asked, as shown
    std::string answer;      // what the player had to write
    bool solved = false;
    std::string wrong;       // the wrong letters as shown after "EI SOVI:", in the order typed
    int misses = 0;          // keys that added to that list (an extended key adds two characters)
    std::string keys;        // the keys typed in the round, in key-script notation: the first
                             // kMostRoundKeys of them
    // From the round's showing to the key that ended it (its word's last letter, the
    // seventh wrong letter), or to the leaving.
    std::int64_t milliseconds = 0;
    std::int64_t keysLeftOut = 0;  // keys typed past those in `keys`, counted only

    bool operator==(const RoundSummary&) const = default;
};

enum class GameOutcome { Won, Lost, Left };

struct GameSummary {
    int number = 0;           // 1 for the first game of the run
    char mode = 'V';          // V: countries written for capitals; K: capitals for countries
    GameOutcome outcome = GameOutcome::Left;
    std::vector<RoundSummary> rounds;
    std::int64_t startMilliseconds = 0;  // when the mode key was taken, from the run's start
    std::int64_t milliseconds = 0;  // from the mode key to the end prompt (or the leaving)
    std::string places;       // the set of places the game asked from, by name; empty for every place

    int words() const;   // rounds solved
    int misses() const;  // wrong letters over the game

    bool operator==(const GameSummary&) const = default;
};

// "won", "lost", "left".
const char* outcomeName(GameOutcome outcome);

}  // namespace nalle
