function startPage() {
  const touch = window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
  let settingsRead = false;
  const readSettings = () => {
    if (settingsRead) return;
    settingsRead = true;
    keyboardWanted = setting('keyboard', touch ? 'shown' : 'hidden') === 'shown';
    setMuted(setting('muted', '0') === '1', false);
    showKeyboard();
  };
  keyboardButton.addEventListener('click', () => {
    readSettings();
    keyboardWanted = !keyboardWanted;
    keepSetting('keyboard', keyboardWanted ? 'shown' : 'hidden');
    showKeyboard();
  });
  muteButton.addEventListener('click', () => {
    readSettings();
    setMuted(!nallePage.muted);
  });
  if (document.fullscreenEnabled) {
    fullscreenButton.addEventListener('click', toggleFullscreen);
    document.addEventListener('fullscreenchange', onFullscreenChange);
  } else {
    fullscreenButton.hidden = true;
  }
  helpButton.addEventListener('click', () => setHelpOpen(helpButton.getAttribute('aria-expanded') !== 'true'));
  document.getElementById('help-close').addEventListener('click', () => setHelpOpen(false));
  againButton.addEventListener('click', () => nallePage.newGame());
  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('resize', fitLayout);
  // The stage also changes with the page's own lines (a message, the keyboard shown).
  if (window.ResizeObserver) new ResizeObserver(fitLayoutIfStageChanged).observe(stage);
  window.addEventListener('orientationchange', fitLayout);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fitLayout);
  // A touch screen's first layout needs its keyboard's setting. Elsewhere the settings
  // are read once the browser has shown the first picture, as a fresh browser's first
  // look into its storage takes a few milliseconds (and the keyboard is seldom wanted
  // there).
  if (touch) readSettings();
  else showKeyboard();
  firstPicture.then(() => {
    readSettings();
    nameButtonsInHelp();
  });
  keepOffline();
  offerPlaces();
  // The program's JavaScript loads beside this file; the first game starts once it has run.
  if (window.nalleGame) {
    startGame();
  } else {
    const script = document.querySelector('script[src="nalle.js"]');
    script.addEventListener('load', () => startGame());
    script.addEventListener('error', () => {
      show('Peliä ei voitu ladata. (The game could not be loaded.)');
      showSide();
    });
  }
}

window.nallePage = nallePage;
compiledProgram();  // fetched and compiled while the page is laid out
startPage();
