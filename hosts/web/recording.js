// Recordings on the page: the game writes every line of its recording here as it plays
// (the same format as the window's --record), the player can save it as a file at any
// time, and a recording chosen or dropped on the page is played back from a fresh start.
'use strict';
(function () {
  const kReplayKey = 'nalle-replay';
  const kLargest = 16 * 1024 * 1024;

  const lines = [];
  // A recording chosen before the last reload waits here for the game to take it.
  let replay = null;
  try {
    replay = sessionStorage.getItem(kReplayKey);
    sessionStorage.removeItem(kReplayKey);
  } catch {
    replay = null;
  }

  let status = null;

  function say(message) {
    if (status) status.textContent = message;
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

  // The page starts again and the game plays the recording instead of the keyboard.
  function play(file) {
    if (!file) return;
    if (file.size > kLargest) {
      say(`Tallenne on liian suuri (${file.size} tavua). The recording is too large.`);
      return;
    }
    file.text().then((text) => {
      try {
        sessionStorage.setItem(kReplayKey, text);
      } catch {
        say('Tallennetta ei voi toistaa: selain ei anna tilaa. The browser gives no room for it.');
        return;
      }
      window.location.reload();
    });
  }

  function button(label, title, action) {
    const element = document.createElement('button');
    element.type = 'button';
    element.title = title;
    const text = document.createElement('span');
    text.className = 'label';
    text.textContent = label;
    element.appendChild(text);
    element.addEventListener('click', action);
    return element;
  }

  function addControls() {
    const controls = document.getElementById('recording-controls');
    if (!controls) return;
    const chooser = document.createElement('input');
    chooser.type = 'file';
    chooser.id = 'recording-file';
    chooser.accept = '.rec,.txt,text/plain';
    chooser.hidden = true;
    chooser.addEventListener('change', () => play(chooser.files[0]));
    const saveButton = button('Tallenna peli', 'Tallenna tähänastinen peli tiedostoksi (save a recording)', save);
    saveButton.id = 'recording-save';
    const playButton = button('Toista tallenne', 'Toista tallenne tiedostosta, tai pudota se sivulle ' +
      '(play a recording back; a file dropped on the page plays too)', () => chooser.click());
    playButton.id = 'recording-play';
    status = document.createElement('span');
    status.id = 'recording-status';
    status.setAttribute('role', 'status');
    controls.append(saveButton, playButton, chooser, status);
    if (replay !== null) say('Toistetaan tallennetta; lataa sivu pelataksesi itse. (Playing a recording.)');
  }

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
    // The recording to play, given once.
    takeReplay() {
      const text = replay;
      replay = null;
      return text;
    },
    replaying: replay !== null,
    say,
    save,
  };

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', addControls);
  else addControls();
})();
