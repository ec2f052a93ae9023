// The page around the game: the canvas, the keyboards (the physical one and the one on the
// screen), the speaker, the screen's text for screen readers, the page's buttons and the
// settings taken from the page address. The game (nalle.js) calls into nallePage through
// Module.
'use strict';
(function () {
  const kVolume = 1 / 8;  // an eighth of full scale, as the native hosts' square wave
  const kSoundsKept = 1000;
  const kAnnouncementsKept = 100;
  const kModifierCtrl = 1;
  const kModifierAlt = 2;
  const kModifierMeta = 4;
  const kModifierShift = 8;

  const app = document.getElementById('app');
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const status = document.getElementById('status');
  const screenText = document.getElementById('screen-text');
  const keyboard = document.getElementById('keyboard');
  const help = document.getElementById('help');
  const helpButton = document.getElementById('help-button');
  const keyboardButton = document.getElementById('keyboard-button');
  const muteButton = document.getElementById('mute-button');
  const fullscreenButton = document.getElementById('fullscreen-button');

  let image = null;
  let audio = null;
  let speaker = null;  // the gain every sound goes through: 0 when muted
  let soundsEnd = 0;   // audio time when the sounds handed over so far have ended
  let keyWaker = null;
  let gameReady = false;

  // Settings kept between visits; a browser that keeps nothing just forgets them.
  function setting(name, fallback) {
    try {
      return localStorage.getItem('nalle.' + name) ?? fallback;
    } catch {
      return fallback;
    }
  }
  function keepSetting(name, value) {
    try {
      localStorage.setItem('nalle.' + name, value);
    } catch {
      // not kept: the choice holds for this visit
    }
  }

  function show(message) {
    status.textContent = message;
  }

  // ---- The on-screen keyboard: the Finnish layout's letters, 1, Enter, Esc and the space.
  // Each key sends the `key` value its physical key sends. Placed on a grid of half keys:
  // [row, first column, columns, rows] in the tall layout (four rows) and the wide one (three).
  const kKeys = [];
  function letters(row, text, tallColumn, wideRow, wideColumn) {
    [...text].forEach((letter, i) => kKeys.push({ key: letter, label: letter.toUpperCase(),
      tall: [row, tallColumn + 2 * i, 2, 1], wide: [wideRow, wideColumn + 2 * i, 2, 1] }));
  }
  letters(1, 'qwertyuiopå', 1, 1, 3);
  letters(2, 'asdfghjklöä', 1, 2, 3);
  letters(3, 'zxcvbnm', 5, 3, 3);
  kKeys.push({ key: 'Escape', label: 'Esc', tall: [3, 1, 4, 1], wide: [1, 1, 2, 1] });
  kKeys.push({ key: 'Enter', label: 'Enter', tall: [3, 19, 4, 2], wide: [3, 21, 4, 1] });
  kKeys.push({ key: '1', label: '1', tall: [4, 1, 4, 1], wide: [2, 1, 2, 1] });
  kKeys.push({ key: ' ', label: 'väli', name: 'Välilyönti', tall: [4, 5, 14, 1], wide: [3, 17, 4, 1] });

  function buildKeyboard() {
    for (const k of kKeys) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = k.label;
      button.dataset.key = k.key;
      if (k.label.length > 1) button.className = 'wordy';
      button.setAttribute('aria-label', k.name ?? k.label);
      k.button = button;
      keyboard.appendChild(button);
    }
    // A key acts as it is pressed, as a real one does; the click that follows is then no
    // second press. A click alone (a screen reader's, or Enter on a focused key) is one.
    let pressed = null;
    keyboard.addEventListener('pointerdown', (event) => {
      const button = event.target.closest('button');
      if (!button) return;
      event.preventDefault();  // no focus move, no text selection, no long-press menu
      pressed = button;
      button.classList.add('down');
      setTimeout(() => button.classList.remove('down'), 120);
      sendKey(button.dataset.key, 0, event.timeStamp);
    });
    keyboard.addEventListener('click', (event) => {
      const button = event.target.closest('button');
      if (!button) return;
      if (pressed === button) {
        pressed = null;
        return;
      }
      sendKey(button.dataset.key, 0, event.timeStamp);
    });
    keyboard.addEventListener('contextmenu', (event) => event.preventDefault());
  }

  function placeKeys(wide) {
    for (const k of kKeys) {
      const [row, column, columns, rows] = wide ? k.wide : k.tall;
      k.button.style.gridArea = `${row} / ${column} / span ${rows} / span ${columns}`;
    }
  }

  function setKeyboardShown(shown) {
    keyboard.hidden = !shown;
    keyboardButton.setAttribute('aria-pressed', String(shown));
    fitLayout();
  }

  // ---- Layout: the side bar above the picture on a tall screen, beside it on a wide one
  // (with the how-to shown when there is room), the keyboard below; the picture as large as
  // fits, 4:3 (the game's pixels are 6:5, taller than wide), on whole device pixels.
  function fitLayout() {
    const wide = window.innerWidth > window.innerHeight;
    const roomy = wide && window.innerWidth >= 1000 && window.innerHeight >= 560;
    app.classList.toggle('wide', wide);
    app.classList.toggle('roomy', roomy);
    help.hidden = !roomy && helpButton.getAttribute('aria-expanded') !== 'true';
    placeKeys(wide);
    const ratio = window.devicePixelRatio || 1;
    const box = stage.getBoundingClientRect();
    const { cssWidth, cssHeight } = pictureSize(box.width, box.height, ratio);
    const width = Math.round(cssWidth * ratio);
    const height = Math.round(cssHeight * ratio);
    // Whole CSS pixels from the viewport's corner, wherever the stage's corner falls.
    const left = Math.round(box.left + (box.width - cssWidth) / 2) - box.left;
    const top = Math.round(box.top + (box.height - cssHeight) / 2) - box.top;
    canvas.style.left = left + 'px';
    canvas.style.top = top + 'px';
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      image = null;
      // After the player's ESC the screen stays dark (a canvas is cleared by a new size).
      if (gameReady && !(nallePage.stopped && !nallePage.message)) Module._nalle_display_size(width, height);
    }
  }

  // The picture's size in CSS pixels in a stage of this size: 4:3, as large as fits, in
  // whole CSS pixels that are whole device pixels too where the pixel ratio allows, so the
  // browser shows the canvas's pixels as they are, neither stretched nor shifted.
  function pictureSize(stageWidth, stageHeight, ratio) {
    const largest = Math.max(4, Math.floor(Math.min(stageWidth, (stageHeight * 4) / 3) / 4) * 4);
    const whole = (css) => Math.abs(css * ratio - Math.round(css * ratio)) < 1e-6;
    for (let cssWidth = largest; cssWidth > Math.max(4, largest - 64); cssWidth -= 4) {
      if (whole(cssWidth) && whole((cssWidth * 3) / 4)) return { cssWidth, cssHeight: (cssWidth * 3) / 4 };
    }
    return { cssWidth: largest, cssHeight: (largest * 3) / 4 };
  }

  // ---- Sound: browsers let it start only after the person has done something on the page.
  function startAudio() {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!audio && AudioContext) {
      audio = new AudioContext();
      speaker = audio.createGain();
      speaker.gain.value = nallePage.muted ? 0 : 1;
      speaker.connect(audio.destination);
    }
    if (audio && audio.state === 'suspended') audio.resume();
  }

  function setMuted(muted) {
    nallePage.muted = muted;
    keepSetting('muted', muted ? '1' : '0');
    if (speaker) speaker.gain.value = muted ? 0 : 1;
    muteButton.setAttribute('aria-pressed', String(muted));
    const label = muted ? 'Ääni päälle (unmute)' : 'Ääni pois (mute)';
    muteButton.title = label;
    muteButton.querySelector('.label').textContent = muted ? 'Ääni päälle' : 'Ääni pois';
    muteButton.querySelector('.waves').style.display = muted ? 'none' : '';
    muteButton.querySelector('.cross').style.display = muted ? '' : 'none';
  }

  // ---- The screen's text for screen readers: one element for each phrase, by its place on
  // the screen. Only the phrases that changed are touched, so a screen reader says each
  // change once and nothing at all when the game redraws the same text.
  const phrases = new Map();  // "row column" -> element

  function showScreenText(text) {
    const wanted = new Map();
    for (const line of text.split('\n')) {
      const match = /^(\d+) (\d+) (.*)$/.exec(line);
      if (match) wanted.set(`${match[1]} ${match[2]}`, match[3]);
    }
    const changed = [];
    for (const [place, element] of phrases) {
      if (!wanted.has(place)) {
        element.remove();
        phrases.delete(place);
      }
    }
    const order = (place) => place.split(' ').map(Number).reduce((row, column) => row * 100 + column);
    for (const [place, words] of wanted) {
      let element = phrases.get(place);
      if (element && element.textContent === words) continue;
      changed.push(words);
      if (element) {
        element.textContent = words;
        continue;
      }
      element = document.createElement('p');
      element.dataset.place = place;
      element.textContent = words;
      const next = [...phrases.entries()].filter(([other]) => order(other) > order(place))
        .sort(([a], [b]) => order(a) - order(b))[0];
      screenText.insertBefore(element, next ? next[1] : null);
      phrases.set(place, element);
    }
    if (changed.length === 0) return;
    nallePage.announcements.push(changed.join('\n'));
    if (nallePage.announcements.length > kAnnouncementsKept) nallePage.announcements.shift();
  }

  const nallePage = {
    frames: 0,          // pictures shown
    firstFrameMs: null, // page time of the first picture
    lastFrameMs: null,  // page time of the last picture
    keys: 0,            // keys handed to the game
    waits: 0,           // times the game has waited for a key
    keysAtWait: 0,      // keys handed over before the last wait: all of them taken and done
    sounds: [],         // [frequency, seconds] of the last square waves the game sounded
    announcements: [],  // the screen text's changes, as a screen reader is told them
    lastKeyMs: null,    // page time the last key handed to the game was pressed
    frameAfterKeyMs: null, // page time of the first picture shown after that key
    lastWaitMs: null,   // page time of the last wait for a key
    muted: false,
    stopped: false,
    message: '',

    present(rgba, width, height) {
      if (width !== canvas.width || height !== canvas.height) return;  // a size already left
      if (!image || image.width !== width || image.height !== height) image = context.createImageData(width, height);
      image.data.set(rgba);
      context.putImageData(image, 0, 0);
      this.lastFrameMs = performance.now();
      if (this.lastKeyMs !== null && this.frameAfterKeyMs === null) this.frameAfterKeyMs = this.lastFrameMs;
      if (this.frames++ === 0) {
        this.firstFrameMs = this.lastFrameMs;
        show('');
      }
    },

    screenText(text) {
      showScreenText(text);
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
        requestAnimationFrame(wake);
      } else {
        setTimeout(wake, milliseconds);
      }
    },

    // Muted sounds still take their time: the game's pace does not change.
    sound(frequency, seconds) {
      if (!audio || audio.state !== 'running') return;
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
      this.sounds.push([frequency, seconds]);
      if (this.sounds.length > kSoundsKept) this.sounds.shift();
    },

    // The speaker's loudness now: 0 when muted, 1 otherwise (null before the first key).
    speakerGain() {
      return speaker ? speaker.gain.value : null;
    },

    waiting() {
      this.waits++;
      this.keysAtWait = this.keys;
      this.lastWaitMs = performance.now();
    },

    // The end of the program: after the player's ESC the screen goes dark as the PC's
    // text screen would; a reason (an error) is shown beside the picture left as it was.
    stop(message) {
      this.stopped = true;
      this.message = message;
      if (message) {
        console.error(message);
        show('Peli pysähtyi (the game stopped): ' + message);
      } else {
        context.fillStyle = '#000';
        context.fillRect(0, 0, canvas.width, canvas.height);
        showScreenText('');
        show('Peli päättyi. Lataa sivu uudelleen, niin pelaat taas. ' +
          '(The game has ended; reload to play again.)');
      }
    },
  };

  // One key for the game, from either keyboard, pressed at the page time given; false when
  // the game does not read it (the browser's own keys and the keys the game never sees).
  function sendKey(key, modifiers, pressedMs) {
    if (!gameReady || nallePage.stopped) return false;
    startAudio();
    Module.stringToUTF8(key, Module._nalle_key_buffer(), 64);
    if (!Module._nalle_key(modifiers)) return false;
    nallePage.keys++;
    nallePage.lastKeyMs = pressedMs;
    nallePage.frameAfterKeyMs = null;
    if (keyWaker) Promise.resolve().then(keyWaker);
    return true;
  }

  function modifierBits(event) {
    return (event.ctrlKey ? kModifierCtrl : 0) | (event.altKey ? kModifierAlt : 0) |
      (event.metaKey ? kModifierMeta : 0) | (event.shiftKey ? kModifierShift : 0);
  }

  function helpIsOpen() {
    return !app.classList.contains('roomy') && !help.hidden;
  }

  function setHelpOpen(open) {
    helpButton.setAttribute('aria-expanded', String(open));
    fitLayout();
    if (open) document.getElementById('help-close').focus();
    else if (document.activeElement && help.contains(document.activeElement)) helpButton.focus();
  }

  function onKeyDown(event) {
    if (event.isComposing) return;
    if (helpIsOpen()) {
      if (event.key === 'Escape') setHelpOpen(false);
      return;
    }
    if (sendKey(event.key, modifierBits(event), event.timeStamp)) event.preventDefault();
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else app.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
  }

  function onFullscreenChange() {
    const on = document.fullscreenElement !== null;
    fullscreenButton.setAttribute('aria-pressed', String(on));
    fullscreenButton.title = on ? 'Pois koko näytöstä (leave fullscreen)' : 'Koko näyttö (fullscreen)';
    fullscreenButton.querySelector('.label').textContent = on ? 'Pois koko näytöstä' : 'Koko näyttö';
    fitLayout();
  }

  // Settings from the page address: ?clock=HH:MM:SS.hh fixes the clock (for repeatable runs).
  function gameArguments() {
    const clock = new URLSearchParams(window.location.search).get('clock');
    return clock === null ? [] : ['--clock', clock];
  }

  function startPage() {
    buildKeyboard();
    const touch = window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
    keyboard.hidden = setting('keyboard', touch ? 'shown' : 'hidden') !== 'shown';
    keyboardButton.setAttribute('aria-pressed', String(!keyboard.hidden));
    keyboardButton.addEventListener('click', () => {
      keepSetting('keyboard', keyboard.hidden ? 'shown' : 'hidden');
      setKeyboardShown(keyboard.hidden);
    });
    setMuted(setting('muted', '0') === '1');
    muteButton.addEventListener('click', () => setMuted(!nallePage.muted));
    if (document.fullscreenEnabled) {
      fullscreenButton.addEventListener('click', toggleFullscreen);
      document.addEventListener('fullscreenchange', onFullscreenChange);
    } else {
      fullscreenButton.hidden = true;
    }
    helpButton.addEventListener('click', () => setHelpOpen(helpButton.getAttribute('aria-expanded') !== 'true'));
    document.getElementById('help-close').addEventListener('click', () => setHelpOpen(false));
    window.addEventListener('keydown', onKeyDown);
    window.addEventListener('resize', fitLayout);
    // The stage also changes with the page's own lines (a message, the keyboard shown).
    if (window.ResizeObserver) new ResizeObserver(() => fitLayout()).observe(stage);
    window.addEventListener('orientationchange', fitLayout);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', fitLayout);
    fitLayout();
    show('Ladataan peliä… (loading)');
    // Offline play and installing: the service worker keeps the page's files.
    if ('serviceWorker' in navigator) {
      window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
    }
  }

  window.nallePage = nallePage;
  window.Module = {
    arguments: gameArguments(),
    nallePage: nallePage,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onRuntimeInitialized: () => {
      gameReady = true;
      Module._nalle_display_size(canvas.width, canvas.height);
    },
    onAbort: (what) => nallePage.stop(String(what)),
  };

  startPage();
})();
