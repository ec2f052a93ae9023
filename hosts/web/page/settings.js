// Settings kept between visits; a browser that keeps nothing just forgets them.
function setting(name, fallback) {
  try {
    return localStorage.getItem('nalle.' + name) ?? fallback;
  } catch {
    return fallback;
  }
}
function keepSetting(name, value) {
  try {
    localStorage.setItem('nalle.' + name, value);
  } catch {
    // not kept: the choice holds for this visit
  }
}

// Settings from the page address: ?clock=HH:MM:SS.hh fixes the clock (for repeatable runs);
// and the places chosen (places.js).
function gameArguments() {
  const clock = new URLSearchParams(window.location.search).get('clock');
  return [...(clock === null ? [] : ['--clock', clock]), ...placesArguments()];
}
