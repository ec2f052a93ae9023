// ---- The on-screen keyboard: the Finnish layout's letters, 1, Enter and the space.
// Each key sends the `key` value its physical key sends. Placed on a grid of half keys:
// [row, first column, columns, rows] in the tall layout (four rows) and the wide one
// (three). Esc is not among them but with the page's buttons, far from the letters and
// from 1, and it acts only on a whole tap: a slip cannot end the game.
let keyboardWanted = false;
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
