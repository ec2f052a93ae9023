// ---- The choice of places the games ask, a teacher's "this week only Europe": outside a
// game, beside "Tulokset", remembered in the browser and shown on the page, never on the
// game's own screen. The program is given it as it starts (--places, named as the
// runner's), so a new choice starts a fresh program at the title; during a game the choice
// is not there to change (results.js marks the page as in a game). A recording played
// back brings the set it was played with.
const placesChoice = document.getElementById('places-choice');
const kPlacesNames = ['kaikki', 'eurooppa', 'aasia', 'amerikka', 'afrikka', 'oseania'];

function chosenPlaces() {
  const name = setting('places', 'kaikki');
  return kPlacesNames.includes(name) ? name : 'kaikki';
}

function placesArguments() {
  const name = chosenPlaces();
  return name === 'kaikki' ? [] : ['--places', name];
}

function offerPlaces() {
  if (!placesChoice) return;
  placesChoice.value = chosenPlaces();
  placesChoice.addEventListener('change', () => {
    keepSetting('places', placesChoice.value);
    if (!app.classList.contains('in-game')) nallePage.newGame();
  });
}
