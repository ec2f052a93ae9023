// The one bridge from the program to the page: every call the program makes into the page
// (declared in page_bridge.h and results_bridge.h) hands over to the page object that
// page.js puts on each instance's Module, which passes it on to the part of the page it is
// for (the canvas, the sound, recording.js, results.js, the on-screen keys) while the
// instance is the page's own.
mergeInto(LibraryManager.library, {
  nalle_page_present: function (rgba, width, height) {
    Module.nallePage.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
  },
  nalle_page_screen_text: function (phrases) {
    Module.nallePage.screenText(UTF8ToString(phrases));
  },
  nalle_page_sleep: function (milliseconds, wakeOnKey) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.nallePage.sleep(milliseconds, wakeOnKey !== 0, wakeUp);
    });
  },
  nalle_page_sound: function (frequency, seconds) {
    Module.nallePage.sound(frequency, seconds);
  },
  nalle_page_local_clock: function () {
    var now = new Date();
    var seconds = (now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds();
    return seconds + Math.floor(now.getMilliseconds() / 10) / 100;
  },
  nalle_page_waiting: function () {
    Module.nallePage.waiting();
  },
  nalle_page_replay_ended: function () {
    Module.nallePage.replayEnded();
  },
  nalle_page_stop: function (message) {
    Module.nallePage.stop(UTF8ToString(message));
  },
  nalle_page_recording_line: function (line) {
    Module.nallePage.recordingLine(UTF8ToString(line));
  },
  nalle_page_replay_length: function () {
    var text = Module.nallePage.takeReplay();
    Module.nalleReplayText = text;
    return text === null ? -1 : lengthBytesUTF8(text);
  },
  nalle_page_replay_copy: function (buffer, size) {
    stringToUTF8(Module.nalleReplayText, buffer, size);
    Module.nalleReplayText = null;
  },
  nalle_page_recording_say: function (message) {
    Module.nallePage.recordingSay(UTF8ToString(message));
  },
  nalle_page_kept_lines_length: function () {
    var text = Module.nallePage.keptLines();
    Module.nalleKeptLines = text;
    return lengthBytesUTF8(text);
  },
  nalle_page_kept_lines_copy: function (buffer, size) {
    stringToUTF8(Module.nalleKeptLines, buffer, size);
    Module.nalleKeptLines = null;
  },
  nalle_page_kept_games: function (games, textLength) {
    Module.nallePage.keptGames(games, textLength);
  },
  nalle_page_game_summary: function (lines) {
    Module.nallePage.gameSummary(UTF8ToString(lines));
  },
  nalle_page_game_started: function () {
    Module.nallePage.gameStarted();
  },
  nalle_page_round_started: function () {
    Module.nallePage.roundStarted();
  },
  nalle_page_key_judged: function (letter, right) {
    Module.nallePage.keyJudged(UTF8ToString(letter), right !== 0);
  },
  nalle_page_word_completed: function () {
    Module.nallePage.wordCompleted();
  },
  nalle_page_game_ended: function () {
    Module.nallePage.gameEnded();
  },
});
