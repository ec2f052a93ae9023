#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game_observer.h"
#include "summary/game_summary.h"

namespace nalle {

// Keeps a summary of every game from what the game tells (game_observer.h): its mode, each
// round's place, every key of a round with its verdict, the words completed and the ends.
// It reads nothing from the screen and changes nothing the game gets.
class GameSummarizer final : public GameObserver {
public:
    using Clock = std::function<std::int64_t()>;  // milliseconds, any start
    using GameSink = std::function<void(const GameSummary&)>;

    // Each game goes to the sink once it is over: at its end prompt, or when the program
    // leaves it (finish()).
    GameSummarizer(Clock clock, GameSink sink);

    void gameStarted(char mode) override;
    void roundStarted(int place) override;
    void keyJudged(const KeyText& typed, const KeyText& letter, KeyVerdict verdict) override;
    void wordCompleted() override;
    void gameEnded(GameEnd end) override;
    void programLeft() override { finish(); }

    // The run is over however it ended: a game still open goes to the sink as left.
    void finish();

    int gamesSeen() const { return gamesSeen_; }
    // A game has started and is not over yet.
    bool inGame() const { return game_.has_value(); }

private:
    void closeRound(bool solved, std::int64_t end);
    void closeGame();

    Clock clock_;
    GameSink sink_;
    std::optional<GameSummary> game_;
    std::int64_t gameStart_ = 0;
    std::optional<RoundSummary> round_;
    std::int64_t roundStart_ = 0;
    std::int64_t lastKey_ = 0;  // when the open round's last key was judged
    std::int64_t roundKeys_ = 0;  // keys judged in the open round
    int gamesSeen_ = 0;
};

}  // namespace nalle
