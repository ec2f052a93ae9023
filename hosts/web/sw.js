// Keeps the page's files so the game loads and plays with the network off after one visit.
// Each build has a cache of its own, named by the build (scripts/build_web.sh writes the
// name in); a new build's worker fills its cache, takes over and removes the old ones.
'use strict';
const kCache = 'nalle-@BUILD@';
// The page itself, kept for its address and for index.html, and the files beside it. (The
// large icons are not kept: a browser fetches them once, when the page is installed.)
const kPage = './';
const kFiles = ['results.js', 'nalle.js', 'manifest.webmanifest', 'nalle-32.png'];
// The program in the form the page loads it (index.html): packed where it can be unpacked.
const kProgram = self.DecompressionStream ? 'nalle.wasm.gz' : 'nalle.wasm';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // The files of this very build: the browser asks the server whether those it holds
    // already (what the page has just loaded) have changed, and the server answers "not
    // modified" without sending them again, so a first visit loads each file once.
    const checked = (file) => new Request(file, { cache: 'no-cache' });
    const page = await fetch(checked(kPage));
    if (!page.ok) throw new Error(`${kPage}: HTTP ${page.status}`);
    await cache.put(kPage, page.clone());
    await cache.put('index.html', page);
    await cache.addAll(kFiles.map(checked));
    // Without its packed copy on the server the page falls back to the program as it is.
    await cache.add(checked(kProgram)).catch(() => cache.add(checked('nalle.wasm')));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('nalle-') && name !== kCache) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page's own files from the cache (the page with any settings in its address), anything
// else from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    const kept = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    return kept ?? fetch(request);
  })());
});
