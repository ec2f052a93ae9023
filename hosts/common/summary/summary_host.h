#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "host.h"
#include "screen.h"
#include "summary/game_summary.h"

namespace nalle {

// Plays through another host and keeps a summary of every game from what the player was
// shown: the round display (the question, the letters revealed, the list after "EI SOVI:"),
// the continue prompt, the burst and honey pictures, the end prompt, and the keys the game
// took. It reads the screen back as text whenever the game hands over and the screen has
// changed since; it draws nothing and changes nothing the game gets.
class SummaryHost final : public Host {
public:
    using Clock = std::function<std::int64_t()>;  // milliseconds, any start
    using GameSink = std::function<void(const GameSummary&)>;

    // Each game goes to the sink once it is over: at its end prompt, or when the program
    // leaves it (finish()).
    SummaryHost(Host& host, const Screen& screen, Clock clock, GameSink sink);

    void waitForInput() override;
    void delay(int milliseconds) override { host_.delay(milliseconds); }
    void tone(int frequency, double duration) override { host_.tone(frequency, duration); }
    void playTune(std::string_view music, const std::vector<Note>& notes) override
    {
        host_.playTune(music, notes);
    }
    double clockSeconds() override { return host_.clockSeconds(); }
    void exitToSystem() override;
    void keyTaken(const KeyText& key) override;

    // Called when a game's mode key has been taken, before its first round is shown.
    void setOnGameStart(std::function<void()> hook) { onGameStart_ = std::move(hook); }

    // The run is over however it ended: a game still open goes to the sink as left.
    void finish();

    int gamesSeen() const { return gamesSeen_; }

private:
    using Rows = std::array<std::u32string, kTextRows>;

    void look();
    void lookAt(const Rows& rows);
    void closeRound(bool solved);
    void closeGame();

    Host& host_;
    const Screen& screen_;
    Clock clock_;
    GameSink sink_;
    std::function<void()> onGameStart_;
    std::optional<std::uint64_t> seenVersion_;
    Rows rows_;
    std::optional<GameSummary> game_;
    std::int64_t gameStart_ = 0;
    bool gameOver_ = false;                // won or lost: waiting for its end prompt
    std::optional<RoundSummary> round_;
    std::int64_t roundStart_ = 0;
    int gamesSeen_ = 0;
};

}  // namespace nalle
