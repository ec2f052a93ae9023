// ---- The keys the player presses, on either keyboard.
const kModifierCtrl = 1;
const kModifierAlt = 2;
const kModifierMeta = 4;
const kModifierShift = 8;

// One key for the game, from either keyboard, pressed at the page time given; false when
// the game does not read it (the browser's own keys and the keys the game never sees).
function sendKey(key, modifiers, pressedMs) {
  if (!game || nallePage.stopped) return false;
  startAudio();
  game.stringToUTF8(key, game._nalle_key_buffer(), 64);
  if (!game._nalle_key(modifiers)) return false;
  probe?.key(pressedMs);
  if (keyWaker) Promise.resolve().then(keyWaker);
  return true;
}

function modifierBits(event) {
  return (event.ctrlKey ? kModifierCtrl : 0) | (event.altKey ? kModifierAlt : 0) |
    (event.metaKey ? kModifierMeta : 0) | (event.shiftKey ? kModifierShift : 0);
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
