// The page around the game: the canvas, the keyboards (the physical one and the one on the
// screen), the speaker, the screen's text for screen readers, the page's buttons and the
// settings taken from the page address. Each game is a fresh instance of the program
// (nalle.js's factory, nalleGame) made from one compiled module, so a new game after the
// program has ended, or after a replay, needs no reload and no network. An instance calls
// into the page through the nallePage bridge on its Module (page_library.js).
'use strict';
(function () {
  const kVolume = 1 / 8;  // an eighth of full scale, as the native hosts' square wave
  const kSoundsKept = 1000;
  const kAnnouncementsKept = 100;
  const kModifierCtrl = 1;
  const kModifierAlt = 2;
  const kModifierMeta = 4;
  const kModifierShift = 8;
  // The layout's fixed lengths in CSS pixels (index.html's style): the page's padding and
  // gaps, the side column beside the picture (narrow, roomy, or holding the keyboard) and
  // the height of the keyboard's three rows below the picture.
  const kPadding = 6;
  const kGap = 6;
  const kSideNarrow = 150;
  const kSideRoomy = 300;
  const kSideKeys = 300;
  const kKeysBelow = 3 * 36 + 2 * 4;
  const kLoadingLine = 'Ladataan peliä… (loading)';

  const app = document.getElementById('app');
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const status = document.getElementById('status');
  const statusText = document.getElementById('status-text');
  const againButton = document.getElementById('again-button');
  const screenText = document.getElementById('screen-text');
  const keyboard = document.getElementById('keyboard');
  const escButton = document.getElementById('esc-button');
  const help = document.getElementById('help');
  const helpButton = document.getElementById('help-button');
  const keyboardButton = document.getElementById('keyboard-button');
  const muteButton = document.getElementById('mute-button');
  const fullscreenButton = document.getElementById('fullscreen-button');
  const updateButton = document.getElementById('update-button');

  let audio = null;
  let speaker = null;  // the gain every sound goes through: 0 when muted
  let soundsEnd = 0;   // audio time when the sounds handed over so far have ended
  let keyWaker = null;
  let game = null;         // the running instance's Module, once it is ready
  let generation = 0;      // which instance is the page's: older ones are left asleep
  let keyboardWanted = false;
  let newBuild = false;    // a new build's worker has taken the page over
  // The first picture is the game's own 320x200 pixels, scaled by the browser, as that is
  // the quickest to show; from the next display frame on the canvas has the device pixels
  // it is shown at and the picture is scaled sharp.
  let fullSize = false;
  let sideDue = false;  // the column beside the picture: laid out after the first picture
  let pictureShown = null;  // once the browser has shown the first picture
  const firstPicture = new Promise((resolve) => { pictureShown = resolve; });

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

  // A line over the picture (loading, the end, an error), with the button to play again
  // once the program has ended. It covers the dark canvas and moves nothing around it.
  // The column beside the picture, held back until the first picture is up: now (a message
  // that stops the page may come before it).
  function showSide() {
    if (sideDue) return;
    sideDue = true;
    fitLayout();
  }

  function show(message, playAgain = false) {
    if (statusText.textContent !== message) statusText.textContent = message;
    statusText.classList.toggle('loading', message === kLoadingLine);  // shown after a moment
    againButton.hidden = !playAgain;
    status.hidden = message === '' && !playAgain;
    if (playAgain) showSide();
    if (playAgain) againButton.focus({ preventScroll: true });
  }

  // ---- The on-screen keyboard: the Finnish layout's letters, 1, Enter and the space.
  // Each key sends the `key` value its physical key sends. Placed on a grid of half keys:
  // [row, first column, columns, rows] in the tall layout (four rows) and the wide one
  // (three). Esc is not among them but with the page's buttons, far from the letters and
  // from 1, and it acts only on a whole tap: a slip cannot end the game.
  const kKeys = [];
  function letters(row, text, tallColumn, wideRow, wideColumn) {
    [...text].forEach((letter, i) => kKeys.push({ key: letter, label: letter.toUpperCase(), letter: true,
      tall: [row, tallColumn + 2 * i, 2, 1], wide: [wideRow, wideColumn + 2 * i, 2, 1] }));
  }
  letters(1, 'qwertyuiopå', 1, 1, 3);
  letters(2, 'asdfghjklöä', 1, 2, 3);
  letters(3, 'zxcvbnm', 5, 3, 3);
  kKeys.push({ key: 'Enter', label: 'Enter', tall: [3, 19, 4, 2], wide: [3, 21, 4, 1] });
  kKeys.push({ key: '1', label: '1', tall: [4, 1, 4, 1], wide: [2, 1, 2, 1] });
  kKeys.push({ key: ' ', label: 'välilyönti', name: 'Välilyönti', tall: [4, 5, 14, 1], wide: [3, 17, 4, 1] });

  let keyboardBuilt = false;
  function buildKeyboard() {
    keyboardBuilt = true;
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
    if (!keyboardBuilt) return;
    for (const k of kKeys) {
      const [row, column, columns, rows] = wide ? k.wide : k.tall;
      k.button.style.gridArea = `${row} / ${column} / span ${rows} / span ${columns}`;
    }
  }

  // The keyboard shows when the player wants it, but not while a recording plays. Its keys
  // are made the first time it shows (a desktop seldom needs them).
  const keyboardShown = () => keyboardWanted && !window.nalleRecording?.replaying;
  function showKeyboard() {
    const shown = keyboardShown();
    if (shown && !keyboardBuilt) {
      buildKeyboard();
      markTriedLetters(shownPhrases());
    }
    keyboard.hidden = !shown;
    escButton.hidden = !shown;
    keyboardButton.setAttribute('aria-pressed', String(keyboardWanted));
    fitLayout();
  }

  // ---- The letters tried in this round, marked on the keys, as the screen shows them: the
  // wrong ones follow "EI SOVI:", the right ones stand in the answer's box two text rows
  // above that line. Without that line on the screen no round is being played.
  function markTriedLetters(phraseTexts) {
    if (!keyboardBuilt) return;
    let wrong = null;
    let right = '';
    for (const [place, words] of phraseTexts) {
      if (words.startsWith('EI SOVI:')) {
        wrong = words.slice('EI SOVI:'.length);
        const row = Number(place.split(' ')[0]);
        right = [...phraseTexts].filter(([other]) => Number(other.split(' ')[0]) === row - 2)
          .map(([, text]) => text).join('');
        break;
      }
    }
    for (const k of kKeys) {
      if (!k.letter) continue;
      // The screen shows letters in capitals, but å as typed (to the game å and Å differ).
      const shown = k.key === 'å' ? 'å' : k.label;
      const shownIn = (text) => text !== null && text.includes(shown);
      const mark = shownIn(wrong) ? 'wrong' : wrong !== null && shownIn(right) ? 'right' : '';
      if ((k.mark ?? '') === mark) continue;
      k.mark = mark;
      k.button.classList.toggle('wrong', mark === 'wrong');
      k.button.classList.toggle('right', mark === 'right');
      k.button.setAttribute('aria-label', mark === 'wrong' ? `${k.label}, ei sovi` :
        mark === 'right' ? `${k.label}, löytyi` : k.label);
    }
  }

  // ---- Layout: upright, the side bar above the picture and the keyboard below; on its
  // side, the side bar beside the picture with the keyboard either under both or in the
  // side column, whichever leaves the larger picture (with the how-to in the side column
  // when there is room). The picture as large as fits, 4:3 (the game's pixels are 6:5,
  // taller than wide), on whole device pixels.
  function fitLayout() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const wide = width > height;
    const keys = !keyboard.hidden;
    const roomyRoom = width >= 1000 && height >= 560;
    // On its side with the keyboard: the picture's width with the keys under it or beside it.
    const below = Math.min(width - 2 * kPadding - kGap - (roomyRoom ? kSideRoomy : kSideNarrow),
      ((height - 2 * kPadding - kGap - kKeysBelow) * 4) / 3);
    const beside = Math.min(width - 2 * kPadding - kGap - Math.max(kSideKeys, width * 0.4),
      ((height - 2 * kPadding) * 4) / 3);
    const keysBeside = wide && keys && beside > below;
    const roomy = wide && roomyRoom && !keysBeside;
    app.classList.toggle('wide', wide);
    app.classList.toggle('bare', !keys);  // no row for the keyboard, nor a gap before it
    app.classList.toggle('beside', keysBeside);
    app.classList.toggle('roomy', roomy);
    app.classList.toggle('side-shown', sideDue || !wide || keysBeside);
    // The how-to beside the picture comes with the picture's full size, a frame after the
    // first picture: laying out its text would only hold that picture back.
    help.hidden = !(roomy && fullSize) && helpButton.getAttribute('aria-expanded') !== 'true';
    placeKeys(wide && !keysBeside);
    const ratio = window.devicePixelRatio || 1;
    const box = stage.getBoundingClientRect();
    const { cssWidth, cssHeight } = pictureSize(box.width, box.height, ratio);
    const deviceWidth = Math.round(cssWidth * ratio);
    const deviceHeight = Math.round(cssHeight * ratio);
    const step = devicePixelStep(ratio);
    const left = placed(box.left, box.width, cssWidth, step);
    const top = placed(box.top, box.height, cssHeight, step);
    for (const element of [canvas, status]) {
      element.style.left = left + 'px';
      element.style.top = top + 'px';
      element.style.width = cssWidth + 'px';
      element.style.height = cssHeight + 'px';
    }
    stage.classList.add('placed');
    if (fullSize && (canvas.width !== deviceWidth || canvas.height !== deviceHeight)) {
      canvas.width = deviceWidth;
      canvas.height = deviceHeight;
      // After the program has ended the screen stays dark (a canvas is cleared by a new size).
      if (game && !nallePage.stopped) game._nalle_display_size(deviceWidth, deviceHeight);
    }
  }

  // The fewest whole CSS pixels that are whole device pixels too (1 at a whole pixel ratio,
  // 8 at 2.625).
  function devicePixelStep(ratio) {
    for (let step = 1; step <= 64; ++step) if (Math.abs(step * ratio - Math.round(step * ratio)) < 1e-6) return step;
    return 1;
  }

  // Where the picture starts in the stage, centred as near as can be on a whole CSS pixel
  // and a whole device pixel from the viewport's corner, wherever the stage's corner falls:
  // between device pixels the browser would resample the canvas.
  function placed(start, room, size, step) {
    const centred = start + (room - size) / 2;
    let at = Math.round(centred / step) * step;
    if (at < start) at += step;
    if (at + size > start + room) at -= step;
    if (at < start) at = Math.round(centred);
    return at - start;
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

  function setMuted(muted, keep = true) {
    nallePage.muted = muted;
    if (keep) keepSetting('muted', muted ? '1' : '0');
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

  function shownPhrases() {
    return new Map([...phrases].map(([place, element]) => [place, element.textContent]));
  }

  function showScreenText(text) {
    const wanted = new Map();
    for (const line of text.split('\n')) {
      const match = /^(\d+) (\d+) (.*)$/.exec(line);
      if (match) wanted.set(`${match[1]} ${match[2]}`, match[3]);
    }
    markTriedLetters(wanted);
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
    games: 0,           // games started on the page
    sounds: [],         // [frequency, seconds] of the last square waves this game sounded
    announcements: [],  // the screen text's changes, as a screen reader is told them
    lastKeyMs: null,    // page time the last key handed to the game was pressed
    frameAfterKeyMs: null, // page time of the first picture shown after that key
    lastWaitMs: null,   // page time of the last wait for a key
    muted: false,
    stopped: false,
    message: '',

    present(rgba, width, height) {
      if (width !== canvas.width || height !== canvas.height) return;  // a size already left
      // The program's own pixels, not a copy of them.
      const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
      context.putImageData(new ImageData(pixels, width, height), 0, 0);
      this.lastFrameMs = performance.now();
      if (this.lastKeyMs !== null && this.frameAfterKeyMs === null) this.frameAfterKeyMs = this.lastFrameMs;
      if (this.frames++ === 0) {
        this.firstFrameMs = this.lastFrameMs;
        // Once the browser has shown it (a frame later): the picture at full size, the
        // column beside it, and whatever waited for the first picture.
        requestAnimationFrame(() => requestAnimationFrame(() => {
          fullSize = true;
          sideDue = true;
          fitLayout();
          loadResults();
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

    // The game waits for a key; until the picture has its full size the page is not done.
    waiting() {
      if (!fullSize) return;
      this.waits++;
      this.keysAtWait = this.keys;
      this.lastWaitMs = performance.now();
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
      if (window.nalleRecording?.replaying) window.nalleRecording.ended();
      showKeyboard();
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
      stop: (message) => live() && nallePage.stop(message),
    };
  }

  // The program compiled once (index.html starts that; should it fail, say from a server
  // that does not send it as application/wasm, it is compiled from its bytes); each game
  // instantiates it anew.
  let compiled = null;
  function compiledProgram() {
    if (!compiled) {
      const streamed = window.nalleProgram || Promise.reject(new Error('not streamed'));
      window.nalleProgram = null;
      compiled = streamed.catch(() => fetch('nalle.wasm').then((response) => {
        if (!response.ok) throw new Error(`nalle.wasm: HTTP ${response.status}`);
        return response.arrayBuffer();
      }).then((bytes) => WebAssembly.compile(bytes)));
      compiled.catch(() => { compiled = null; });
    }
    return compiled;
  }

  // The results panel is needed only when a game is over: its script loads once the first
  // picture is up, so its bytes never hold the first picture back.
  function loadResults() {
    if (document.querySelector('script[src="results.js"]')) return;
    const script = document.createElement('script');
    script.src = 'results.js';
    document.body.appendChild(script);
  }

  // Settings from the page address: ?clock=HH:MM:SS.hh fixes the clock (for repeatable runs).
  function gameArguments() {
    const clock = new URLSearchParams(window.location.search).get('clock');
    return clock === null ? [] : ['--clock', clock];
  }

  function startGame() {
    const instance = ++generation;
    game = null;
    keyWaker = null;
    soundsEnd = 0;
    nallePage.stopped = false;
    nallePage.message = '';
    nallePage.sounds = [];
    nallePage.games++;
    window.nalleRecording?.beginGame();
    showScreenText('');
    show(nallePage.frames === 0 ? kLoadingLine : '');
    if (keyboard.hidden === keyboardShown()) showKeyboard();  // a replay begun or ended
    const module = {
      arguments: gameArguments(),
      nallePage: bridgeFor(instance),
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
      instantiateWasm(imports, receive) {
        compiledProgram().then((program) => WebAssembly.instantiate(program, imports)
          .then((made) => receive(made, program)))
          .catch((error) => instance === generation && nallePage.stop(`nalle: ${error}`));
        return {};
      },
      onRuntimeInitialized() {
        if (instance !== generation) return;
        game = module;
        module._nalle_display_size(canvas.width, canvas.height);
      },
      onAbort: (what) => instance === generation && nallePage.stop(String(what)),
    };
    window.nalleGame(module);
  }

  // One key for the game, from either keyboard, pressed at the page time given; false when
  // the game does not read it (the browser's own keys and the keys the game never sees).
  function sendKey(key, modifiers, pressedMs) {
    if (!game || nallePage.stopped) return false;
    startAudio();
    game.stringToUTF8(key, game._nalle_key_buffer(), 64);
    if (!game._nalle_key(modifiers)) return false;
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
    // Once the program has ended, Enter plays again (as does a tap on the button).
    if (nallePage.stopped && !againButton.hidden && event.key === 'Enter' && !event.repeat &&
      modifierBits(event) === 0) {
      event.preventDefault();
      nallePage.newGame();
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
    fullscreenButton.title = on ? 'Poistu koko näytöstä (leave fullscreen)' : 'Koko näyttö (fullscreen)';
    fullscreenButton.querySelector('.label').textContent = on ? 'Poistu koko näytöstä' : 'Koko näyttö';
    fitLayout();
  }

  // Offline play and installing: the service worker keeps the page's files. It is looked
  // for past the HTTP cache, so a new build is found at the next visit; when a new build's
  // worker takes over a page that an older one served, the page offers to load it.
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    let served = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (served) {
        newBuild = true;
        updateButton.hidden = false;
      }
      served = true;
    });
    updateButton.addEventListener('click', () => window.location.reload());
    // Registered once the page has loaded and the browser has shown its first picture: the
    // worker fetches every file of the build, which must not hold back the program's own
    // bytes (a new build's worker can take over before that, so the page listens already).
    const loaded = document.readyState === 'complete' ? Promise.resolve() :
      new Promise((resolve) => window.addEventListener('load', resolve, { once: true }));
    Promise.all([loaded, firstPicture]).then(() =>
      navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })).catch(() => {});
  }

  function startPage() {
    escButton.addEventListener('click', (event) => sendKey('Escape', 0, event.timeStamp));
    const touch = window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
    let settingsRead = false;
    const readSettings = () => {
      if (settingsRead) return;
      settingsRead = true;
      keyboardWanted = setting('keyboard', touch ? 'shown' : 'hidden') === 'shown';
      setMuted(setting('muted', '0') === '1', false);
      showKeyboard();
    };
    keyboardButton.addEventListener('click', () => {
      readSettings();
      keyboardWanted = !keyboardWanted;
      keepSetting('keyboard', keyboardWanted ? 'shown' : 'hidden');
      showKeyboard();
    });
    muteButton.addEventListener('click', () => {
      readSettings();
      setMuted(!nallePage.muted);
    });
    if (document.fullscreenEnabled) {
      fullscreenButton.addEventListener('click', toggleFullscreen);
      document.addEventListener('fullscreenchange', onFullscreenChange);
    } else {
      fullscreenButton.hidden = true;
    }
    helpButton.addEventListener('click', () => setHelpOpen(helpButton.getAttribute('aria-expanded') !== 'true'));
    document.getElementById('help-close').addEventListener('click', () => setHelpOpen(false));
    againButton.addEventListener('click', () => nallePage.newGame());
    window.addEventListener('keydown', onKeyDown);
    window.addEventListener('resize', fitLayout);
    // The stage also changes with the page's own lines (a message, the keyboard shown).
    if (window.ResizeObserver) new ResizeObserver(() => fitLayout()).observe(stage);
    window.addEventListener('orientationchange', fitLayout);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', fitLayout);
    // A touch screen's first layout needs its keyboard's setting. Elsewhere the settings
    // are read once the browser has shown the first picture, as a fresh browser's first
    // look into its storage takes a few milliseconds (and the keyboard is seldom wanted
    // there).
    if (touch) readSettings();
    else showKeyboard();
    firstPicture.then(readSettings);
    keepOffline();
    // The program's JavaScript loads beside this file; the first game starts once it has run.
    if (window.nalleGame) {
      startGame();
    } else {
      const script = document.querySelector('script[src="nalle.js"]');
      script.addEventListener('load', () => startGame());
      script.addEventListener('error', () => {
        show('Peliä ei voitu ladata. (The game could not be loaded.)');
        showSide();
      });
    }
  }

  window.nallePage = nallePage;
  compiledProgram();  // fetched and compiled while the page is laid out
  startPage();
})();
