// The calls the game's host makes into the page (declared in page_bridge.h). They hand
// over to the page object that page.js puts on Module.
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
});
