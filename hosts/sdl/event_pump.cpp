/*
 * Empties SDL's event queue and passes each event on: keys and text to the key queue, exposure to
 * the display, window commands to the display or the screenshot. The program is ended by throwing
 * ProgramStop, which leaves pump() in the middle of the queue when a close event or a replay's Esc
 * causes it. Window commands are looked for before anything else, so they also work in a replay,
 * where other typing is dropped.
 */
#include "event_pump.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "files/end_signals.h"
#include "host.h"
#include "key_mapping.h"
#include "pictures_folder.h"
#include "screenshot.h"
#include "text/shown_value.h"
#include "window_commands.h"

namespace nalle {

void EventPump::pump()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // Looked at once the queue is empty, so a signal takes effect here, in ordinary code, as the
    // same exception a closed window gives.
    if (int signal = endSignal()) throw ProgramStop{exitCodeForSignal(signal)};
}

void EventPump::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: throw ProgramStop{0};
    case SDL_KEYDOWN: onKeyDown(event.key); break;
    case SDL_TEXTINPUT: onText(event.text.text); break;
    case SDL_WINDOWEVENT: onWindowEvent(event.window); break;
    // A reset loses what the renderer held, so the picture must be drawn again even if the game
    // has changed nothing.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: display_.markExposed(); break;
    default: break;
    }
}

void EventPump::onKeyDown(const SDL_KeyboardEvent& key)
{
    switch (windowCommandFor(key.keysym.sym, key.keysym.mod)) {
    case WindowCommand::ToggleFullscreen:
        // Without the repeat check a held key would flip the window back and forth. The return
        // stands outside it, so repeats do not reach the game as keys either.
        if (!key.repeat) display_.toggleFullscreen();
        return;
    case WindowCommand::SaveScreenshot:
        if (!key.repeat) saveShot();
        return;
    case WindowCommand::None: break;
    }
    if (replaying_) {
        // In a replay the keys do not come from the player, so Esc is free to end it, with exit
        // code 0.
        if (key.keysym.sym == SDLK_ESCAPE) throw ProgramStop{0};
        return;
    }
    // Held keys repeat into the queue, as the PC keyboard does.
    if (auto text = keyFromKeyPress(key.keysym.sym, key.keysym.mod)) keys_.push(*text);
}

void EventPump::onText(const char* utf8)
{
    if (replaying_) return;
    // One text event can give several keys; they are queued in the order typed.
    for (KeyText& key : keysFromText(utf8)) keys_.push(std::move(key));
}

void EventPump::onWindowEvent(const SDL_WindowEvent& window)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE: throw ProgramStop{0};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: display_.markExposed(); break;
    default: break;
    }
}

void EventPump::saveShot()
{
    try {
        // No pictures folder gives an empty path, which the current folder then replaces.
        std::filesystem::path folder = picturesFolder().value_or(std::filesystem::path());
        // The current folder by its full name, to say where the shot went; a folder gone
        // from under the game has none, and the save says what went wrong.
        std::error_code noName;
        if (folder.empty()) folder = std::filesystem::current_path(noName);
        std::string path = saveScreenshot(screen_, folder);
        std::fprintf(stderr, "nalle: kuva tallennettu / saved %s\n", shownPath(path).c_str());
        // The player looks at the window, not at a terminal.
        const char* home = std::getenv("HOME");
        display_.setTitleNote("kuva tallennettu: " + pathForTitle(path, home ? home : ""), true);
    } catch (const std::runtime_error& error) {
        // A failed save does not end the game: the reason goes to stderr and the window's title,
        // and play goes on.
        std::fprintf(stderr, "nalle: %s\n", error.what());
        display_.setTitleNote(std::string("Kuvaa ei voitu tallentaa / screenshot not saved: ") + error.what(), false);
    }
}

}  // namespace nalle
