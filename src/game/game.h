#pragma once

#include <cstddef>

#include "game_state.h"
#include "platform.h"

namespace nalle {

// The whole game as a state machine: title, intro, instructions, mode, rounds, the two
// endings and new games, one after another without the call depth growing.
class Game {
public:
    explicit Game(Platform& platform) : platform_(platform) {}

    // Plays from program start until the player leaves with ESC.
    void run();
    const GameState& state() const { return state_; }

private:
    // Each step of the flow hands control to the next instead of returning into it.
    enum class Step {
        StartGame, ChooseMode, AdvanceRound, SetUpRound, ShowRound, PollLetter, JudgeLetter,
        WrongLetter, WordComplete, AwaitNextRound, ShowLoss, HoneyWin, AwaitNewGame, Exit,
    };
    Step perform(Step step);

    Step startGame();
    Step chooseMode();
    Step advanceRound();
    Step setUpRound();
    Step showRound();
    Step pollLetter();
    Step judgeLetter();
    Step wrongLetter();
    Step wordComplete();
    Step awaitNextRound();
    Step showLoss();
    Step honeyWin();
    Step awaitNewGame();

    void stageStep();
    void removeMarker();
    void climbStep();
    void introClimb();
    void balloonBursts();
    void resetAll();
    Step leaveToSystem();
    // Index and map position of the current place.
    std::size_t pickIndex() const;
    int markerX() const;
    int markerY() const;

    Platform& platform_;
    Screen& screen() { return platform_.screen; }
    GameState state_;
};

}  // namespace nalle
