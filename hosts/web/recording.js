// Recordings on the page: the game writes every line of its recording here as it plays
// (the same format as the window's --record), the player can save it as a file at any
// time, and a recording chosen or dropped on the page is played back in a fresh game, kept
// in memory meanwhile. "Lopeta toisto" stops a replay for a fresh game of one's own.
'use strict';
(function () {
  // The largest recording read, as in the runner and the window.
  const kMebibyte = 1024 * 1024;
  const kLargest = 64 * kMebibyte;

  let lines = [];
  // A recording chosen to play, until the next game takes it.
  let replay = null;

  const controls = document.getElementById('recording-controls');
  const status = document.getElementById('recording-status');
  const stopButton = document.getElementById('recording-stop');
  const playOnButton = document.getElementById('recording-play-on');
  const chooser = document.getElementById('recording-file');

  function say(message) {
    status.textContent = message;
  }

  function twoDigits(n) {
    return String(n).padStart(2, '0');
  }

  function fileName(now) {
    return `nalle-${now.getFullYear()}${twoDigits(now.getMonth() + 1)}${twoDigits(now.getDate())}-` +
      `${twoDigits(now.getHours())}${twoDigits(now.getMinutes())}${twoDigits(now.getSeconds())}.rec`;
  }

  function save() {
    const blob = new Blob([lines.join('')], { type: 'text/plain;charset=utf-8' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = fileName(new Date());
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // The recording's text, or null with the reason said: a file that is empty, or not text
  // (a zero byte, or not UTF-8), is no recording. A byte-order mark at its start is left out,
  // as the runner and the window leave it out.
  async function recordingText(file) {
    if (file.size > kLargest) {
      const mebibytes = String(Math.ceil((file.size / kMebibyte) * 10) / 10).replace('.', ',');
      say(`Tallenne on liian suuri (${mebibytes} MiB); enintään ${kLargest / kMebibyte} MiB käy. ` +
        '(The recording is too large.)');
      return null;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    let text = null;
    try {
      if (!bytes.includes(0)) text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch {
      text = null;
    }
    if (text === null) {
      say(`${file.name} ei ole tallenne vaan binääritiedosto. (Not a recording: a binary file.)`);
      return null;
    }
    if (text.trim() === '') {
      say(`${file.name} on tyhjä. (The recording is empty.)`);
      return null;
    }
    // A recording begins with its own line, {RECORDING ...}; any other text would be played
    // as keys.
    if (!/^\ufeff?\{RECORDING /.test(text)) {
      say(`${file.name} ei ole tallenne: sen ensimmäinen rivi ei ole {RECORDING …}. ` +
        '(Not a recording: its first line is no {RECORDING …}.)');
      return null;
    }
    return text;
  }

  // A fresh game plays the recording instead of the keyboard.
  async function play(file) {
    if (!file) return;
    const text = await recordingText(file);
    if (text === null) return;
    replay = text;
    window.nallePage.newGame();
  }

  chooser.addEventListener('change', () => {
    const file = chooser.files[0];
    chooser.value = '';  // the same file chosen again plays again
    play(file);
  });
  document.getElementById('recording-save').addEventListener('click', save);
  document.getElementById('recording-play').addEventListener('click', () => chooser.click());
  stopButton.addEventListener('click', () => {
    replay = null;
    window.nallePage.newGame();
  });
  playOnButton.addEventListener('click', () => {
    window.nalleRecording.ended();
    say('');
    window.nallePage.playOn();
  });

  // A recording dropped anywhere on the page plays.
  window.addEventListener('dragover', (event) => {
    if (event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files')) event.preventDefault();
  });
  window.addEventListener('drop', (event) => {
    if (!event.dataTransfer || event.dataTransfer.files.length === 0) return;
    event.preventDefault();
    play(event.dataTransfer.files[0]);
  });

  window.nalleRecording = {
    addLine(line) {
      lines.push(line);
    },
    text() {
      return lines.join('');
    },
    // A game starts: its recording begins anew, and it plays the recording chosen, if any.
    beginGame() {
      lines = [];
      this.replaying = replay !== null;
      stopButton.hidden = !this.replaying;
      playOnButton.hidden = true;
      controls.classList.toggle('replaying', this.replaying);
      say(this.replaying ? 'Toistetaan tallennetta. (Playing a recording.)' : '');
    },
    // The replay has played its last key and the game waits: the player may play on from
    // here or stop for a fresh game.
    replayEnded() {
      say('Tallenne on toistettu loppuun. (The recording has played to its end.)');
      playOnButton.hidden = false;
    },
    // The program ended during a replay (the recording's own Esc, or damage), or the player
    // plays on.
    ended() {
      this.replaying = false;
      stopButton.hidden = true;
      playOnButton.hidden = true;
      controls.classList.remove('replaying');
    },
    // The recording to play, given once.
    takeReplay() {
      const text = replay;
      replay = null;
      return text;
    },
    replaying: false,
    say,
    save,
  };
})();
