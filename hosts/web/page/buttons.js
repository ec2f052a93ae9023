// The page's buttons around the game: the how-to and the full screen.
function helpIsOpen() {
  return !app.classList.contains('roomy') && !help.hidden;
}

// The how-to names each of the page's buttons beside its picture: a touch screen shows no
// tooltips, and a phone's buttons show no words.
function nameButtonsInHelp() {
  const named = [...document.querySelectorAll('#buttons button')]
    .filter((button) => !button.hidden && button.querySelector('svg') && button.querySelector('.label'));
  const items = named.map((button) => {
    const item = document.createElement('li');
    item.append(button.querySelector('svg').cloneNode(true), button.querySelector('.label').textContent);
    return item;
  });
  document.getElementById('help-buttons').replaceChildren(...items);
}

function setHelpOpen(open) {
  if (open) nameButtonsInHelp();
  helpButton.setAttribute('aria-expanded', String(open));
  fitLayout();
  if (open) document.getElementById('help-close').focus();
  else if (document.activeElement && help.contains(document.activeElement)) helpButton.focus();
}

function toggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else app.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
}

function onFullscreenChange() {
  const on = document.fullscreenElement !== null;
  fullscreenButton.setAttribute('aria-pressed', String(on));
  fullscreenButton.title = on ? 'Poistu koko näytöstä (leave fullscreen)' : 'Koko näyttö (fullscreen)';
  fullscreenButton.querySelector('.label').textContent = on ? 'Poistu koko näytöstä' : 'Koko näyttö';
  if (!help.hidden) nameButtonsInHelp();
  fitLayout();
}
