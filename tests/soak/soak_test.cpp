// Whole games, one after another, with a seeded random player: wins, losses, ESC at the
// prompts, noise keys of every code and bursts past the keyboard queue. Nothing may fail,
// every game must end, and memory and call depth must stay where the first games left them.
//   NALLE_SOAK_GAMES  games to play (default 200)
//   NALLE_SOAK_SEED   seed of the player (default 1)
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "game_session.h"
#include "process_probe.h"
#include "soak_player.h"
#include "soak_record.h"

namespace nalle::testing {
namespace {

constexpr int kLongestSession = 20;        // games before the player leaves at an end prompt
constexpr std::size_t kWindow = 1000;  // games compared at the start and the end
// In bytes: how far the largest live heap among the last games may exceed that among the first
// before it counts as growth.
constexpr std::size_t kHeapSlack = 32 * 1024;
constexpr std::uintptr_t kStackSlack = 1024;

// A whole number from the environment, or the default; nullopt when it is not one.
std::optional<long> environmentNumber(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    // An empty variable counts as unset, so it gives the default and not an error.
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The number must reach the end of the text: "200x" stops at the x and is refused, as are
    // "abc", "0" and "-5".
    if (*end != '\0' || value <= 0) return std::nullopt;
    return value;
}

// Plays sessions of the game until `games` games have been played.
SoakRecord soak(long games, std::uint64_t seed)
{
    SoakRecord record;
    // One generator feeds the session lengths, the clocks and the player, so the order of the
    // draws is part of what a seed reproduces.
    std::mt19937_64 random(seed);
    while (static_cast<long>(record.games.size()) < games && record.problems.empty()) {
        const long left = games - static_cast<long>(record.games.size());
        // Capped at the games still to play: with 195 of 200 done, a draw of 12 becomes 5.
        const int gamesHere = static_cast<int>(std::min<long>(left, std::uniform_int_distribution<int>(1, kLongestSession)(random)));
        // A clock value within one day, in steps of a hundredth of a second: 0 to 86399.99.
        const double clock = std::uniform_int_distribution<int>(0, 8'639'999)(random) / 100.0;
        auto session = std::make_unique<GameSession>(clock);
        SoakPlayer player(random, record, gamesHere);
        // The lambda holds the player by reference, so escapeSent and gamesFinished below read the
        // state this session left, not a copy's.
        session->play([&player](GameSession& s) { player(s); });
        ++record.sessions;
        // A problem the player noted already explains a session cut short, so the checks on its
        // ending are skipped.
        if (!record.problems.empty()) break;
        if (!session->host.exited() || !player.escapeSent())
            record.problems.push_back("session " + std::to_string(record.sessions) + " ended without ESC at a prompt");
        else if (!player.gamesFinished())
            record.problems.push_back("session " + std::to_string(record.sessions) + " exited in the middle of a game");
    }
    return record;
}

std::size_t largestHeap(const SoakRecord& record, std::size_t from, std::size_t to)
{
    std::size_t most = 0;
    for (std::size_t i = from; i < to; ++i) most = std::max(most, record.games[i].liveHeapAtEnd);
    return most;
}

// The stack grows towards lower addresses on the usual platforms, so the smallest address is the
// deepest call. A game that noted no frame holds the maximum and cannot win the comparison.
std::uintptr_t deepestFrame(const SoakRecord& record, std::size_t from, std::size_t to)
{
    std::uintptr_t lowest = UINTPTR_MAX;
    for (std::size_t i = from; i < to; ++i) lowest = std::min(lowest, record.games[i].lowestFrame);
    return lowest;
}

TEST(Soak, ManyGamesEndCleanlyWithFlatMemoryAndCallDepth)
{
    const std::optional<long> games = environmentNumber("NALLE_SOAK_GAMES", 200);
    const std::optional<long> seed = environmentNumber("NALLE_SOAK_SEED", 1);
    // A failed ASSERT leaves the test, so the optionals are dereferenced only with a number in
    // them.
    ASSERT_TRUE(games) << "NALLE_SOAK_GAMES must be a whole number of games above 0";
    ASSERT_TRUE(seed) << "NALLE_SOAK_SEED must be a whole number above 0";

    const auto start = std::chrono::steady_clock::now();
    const SoakRecord record = soak(*games, static_cast<std::uint64_t>(*seed));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (const std::string& problem : record.problems) ADD_FAILURE() << problem;
    // Stops before the figures: a problem cuts the run short, and the windows below need at least
    // one game.
    ASSERT_TRUE(record.problems.empty());
    ASSERT_EQ(static_cast<long>(record.games.size()), *games);

    const std::size_t n = record.games.size();
    // At most a quarter of the games, so the two windows do not overlap from two games up: 200
    // games give 50, 10000 give 1000, 3 give 1.
    const std::size_t window = std::max<std::size_t>(1, std::min(kWindow, n / 4));
    const std::size_t heapFirst = largestHeap(record, 0, window);
    const std::size_t heapLast = largestHeap(record, n - window, n);
    const std::uintptr_t frameFirst = deepestFrame(record, 0, window);
    const std::uintptr_t frameLast = deepestFrame(record, n - window, n);
    const int won = record.count(Outcome::Won);
    const int lost = record.count(Outcome::Lost);
    const int left = record.count(Outcome::Left);

    std::cout << "soak: " << n << " games in " << record.sessions << " sessions, " << seconds << " s; won " << won
              << ", lost " << lost << ", left with ESC " << left << "\n"
              << "soak: keys: " << record.byteKeysTyped.count() << " of 256 one-byte codes, "
              << record.extendedKeysTyped << " extended, " << record.burstsPushed << " bursts, "
              << record.keysDropped << " dropped by the full queue\n"
              << "soak: live heap at game end, largest of the first/last " << window << " games: " << heapFirst
              << " / " << heapLast << " bytes\n"
              << "soak: deepest wait frame of the first/last " << window << " games: "
              << (frameFirst - frameLast) << " bytes apart; peak resident " << peakResidentBytes() / 1024 << " KiB\n";

    EXPECT_EQ(won + lost + left, static_cast<int>(n)) << "every game ends in a win, a loss or an exit";
    // This limit and the next are one-sided: a smaller heap or a shallower stack at the end
    // passes.
    EXPECT_LE(heapLast, heapFirst + kHeapSlack) << "memory grows from game to game";
    EXPECT_GE(frameLast + kStackSlack, frameFirst) << "the call depth grows from game to game";
    // Shares mean little in a short run, so they are checked from 100 games on; 200 games need at
    // least 51 wins and 41 losses.
    if (n >= 100) {
        EXPECT_GT(won, static_cast<int>(n / 4)) << "the player should win a good share";
        EXPECT_GT(lost, static_cast<int>(n / 5)) << "the player should lose a good share";
        EXPECT_GT(left, 0);
        EXPECT_EQ(record.byteKeysTyped.count(), 256u) << "every one-byte key code should have been typed";
        EXPECT_GT(record.keysDropped, 0) << "bursts should overflow the keyboard queue";
    }
}

}  // namespace
}  // namespace nalle::testing
