// ---- The screen's text for screen readers: one element for each phrase, by its place on
// the screen. Only the phrases that changed are touched, so a screen reader says each
// change once and nothing at all when the game redraws the same text.
// The words wait for the first picture to be shown: they are the page's first text to lay
// out, and a fresh browser takes milliseconds over its first text, which would hold the
// picture back. A screen reader hears them a frame or two later.
const phrases = new Map();  // "row column" -> element
let wordsWaiting = null;    // the latest words, until the first picture is shown

function showScreenText(text) {
  const wanted = new Map();
  for (const line of text.split('\n')) {
    const match = /^(\d+) (\d+) (.*)$/.exec(line);
    if (match) wanted.set(`${match[1]} ${match[2]}`, match[3]);
  }
  screenShown(wanted);
  if (!pictureOnScreen) {
    if (wordsWaiting === null) firstPicture.then(() => showWords(wordsWaiting));
    wordsWaiting = wanted;
    return;
  }
  showWords(wanted);
}

function showWords(wanted) {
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
  probe?.told(changed.join('\n'));
}
