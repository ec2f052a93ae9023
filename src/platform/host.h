#pragma once

#include <string_view>

#include "key_queue.h"

namespace nalle {

// What a host (a window, the headless runner, the browser) gives the game.
// Keys typed at any time go into the KeyQueue the host was given.
class Host {
public:
    virtual ~Host() = default;

    // The keyboard queue is empty: show the screen, then sleep until a key arrives
    // or the next display frame is due.
    virtual void waitForInput() = 0;
    // A pause of this many milliseconds.
    virtual void delay(int milliseconds) = 0;
    // A square-wave tone; duration in PC clock ticks (1/18.2 s). Returns when it has sounded.
    virtual void tone(int frequency, double duration) = 0;
    // A music string; returns when the tune has ended.
    virtual void playTune(std::string_view music) = 0;
    // Seconds since midnight, in hundredths.
    virtual double clockSeconds() = 0;
    // The game ends the program (the host records or shows it; the game then returns).
    virtual void exitToSystem() = 0;
    // The game has taken this key from the queue (never the empty text). For recording.
    virtual void keyTaken(const KeyText&) {}
};

}  // namespace nalle
