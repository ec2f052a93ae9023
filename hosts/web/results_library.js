// The calls the game's observer makes into the page (declared in results_bridge.h). They
// hand over to the results panel that results.js puts on the window, and to the page's
// on-screen keys.
mergeInto(LibraryManager.library, {
  nalle_page_kept_games: function (games, textLength) {
    window.nalleKeptGames = { games: games, textLength: textLength };
  },
  nalle_page_game_summary: function (lines) {
    if (window.nalleResults) window.nalleResults.gameEnded(UTF8ToString(lines));
  },
  nalle_page_game_started: function () {
    if (window.nalleResults) window.nalleResults.gameStarted();
  },
  nalle_page_round_started: function () {
    if (window.nalleKeys) window.nalleKeys.roundStarted();
  },
  nalle_page_key_judged: function (letter, right) {
    if (window.nalleKeys) window.nalleKeys.keyJudged(UTF8ToString(letter), right !== 0);
  },
});
