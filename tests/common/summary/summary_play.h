/*
 * Plays a key script through the real game without a window and returns the summaries of its
 * games. The script fills the key queue first, then the game runs until ProgramStop or a normal
 * return. The summarizer hands over games through a callback.
 */
#pragma once

#include <string>
#include <vector>

#include "game.h"
#include "headless_host.h"
#include "platform.h"
#include "recording/key_script.h"
#include "screen.h"
#include "summary/game_summarizer.h"

namespace nalle::testing {

// The games a key script plays on the runner's host, as the summary saw them.
inline std::vector<GameSummary> summariesOf(const std::string& script, double startClockSeconds = 0.0)
{
    Screen screen;
    KeyQueue keys;
    HeadlessHost host(keys, startClockSeconds);
    host.keepEvents(false);
    host.addKeys(parseKeyScript(script));
    // Declared before the summarizer, whose callback holds a reference to it.
    std::vector<GameSummary> games;
    GameSummarizer summary([&] { return static_cast<std::int64_t>(host.elapsedSeconds() * 1000); },
                           [&](const GameSummary& game) { games.push_back(game); });
    Platform platform(screen, keys, host, summary);
    Game game(platform);
    try {
        game.run();
    } catch (const ProgramStop&) {
    }
    // Placed after the catch so that it runs whichever way the game ended, and before the list is
    // returned.
    summary.finish();
    return games;
}

}  // namespace nalle::testing
