// ---- What the page's tests and measuring scripts watch, on the page object: in their build
// alone (scripts/build_web.sh --probes); the page a player loads has none of it
// (no_probes.js). The page calls the probe where something happens.
const kSoundsKept = 1000;
const kAnnouncementsKept = 100;

Object.assign(nallePage, {
  frames: 0,          // pictures shown
  firstFrameMs: null, // page time of the first picture
  keys: 0,            // keys handed to the game
  waits: 0,           // times the game has waited for a key (at the picture's full size)
  keysAtWait: 0,      // keys handed over before the last wait: all of them taken and done
  games: 0,           // games started on the page
  sounds: [],         // [frequency, seconds] of the last square waves this game sounded
  announcements: [],  // the screen text's changes, as a screen reader is told them
  lastKeyMs: null,    // page time the last key handed to the game was pressed
  frameAfterKeyMs: null, // page time of the first picture shown after that key
  // The speaker's loudness now: 0 when muted, 1 otherwise (null before the first key).
  speakerGain() {
    return speaker ? speaker.gain.value : null;
  },
});

const probe = {
  frame() {
    const now = performance.now();
    if (nallePage.lastKeyMs !== null && nallePage.frameAfterKeyMs === null) nallePage.frameAfterKeyMs = now;
    if (nallePage.frames++ === 0) nallePage.firstFrameMs = now;
  },
  key(pressedMs) {
    nallePage.keys++;
    nallePage.lastKeyMs = pressedMs;
    nallePage.frameAfterKeyMs = null;
  },
  waiting() {
    nallePage.waits++;
    nallePage.keysAtWait = nallePage.keys;
  },
  sound(frequency, seconds) {
    nallePage.sounds.push([frequency, seconds]);
    if (nallePage.sounds.length > kSoundsKept) nallePage.sounds.shift();
  },
  gameStarted() {
    nallePage.sounds = [];
    nallePage.games++;
  },
  told(words) {
    nallePage.announcements.push(words);
    if (nallePage.announcements.length > kAnnouncementsKept) nallePage.announcements.shift();
  },
};
