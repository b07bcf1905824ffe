// The page's service worker: keeps this build's files in the browser, so the game
// starts and plays without a network after the first visit. tools/web/site.py
// writes in the files and their SHA-256: a new build is a new worker with a new
// cache, filled and checked whole before it takes over, so a page never runs on a
// mix of two builds. The saved progress is in IndexedDB, which no build touches.
'use strict';
const FILES = __FILES__;
const CACHE = 'pizza-kitchen-__VERSION__';

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const [name, hash] of Object.entries(FILES)) {
      // Past the browser's HTTP cache, which may still hold an older build's file.
      const response = await fetch(name, { cache: 'no-cache' });
      if (!response.ok) throw new Error(`${name}: ${response.status}`);
      const got = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
      // The server already has a newer build: this worker is not installed, the next one will be.
      if (got !== hash) throw new Error(`${name} is not the file this build was made with`);
      await cache.put(name, response);
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('pizza-kitchen-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (name === '') name = 'index.html';
  if (!(name in FILES)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(name)) || fetch(request);
  })());
});
