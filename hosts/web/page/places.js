// ---- The choice of places the games ask, a teacher's "this week only Europe", or the
// places to practise (those the kept games show not solved or written with errors): outside a
// game, beside "Tulokset", remembered in the browser and shown on the page, never on the
// game's own screen. The program is given it as it starts (--places, named as the
// runner's), so a new choice starts a fresh program at the title; during a game the choice
// is not there to change (results.js marks the page as in a game). A recording played
// back brings the set it was played with.
const placesChoice = document.getElementById('places-choice');
const kPlacesNames = ['kaikki', 'eurooppa', 'aasia', 'amerikka', 'afrikka', 'oseania', 'harjoittele'];

function chosenPlaces() {
  const name = setting('places', 'kaikki');
  return kPlacesNames.includes(name) ? name : 'kaikki';
}

function placesArguments() {
  const name = chosenPlaces();
  return name === 'kaikki' ? [] : ['--places', name];
}

// "Harjoittele" is made from the games kept in this browser, which results.js reads: with
// it chosen a program starts once they have been read (the first one, then, waits for
// results.js, which otherwise loads after the first picture). Resolves at once otherwise.
function placesReady() {
  if (chosenPlaces() !== 'harjoittele' || window.nalleResults?.keptRead) return null;
  const read = new Promise((resolve) => window.addEventListener('nalle-kept-read', resolve, { once: true }));
  loadResults();
  return read;
}

function offerPlaces() {
  if (!placesChoice) return;
  placesChoice.value = chosenPlaces();
  placesChoice.addEventListener('change', () => {
    keepSetting('places', placesChoice.value);
    if (!app.classList.contains('in-game')) nallePage.newGame();
  });
}
