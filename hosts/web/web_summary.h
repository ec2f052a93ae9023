#pragma once

#include <string>

#include "game_observer.h"
#include "summary/game_summarizer.h"

namespace nalle {

// What the page hears of the game: the summary of each game for the results panel, which
// gets a game's lines when the game is over (never before, so no answer reaches the page
// while its round is played) and a word when the next game starts; and each key's verdict
// in a round, for the marks on the on-screen keys, and where the game stands (a round, its
// word complete, the game over), for the keys the keyboard offers.
class WebSummary final : public GameObserver {
public:
    // The games are asked from the set of places of this name (empty: every place).
    explicit WebSummary(std::string placesName);

    void gameStarted(char mode) override;
    void roundStarted(int place) override;
    void keyJudged(const KeyText& typed, const KeyText& letter, KeyVerdict verdict) override;
    void wordCompleted() override;
    void gameEnded(GameEnd end) override;
    void programLeft() override { summarizer_.programLeft(); }

    // The program has ended: a game still open is over, as left.
    void finish() { summarizer_.finish(); }

private:
    GameSummarizer summarizer_;
};

}  // namespace nalle
