#pragma once

// The results panel's and the on-screen keys' side of the page (page_library.js, the one
// bridge into the page; results.js, page.js).
extern "C" {

// How many games the page keeps (kept_games.h); told before the first picture, so before
// results.js, which loads after it, reads them.
void nalle_page_kept_games(int games, int textLength);
// A game is over: its summary as JSON Lines (hosts/headless/README.md, --summary), UTF-8.
void nalle_page_game_summary(const char* lines);
// A new game has started: the panel of the last one goes.
void nalle_page_game_started();
// A round is shown: the marks of the last round's keys go.
void nalle_page_round_started();
// A key of the round was judged: the letter the game compared (UTF-8) and 1 if it is in
// the answer, 0 if not.
void nalle_page_key_judged(const char* letter, int right);
// The round's word is complete: the game waits for 1 or Esc.
void nalle_page_word_completed();
// The game is won or lost: its end prompt waits for 1 or Esc.
void nalle_page_game_ended();
// The games the page keeps, as their summary lines, for practice: the length of their
// text in UTF-8, then the text copied into size bytes (zero-terminated).
int nalle_page_kept_lines_length();
void nalle_page_kept_lines_copy(char* buffer, int size);
}
