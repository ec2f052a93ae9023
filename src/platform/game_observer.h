#pragma once

#include "key_queue.h"

namespace nalle {

// How the game judged a key typed in a round. Every key is a guess there (a blank, ESC,
// ENTER and the extended keys included): a key in the answer is right, any other wrong.
enum class KeyVerdict {
    Right,          // in the answer, not found before: its letters are shown
    RepeatedRight,  // in the answer and already shown: nothing changes
    Wrong,          // not in the answer, new this round: it costs a wrong letter
    RepeatedWrong,  // not in the answer and already tried this round: it costs nothing
};

enum class GameEnd { Won, Lost };

// What happened in the game, told as the game decides it, for hosts that keep a record of
// the games (summaries, kept games, the page's marks on its keys). The game calls these and
// nothing else depends on them: a host that does not listen gets the default, which does
// nothing. None of them is told before the player has seen it, so no answer leaks early.
class GameObserver {
public:
    virtual ~GameObserver() = default;

    // The mode key was taken: 'V' (countries written for capitals) or 'K' (capitals for
    // countries), upper-cased.
    virtual void gameStarted(char) {}
    // A round's place was picked (its number in the place table, 1..62) and its round is
    // being shown.
    virtual void roundStarted(int) {}
    // A key of the round: as typed, the letter the game compared (upper-cased, ä and ö
    // made Ä and Ö; an extended key is its two bytes), and the verdict.
    virtual void keyJudged(const KeyText&, const KeyText&, KeyVerdict) {}
    // The round's last missing letter was shown.
    virtual void wordCompleted() {}
    // The game was won (the honey) or lost (the balloon burst); told when its end prompt
    // is shown.
    virtual void gameEnded(GameEnd) {}
    // The player left the program with ESC.
    virtual void programLeft() {}

    // An observer that listens to nothing.
    static GameObserver& none();
};

}  // namespace nalle
