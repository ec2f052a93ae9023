// The page's side of the bridge the program calls (page_library.js). What the tests watch
// of it is noted by the probe (probes.js), in the tests' build alone.
let pictureOnCanvas = false;  // the game's first picture is on the canvas

const nallePage = {
  muted: false,
  stopped: false,
  message: '',        // why the program stopped, when it did not end normally

  present(rgba, width, height) {
    if (width !== canvas.width || height !== canvas.height) return;  // a size already left
    // The program's own pixels, not a copy of them.
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
    context.putImageData(new ImageData(pixels, width, height), 0, 0);
    probe?.frame();
    if (!pictureOnCanvas) {
      pictureOnCanvas = true;
      // Once the browser has shown it (a frame later): the picture at full size, the
      // column beside it, and whatever waited for the first picture.
      requestAnimationFrame(() => requestAnimationFrame(() => {
        fullSize = true;
        sideDue = true;
        fitLayout();
        loadResults();
        pictureOnScreen = true;
        pictureShown();
      }));
    }
    if (!status.hidden && !this.stopped) show('');
  },

  // Wakes the game after the time, or with wakeOnKey at the next frame or key.
  sleep(milliseconds, wakeOnKey, wakeUp) {
    let woken = false;
    const wake = () => {
      if (woken) return;
      woken = true;
      if (keyWaker === wake) keyWaker = null;
      wakeUp();
    };
    if (wakeOnKey) {
      keyWaker = wake;
      // Until the first picture is on the screen the game wakes after the display frame,
      // not in it: the frame that shows the first picture waits for nothing else.
      requestAnimationFrame(pictureOnScreen ? wake : () => setTimeout(wake));
    } else {
      setTimeout(wake, milliseconds);
    }
  },

  // Muted sounds still take their time: the game's pace does not change.
  sound(frequency, seconds) {
    if (!soundOn()) return;
    const start = Math.max(audio.currentTime, soundsEnd);
    soundsEnd = start + seconds;
    if (frequency <= 0 || seconds <= 0) return;
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
    oscillator.type = 'square';
    oscillator.frequency.value = frequency;
    gain.gain.value = kVolume;
    oscillator.connect(gain).connect(speaker);
    oscillator.start(start);
    oscillator.stop(start + seconds);
    probe?.sound(frequency, seconds);
  },

  // The game waits for a key; until the picture has its full size the page is not done.
  waiting() {
    if (fullSize) probe?.waiting();
  },

  // The end of the program: after the player's ESC the screen goes dark as the PC's
  // text screen would; a reason (an error) is shown over the picture left as it was.
  // Either way a new game is one tap or Enter away.
  stop(message) {
    this.stopped = true;
    this.message = message;
    game = null;
    keyWaker = null;
    if (message) {
      console.error(message);
      show('Peli pysähtyi (the game stopped): ' + message, true);
    } else {
      context.fillStyle = '#000';
      context.fillRect(0, 0, canvas.width, canvas.height);
      showScreenText('');
      show('Peli päättyi. (The game has ended.)', true);
    }
    gameFacts.programChanged();
    if (window.nalleRecording?.replaying) window.nalleRecording.ended();
    showKeyboard();
  },

  // The player plays on from where a replay has ended, on either keyboard.
  playOn() {
    if (game) game._nalle_play_on();
    showKeyboard();
  },

  // The tally of the places over the kept games' summary lines (results.js), made by the
  // program's own C++, the one tally of every host (results_tally.h); null while no program
  // runs to make it.
  resultsTally(lines) {
    if (!game || this.stopped) return null;
    const bytes = new TextEncoder().encode(lines).length;
    game.stringToUTF8(lines, game._nalle_results_buffer(bytes), bytes + 1);
    return JSON.parse(game.UTF8ToString(game._nalle_results_tally()));
  },

  // A fresh game from the title, in place; with a recording waiting in recording.js, its
  // replay. After a new build has taken the page over, the page loads it instead.
  newGame() {
    if (newBuild) {
      window.location.reload();
      return;
    }
    startGame();
  },
};

// The calls one instance makes into the page: those of an instance the page has left
// (a replay stopped half-way) do nothing, and its sleeps never wake it again.
function bridgeFor(instance) {
  const live = () => instance === generation;
  return {
    present: (rgba, width, height) => live() && nallePage.present(rgba, width, height),
    screenText: (text) => live() && showScreenText(text),
    sleep: (milliseconds, wakeOnKey, wakeUp) => live() &&
      nallePage.sleep(milliseconds, wakeOnKey, () => live() && wakeUp()),
    sound: (frequency, seconds) => live() && nallePage.sound(frequency, seconds),
    waiting: () => live() && nallePage.waiting(),
    replayEnded: () => live() && window.nalleRecording?.replayEnded(),
    stop: (message) => live() && nallePage.stop(message),
    // The game's recording, kept by recording.js.
    recordingLine: (line) => live() && window.nalleRecording?.addLine(line),
    takeReplay: () => (live() && window.nalleRecording ? window.nalleRecording.takeReplay() : null),
    recordingSay: (message) => live() && window.nalleRecording?.say(message),
    // The game's facts: for the results panel (results.js) and the on-screen keys.
    keptGames: (games, textLength) => { window.nalleKeptGames = { games, textLength }; },
    keptLines: () => (live() && window.nalleResults ? window.nalleResults.keptLines() : ''),
    gameSummary: (lines) => live() && window.nalleResults?.gameEnded(lines),
    gameStarted: () => {
      if (!live()) return;
      gameFacts.gameStarted();
      window.nalleResults?.gameStarted();
    },
    roundStarted: () => live() && gameFacts.roundStarted(),
    keyJudged: (letter, right) => live() && gameFacts.keyJudged(letter, right),
    wordCompleted: () => live() && gameFacts.wordCompleted(),
    gameEnded: () => live() && gameFacts.gameEnded(),
  };
}
