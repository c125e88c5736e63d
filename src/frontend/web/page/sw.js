// Keeps the game's files for playing offline. The cache's name changes with every build
// (scripts/web writes it in), so a new build replaces the old files once it is installed.
'use strict';
var CACHE = 'tripeaks-@BUILD@';
var FILES = ['./', 'index.html', 'tripeaks.js', 'tripeaks.wasm', 'manifest.webmanifest'];

self.addEventListener('install', function (event) {
  // Past the browser's HTTP cache, which may still hold the previous build's files.
  var fresh = FILES.map(function (file) { return new Request(file, { cache: 'reload' }); });
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(fresh); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('tripeaks-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The game's own files come from the cache (the address's query, a seed, does not matter);
// anything else goes to the network.
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  var url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});
