// Lets the game start offline. The build fills in the version and the list of files.

const PREFIX = `rimguard ${self.registration.scope} `;
const CACHE = `${PREFIX}@VERSION@`;
const FILES = '@CACHED_FILES@'.split(';');

// A version is cached whole or not at all, so the page never mixes two.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(['./', ...FILES].map((name) => new Request(name, {cache: 'no-cache'})));
    await cache.add('tuning.json').catch(() => {});
    await self.skipWaiting();
  })());
});

// The save is in localStorage, which none of this touches.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const old = (await caches.keys()).filter((name) => name.startsWith(PREFIX) && name !== CACHE);
    await Promise.all(old.map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

async function cachedFirst(request) {
  return (await caches.match(request, {cacheName: CACHE, ignoreSearch: true})) ?? fetch(request);
}

// Tuning changes between versions. Offline, the last one seen still holds.
async function freshFirst(request) {
  const cache = await caches.open(CACHE);
  try {
    const response = await fetch(request);
    cache.put(request, response.clone()).catch(() => {});
    return response;
  } catch {
    return (await cache.match(request)) ?? Response.error();
  }
}

self.addEventListener('fetch', (event) => {
  const isTuning = new URL(event.request.url).pathname.endsWith('/tuning.json');
  event.respondWith((isTuning ? freshFirst : cachedFirst)(event.request));
});
