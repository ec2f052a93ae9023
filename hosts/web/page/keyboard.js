// ---- The on-screen keyboard offers what the game takes at the screen it waits at
// (screen_keys.js): in a round the letters some answer holds, on the Finnish layout's
// places (a letter no answer holds, the space, Enter, 1 and Esc could only be wrong
// letters there); at a prompt its keys, large and named with what they do; after the
// program has ended nothing (the page offers "Pelaa uudelleen"). Each key sends the `key`
// value its physical key sends; the physical keyboard reaches the game as ever. Placed on
// a grid of 22 half keys by three rows: [row, first column, columns, rows].
let keyboardWanted = false;
let answerLetters = null;  // the keys some answer holds, asked of the program at the first round
let offered = { letters: false, keys: [] };
const kColumns = 22;
const kKeys = [];
function letters(row, text, column) {
  [...text].forEach((letter, i) => kKeys.push({ key: letter, label: letter.toUpperCase(), letter: true,
    area: [row, column + 2 * i, 2, 1] }));
}
letters(1, 'qwertyuiopå', 1);
letters(2, 'asdfghjklöä', 1);
letters(3, 'zxcvbnm', 5);
// The prompts' keys, each with what it does there. Esc is far from 1 beside it, and acts
// only on a whole tap: a slip cannot end the game.
const kPromptKeys = new Map([
  ['Enter', { label: 'Enter', does: 'jatka' }],
  ['v', { label: 'V', does: 'valtiot' }],
  ['k', { label: 'K', does: 'pääkaupungit' }],
  ['1', { label: '1', does: 'jatka' }],
  ['Escape', { label: 'Esc', does: 'lopeta' }],
]);

let keyboardBuilt = false;
function keyButton(key, label, does) {
  const button = document.createElement('button');
  button.type = 'button';
  button.dataset.key = key;
  button.textContent = label;
  if (does) {
    button.className = 'prompt';
    const words = document.createElement('small');
    words.textContent = does;
    button.append(words);
  }
  // The name holds the words shown, as they are shown (a voice control finds it by them).
  button.setAttribute('aria-label', does ? `${label} ${does}` : label);
  return button;
}

function buildKeyboard() {
  keyboardBuilt = true;
  for (const k of kKeys) {
    k.button = keyButton(k.key, k.label);
    if (k.mark) setMark(k, k.mark);
  }
  for (const [key, k] of kPromptKeys) k.button = keyButton(key, k.label, k.does);
  // A key acts as it is pressed, as a real one does; the click that follows is then no
  // second press, wherever it lands (the keys offered may have changed under the finger).
  // A click with no pointer pressed before it (a screen reader's, or Enter on a focused key)
  // is one. Esc waits for the click, the whole tap, on the Esc it went down on.
  let pressed = null;
  keyboard.addEventListener('pointerdown', (event) => {
    const button = event.target.closest('button');
    if (!button) return;
    event.preventDefault();  // no focus move, no text selection, no long-press menu
    pressed = button;
    button.classList.add('down');
    setTimeout(() => button.classList.remove('down'), 120);
    if (button.dataset.key !== 'Escape') sendKey(button.dataset.key, 0, event.timeStamp);
  });
  keyboard.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    const after = pressed;
    pressed = null;
    if (!button || (after !== null && (after !== button || button.dataset.key !== 'Escape'))) return;
    sendKey(button.dataset.key, 0, event.timeStamp);
  });
  keyboard.addEventListener('contextmenu', (event) => event.preventDefault());
  placeKeys();
}

// The keys the board holds now: only those offered are in it at all.
function placeKeys() {
  if (!keyboardBuilt) return;
  const shown = [];
  const place = (button, [row, column, columns, rows]) => {
    button.style.gridArea = `${row} / ${column} / span ${rows} / span ${columns}`;
    shown.push(button);
  };
  if (offered.letters) {
    const letters = answerKeys();
    for (const k of kKeys) if (letters === null || letters.includes(k.key)) place(k.button, k.area);
  }
  // One prompt key in the middle; two at the ends, with a key's width between them.
  const prompt = offered.keys.filter((key) => kPromptKeys.has(key));
  const width = prompt.length === 1 ? kColumns / 2 : kColumns / 2 - 2;
  prompt.forEach((key, i) => {
    const column = prompt.length === 1 ? kColumns / 4 + 1 : 1 + i * (kColumns - width) / Math.max(1, prompt.length - 1);
    place(kPromptKeys.get(key).button, [1, Math.round(column), width, 3]);
  });
  keyboard.replaceChildren(...shown);
}

// What the game takes now (from the screen it waits at).
function offerKeys(takes) {
  if (takes.letters === offered.letters && takes.keys.join() === offered.keys.join()) return;
  offered = takes;
  placeKeys();
}

// The letters the program's answers hold: the same for every instance, so asked once, when
// a round first offers letters rather than before the first picture.
function answerKeys() {
  if (answerLetters === null && game) answerLetters = [...game.UTF8ToString(game._nalle_answer_letters())];
  return answerLetters;
}

// The keyboard shows when the player wants it, but not while a recording plays. Its keys
// are made the first time it shows (a desktop seldom needs them).
const keyboardShown = () => keyboardWanted && !window.nalleRecording?.replaying;
function showKeyboard() {
  const shown = keyboardShown();
  if (shown && !keyboardBuilt) buildKeyboard();
  keyboard.hidden = !shown;
  keyboardButton.setAttribute('aria-pressed', String(keyboardWanted));
  fitLayout();
}

// ---- The letters tried in this round, marked on their keys as the game judged them:
// right (found in the answer) or wrong.
function setMark(k, mark) {
  k.mark = mark;
  if (!k.button) return;
  k.button.classList.toggle('wrong', mark === 'wrong');
  k.button.classList.toggle('right', mark === 'right');
  k.button.setAttribute('aria-label', mark === 'wrong' ? `${k.label}, ei sovi` :
    mark === 'right' ? `${k.label}, löytyi` : k.label);
}

function clearMarks() {
  for (const k of kKeys) if (k.mark) setMark(k, '');
}

// The letter as the game compared it: in capitals, but å as typed (to the game å and Å
// differ).
function markKey(letter, right) {
  const k = kKeys.find((key) => (key.key === 'å' ? 'å' : key.label) === letter);
  if (k) setMark(k, right ? 'right' : 'wrong');
}
