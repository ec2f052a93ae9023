#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace nalle::testing {

// How the soak player means to play one game.
enum class Plan { Win, Lose, Leave };
// How the game did end: one of the two endings, or ESC at a prompt.
enum class Outcome { None, Won, Lost, Left };

struct GameRecord {
    Plan plan = Plan::Win;
    Outcome outcome = Outcome::None;
    std::size_t liveHeapAtEnd = 0;  // without the records of the run that grow by design
    std::uintptr_t lowestFrame = std::numeric_limits<std::uintptr_t>::max();  // deepest wait
};

// Everything a soak run saw, over all its sessions.
struct SoakRecord {
    std::vector<GameRecord> games;
    int sessions = 0;
    std::vector<std::string> problems;  // what went wrong, with the screen it showed
    std::bitset<256> byteKeysTyped;
    long extendedKeysTyped = 0;
    long burstsPushed = 0;
    long keysDropped = 0;  // burst keys the full keyboard queue refused

    int count(Outcome outcome) const
    {
        int n = 0;
        for (const GameRecord& game : games) n += game.outcome == outcome;
        return n;
    }
};

}  // namespace nalle::testing
