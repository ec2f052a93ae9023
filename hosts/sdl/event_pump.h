#pragma once

#include <SDL.h>

#include "key_queue.h"
#include "screen.h"
#include "window_display.h"

namespace nalle {

// Takes the window's events as they come: typed keys into the game's keyboard queue,
// the window's own keys (Alt+Enter, PrintScreen, F12) and redraw requests to the window.
// Closing the window throws ProgramStop{0}; SIGINT, SIGTERM or SIGHUP ProgramStop{128 + the
// signal}.
class EventPump {
public:
    EventPump(KeyQueue& keys, WindowDisplay& display, const Screen& screen)
        : keys_(keys), display_(display), screen_(screen) {}

    // Handles every event waiting now; never waits.
    void pump();
    // While a recording plays, the keys typed are not the game's: Esc stops the replay
    // (ProgramStop{0}), other keys do nothing.
    void setReplaying(bool replaying) { replaying_ = replaying; }

private:
    void handle(const SDL_Event& event);
    void onKeyDown(const SDL_KeyboardEvent& key);
    void onText(const char* utf8);
    void onWindowEvent(const SDL_WindowEvent& window);
    void saveShot();

    KeyQueue& keys_;
    WindowDisplay& display_;
    const Screen& screen_;
    bool replaying_ = false;
};

}  // namespace nalle
