// ---- Sound: browsers let it start only after the person has done something on the page.
const kVolume = 1 / 8;  // an eighth of full scale, as the native hosts' square wave
let audio = null;
let speaker = null;  // the gain every sound goes through: 0 when muted
let soundsEnd = 0;   // audio time when the sounds handed over so far have ended
let resuming = false;  // the person's key asked the sound to start, and it is starting

function startAudio() {
  const AudioContext = window.AudioContext || window.webkitAudioContext;
  if (!audio && AudioContext) {
    audio = new AudioContext();
    speaker = audio.createGain();
    speaker.gain.value = nallePage.muted ? 0 : 1;
    speaker.connect(audio.destination);
  }
  // Some browsers (Firefox) start a sound made on a key press a moment later: what the game
  // sounds meanwhile waits on the sound's own time line, which has not moved yet.
  if (audio && audio.state === 'suspended' && !resuming) {
    resuming = true;
    audio.resume().catch(() => {}).finally(() => { resuming = false; });
  }
}

// Whether a sound given now is heard.
function soundOn() {
  return audio !== null && (audio.state === 'running' || resuming);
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
  if (!help.hidden) nameButtonsInHelp();
}
