// The calls the game's summary makes into the page (declared in results_bridge.h). They
// hand over to the results panel that results.js puts on the window.
mergeInto(LibraryManager.library, {
  nalle_page_game_summary: function (lines) {
    if (window.nalleResults) window.nalleResults.gameEnded(UTF8ToString(lines));
  },
  nalle_page_game_started: function () {
    if (window.nalleResults) window.nalleResults.gameStarted();
  },
});
