#pragma once

#include <string_view>
#include <vector>

#include "key_queue.h"
#include "music.h"

namespace nalle {

// Thrown by a host to end the program from wherever the game is (a closed window,
// the end of a key script). The host's main catches it and exits with the code.
struct ProgramStop {
    int exitCode = 0;
};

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
    // A tune, already read from its music string (given too, for logs); returns when the
    // tune has ended.
    virtual void playTune(std::string_view music, const std::vector<Note>& notes) = 0;
    // Seconds since midnight, in hundredths.
    virtual double clockSeconds() = 0;
    // The game ends the program (the host records or shows it; the game then returns).
    virtual void exitToSystem() = 0;
    // The game has taken this key from the queue (never the empty text). For recording.
    virtual void keyTaken(const KeyText&) {}
};

}  // namespace nalle
