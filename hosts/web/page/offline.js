// Offline play and installing: the service worker keeps the page's files. It is looked
// for past the HTTP cache, so a new build is found at the next visit; when a new build's
// worker takes over a page that an older one served, the page offers to load it.
function keepOffline() {
  if (!('serviceWorker' in navigator)) return;
  let served = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (served) {
      newBuild = true;
      updateButton.hidden = false;
    }
    served = true;
  });
  updateButton.addEventListener('click', () => window.location.reload());
  // Registered once the page has loaded and the browser has shown its first picture: the
  // worker fetches every file of the build, which must not hold back the program's own
  // bytes (a new build's worker can take over before that, so the page listens already).
  const loaded = document.readyState === 'complete' ? Promise.resolve() :
    new Promise((resolve) => window.addEventListener('load', resolve, { once: true }));
  Promise.all([loaded, firstPicture]).then(() =>
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })).catch(() => {});
}
