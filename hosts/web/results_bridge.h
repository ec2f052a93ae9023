#pragma once

// The results panel's side of the page (results_library.js, results.js).
extern "C" {

// A game is over: its summary as JSON Lines (hosts/headless/README.md, --summary), UTF-8.
void nalle_page_game_summary(const char* lines);
// A new game has started: the panel of the last one goes.
void nalle_page_game_started();
}
