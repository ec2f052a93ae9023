#pragma once

#include <string_view>

#include "block_buffer.h"
#include "game_observer.h"
#include "host.h"
#include "key_queue.h"
#include "random.h"
#include "screen.h"

namespace nalle {

// The services the game and the pictures call: the screen, its two block buffers,
// the keyboard, pauses, sound, the clock and random numbers.
class Platform {
public:
    Platform(Screen& screen, KeyQueue& keys, Host& host, GameObserver& observer = GameObserver::none())
        : screen(screen), keys_(keys), host_(host), observer_(observer)
    {
    }

    Screen& screen;
    BlockBuffer markerPatch;  // buffer 1: the map under the place marker
    BlockBuffer bearSprite;   // buffer 2: the bear with its balloon

    // Never waits for a key: an empty queue lets the host present and sleep, then
    // hands out whatever arrived meanwhile, or the empty text.
    KeyText readKey();
    void delay(int count);  // one count is one millisecond
    void tone(int frequency, double duration);
    void playTune(std::string_view music);
    float clockSeconds();
    void randomize(float seed) { random_.randomize(seed); }
    float rnd() { return random_.rnd(); }
    void exitToSystem() { host_.exitToSystem(); }
    // Where the game tells what happened in it (game_observer.h).
    GameObserver& observer() { return observer_; }
    // The platform side of resetAll: both block buffers cleared.
    void resetBuffers();

private:
    KeyQueue& keys_;
    Host& host_;
    GameObserver& observer_;
    Random random_;
};

}  // namespace nalle
