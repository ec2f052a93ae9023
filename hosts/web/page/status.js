// A line over the picture (loading, the end, an error), with the button to play again
// once the program has ended. It covers the dark canvas and moves nothing around it.
const kLoadingLine = 'Ladataan peliä… (loading)';

// The column beside the picture, held back until the first picture is up: now (a message
// that stops the page may come before it).
function showSide() {
  if (sideDue) return;
  sideDue = true;
  fitLayout();
}

function show(message, playAgain = false) {
  if (statusText.textContent !== message) statusText.textContent = message;
  statusText.classList.toggle('loading', message === kLoadingLine);  // shown after a moment
  againButton.hidden = !playAgain;
  status.hidden = message === '' && !playAgain;
  if (playAgain) showSide();
  if (playAgain) againButton.focus({ preventScroll: true });
}
