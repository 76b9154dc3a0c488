// The site's files, kept on the first visit so that the page starts without the network.
// A new build comes with a new list: its files are fetched and checked together, and take
// over only once no page of the old build is open, so a page never mixes the two.
'use strict';

const kVersion = '@VERSION@';
const kFiles = @FILES@;  // [name, SHA-256 of its bytes] for each file of this build
const kSite = `tintavel-site-${kVersion}`;
const kPictures = 'tintavel-pictures';
const kNames = new Set(kFiles.map(([name]) => name));

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// A file that is not this build's (a newer upload halfway through) fails the whole install:
// the old build stays in use, whole.
async function install() {
  const cache = await caches.open(kSite);
  try {
    await Promise.all(kFiles.map(async ([name, hash]) => {
      const response = await fetch(name, { cache: 'no-store' });
      if (!response.ok) throw new Error(`${name}: ${response.status}`);
      if (await sha256(await response.clone().arrayBuffer()) !== hash) throw new Error(`${name} is not this build's`);
      await cache.put(name, response);
    }));
  } catch (e) {
    await caches.delete(kSite);
    throw e;
  }
}
// The pictures/ folder as it is now, for a start without the network; what cannot be had
// is simply left to the network later.
async function keepPictures() {
  const cache = await caches.open(kPictures);
  const keep = async (name) => {
    const response = await fetch(name, { cache: 'no-store' });
    if (response.ok) await cache.put(name, response.clone());
    return response;
  };
  try {
    const index = await keep('pictures/index.json');
    if (!index.ok) return;
    const names = await index.json();
    if (Array.isArray(names))
      await Promise.all(names.filter((n) => typeof n === 'string' && /^[^/\\.][^/\\]*\.tvpic$/.test(n))
        .map((n) => keep('pictures/' + encodeURIComponent(n)).catch(() => { })));
  } catch (e) { }
}
self.addEventListener('install', (ev) => ev.waitUntil(install().then(keepPictures)));

self.addEventListener('activate', (ev) => ev.waitUntil((async () => {
  for (const name of await caches.keys())
    if (name.startsWith('tintavel-site-') && name !== kSite) await caches.delete(name);
})()));

// The site from the cache; the pictures/ folder, which its host may change at any time,
// from the network while there is one.
async function fromSite(name) {
  const cache = await caches.open(kSite);
  return (await cache.match(name)) || fetch(name);
}
async function picture(request) {
  const cache = await caches.open(kPictures);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    else if (response.status === 404) await cache.delete(request);
    return response;
  } catch (e) {
    return (await cache.match(request)) || Response.error();
  }
}
self.addEventListener('fetch', (ev) => {
  const request = ev.request;
  const url = new URL(request.url), scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' && name === '') name = 'index.html';
  if (kNames.has(name) && (request.mode === 'navigate' || !url.search)) ev.respondWith(fromSite(name));
  else if (name.startsWith('pictures/')) ev.respondWith(picture(request));
});
