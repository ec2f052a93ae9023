// Keeps the page's files so the game loads and plays with the network off after one visit
// (the program in both its forms, so the page finds the one it falls back to as well).
// Each build has a cache of its own, named by the build (scripts/build_web.sh writes the
// name in); a new build's worker fills its cache, takes over and removes the old ones.
'use strict';
const kCache = 'nalle-@BUILD@';
const kFiles = ['./', 'index.html', 'results.js', 'nalle.js', 'nalle.wasm', 'nalle.wasm.gz',
  'manifest.webmanifest', 'nalle-32.png', 'nalle-192.png', 'nalle-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // Past the browser's HTTP cache: the files of this very build.
    await cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' })));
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
