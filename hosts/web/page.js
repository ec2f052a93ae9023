// The page around the game: the canvas, the keyboard, the speaker and the settings taken
// from the page address. The game (nalle.js) calls into nallePage through Module.
'use strict';
(function () {
  const kWidth = 320;
  const kHeight = 200;
  const kVolume = 1 / 8;  // an eighth of full scale, as the native hosts' square wave
  const kSoundsKept = 1000;
  const kModifierCtrl = 1;
  const kModifierAlt = 2;
  const kModifierMeta = 4;

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const image = context.createImageData(kWidth, kHeight);
  const status = document.getElementById('status');

  let audio = null;
  let soundsEnd = 0;  // audio time when the sounds handed over so far have ended
  let keyWaker = null;

  // The 320x200 picture fills a 4:3 area (its pixels are 6:5, taller than wide), at a
  // whole multiple of 320 across when the window allows, scaled without smoothing.
  function fitCanvas() {
    const room = Math.min(window.innerWidth - 16, ((window.innerHeight - 48) * 4) / 3);
    const scale = room >= kWidth ? Math.floor(room / kWidth) : Math.max(room, 64) / kWidth;
    canvas.style.width = kWidth * scale + 'px';
    canvas.style.height = kWidth * 0.75 * scale + 'px';
  }

  // Browsers let sound start only after the person has done something on the page.
  function startAudio() {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!audio && AudioContext) audio = new AudioContext();
    if (audio && audio.state === 'suspended') audio.resume();
  }

  function show(message) {
    status.textContent = message;
  }

  const nallePage = {
    frames: 0,          // pictures shown
    firstFrameMs: null, // page time of the first picture
    keys: 0,            // keys handed to the game
    waits: 0,           // times the game has waited for a key
    keysAtWait: 0,      // keys handed over before the last wait: all of them taken and done
    sounds: [],         // [frequency, seconds] of the last square waves handed to Web Audio
    lastKeyMs: null,    // page time of the last key handed to the game
    lastWaitMs: null,   // page time of the last wait for a key
    stopped: false,
    message: '',

    present(rgba) {
      image.data.set(rgba);
      context.putImageData(image, 0, 0);
      if (this.frames++ === 0) this.firstFrameMs = performance.now();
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
      oscillator.connect(gain).connect(audio.destination);
      oscillator.start(start);
      oscillator.stop(start + seconds);
      this.sounds.push([frequency, seconds]);
      if (this.sounds.length > kSoundsKept) this.sounds.shift();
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
        show(message);
      } else {
        context.fillStyle = '#000';
        context.fillRect(0, 0, kWidth, kHeight);
        show('The game has ended. Reload the page to play again.');
      }
    },
  };

  function modifierBits(event) {
    return (event.ctrlKey ? kModifierCtrl : 0) | (event.altKey ? kModifierAlt : 0) |
      (event.metaKey ? kModifierMeta : 0);
  }

  function onKeyDown(event) {
    if (event.isComposing || nallePage.stopped) return;
    startAudio();
    Module.stringToUTF8(event.key, Module._nalle_key_buffer(), 64);
    if (!Module._nalle_key(modifierBits(event))) return;
    event.preventDefault();
    nallePage.keys++;
    nallePage.lastKeyMs = performance.now();
    if (keyWaker) Promise.resolve().then(keyWaker);
  }

  // Settings from the page address: ?clock=HH:MM:SS.hh fixes the clock (for repeatable runs).
  function gameArguments() {
    const clock = new URLSearchParams(window.location.search).get('clock');
    return clock === null ? [] : ['--clock', clock];
  }

  window.nallePage = nallePage;
  window.Module = {
    arguments: gameArguments(),
    nallePage: nallePage,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onRuntimeInitialized: () => window.addEventListener('keydown', onKeyDown),
    onAbort: (what) => nallePage.stop('The game stopped: ' + what),
  };

  fitCanvas();
  window.addEventListener('resize', fitCanvas);
})();
