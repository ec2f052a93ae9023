// The page's buttons around the game: the how-to and the full screen.
function helpIsOpen() {
  return !app.classList.contains('roomy') && !help.hidden;
}

function setHelpOpen(open) {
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
  fitLayout();
}
