#pragma once

#include <cstddef>

#include "game_state.h"
#include "place_set.h"
#include "platform.h"

namespace nalle {

// The whole game as a state machine: title, intro, instructions, mode, rounds, the two
// endings and new games, one after another without the call depth growing.
class Game {
public:
    // A game asks from the given places (every place of the table unless a host says
    // otherwise). Throws std::invalid_argument for a set too small for a whole game.
    explicit Game(Platform& platform, PlaceSet places = {});

    // Plays from program start until the player leaves with ESC (game.cpp).
    void run();
    const GameState& state() const { return state_; }

private:
    // Each step of the flow hands control to the next instead of returning into it.
    enum class Step {
        StartGame, ChooseMode, AdvanceRound, SetUpRound, ShowRound, PollLetter, JudgeLetter,
        WrongLetter, WordComplete, AwaitNextRound, ShowLoss, HoneyWin, AwaitNewGame, Exit,
    };

    // game.cpp: the flow between the steps, the start and the ends of games.
    Step perform(Step step);
    Step startGame();
    Step chooseMode();
    Step advanceRound();
    Step awaitNextRound();
    Step awaitNewGame();
    void resetAll();
    Step leaveToSystem();

    // round_setup.cpp: picking the place and showing the round.
    Step setUpRound();
    Step showRound();
    void removeMarker();
    // Index and map position of the current place.
    std::size_t pickIndex() const;
    int markerX() const;
    int markerY() const;

    // letter_guessing.cpp
    Step pollLetter();
    Step judgeLetter();
    Step wrongLetter();

    // progress.cpp: what a wrong letter adds to the picture, the bear's climb, the endings.
    void stageStep();
    Step wordComplete();
    void climbStep();
    void introClimb();
    void balloonBursts();
    Step showLoss();
    Step honeyWin();

    Platform& platform_;
    Screen& screen() { return platform_.screen; }
    // Kept apart from the state: resetAll leaves it for the next game.
    PlaceSet places_;
    GameState state_;
    // The key being judged as the player typed it, before the game upper-cases it: the
    // observer is told both.
    KeyText typedKey_;
};

}  // namespace nalle
