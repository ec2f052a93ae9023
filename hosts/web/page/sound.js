// ---- Sound: browsers let it start only after the person has done something on the page.
const kVolume = 1 / 8;  // an eighth of full scale, as the native hosts' square wave
let audio = null;
let speaker = null;  // the gain every sound goes through: 0 when muted
let soundsEnd = 0;   // audio time when the sounds handed over so far have ended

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
  if (!help.hidden) nameButtonsInHelp();
}
