// Keeps the game's files for playing offline. The cache's name changes with every build
// (scripts/web writes it in), so a new build replaces the old files once it is installed.
'use strict';
var BUILD = '@BUILD@';
var CACHE = 'tripeaks-' + BUILD;
// The files the build's name is made from (the first 12 hex digits of the SHA-256 of their
// bytes, in this order), and the page's other file kept for offline starts.
var BUILT = ['index.html', 'tripeaks.js', 'tripeaks.wasm'];
var OTHERS = ['manifest.webmanifest'];

function fetchAll(files, mode) {
  return Promise.all(files.map(function (file) {
    return fetch(new Request(file, { cache: mode })).then(function (response) {
      if (!response.ok) throw new Error(file + ': ' + response.status);
      return response;
    });
  }));
}

function nameOf(responses) {
  return Promise.all(responses.map(function (r) { return r.clone().arrayBuffer(); })).then(function (parts) {
    var whole = new Uint8Array(parts.reduce(function (n, p) { return n + p.byteLength; }, 0)), at = 0;
    parts.forEach(function (p) { whole.set(new Uint8Array(p), at); at += p.byteLength; });
    return crypto.subtle.digest('SHA-256', whole);
  }).then(function (digest) {
    return Array.from(new Uint8Array(digest), function (b) { return (b < 16 ? '0' : '') + b.toString(16); })
      .join('').slice(0, BUILD.length);
  });
}

// The page has just downloaded these files: they are taken from the browser's HTTP cache
// without asking the server again, unless what is there is not this build's (a page that
// came from an older build's cache), which is fetched afresh. The page itself is cached under
// the address it was opened at.
function builtFiles() {
  return self.clients.matchAll({ type: 'window', includeUncontrolled: true }).then(function (pages) {
    var opened = pages.length ? pages[0].url : 'index.html';
    var cached = [opened].concat(BUILT.slice(1));
    return fetchAll(cached, 'force-cache').then(function (responses) {
      return nameOf(responses).then(function (name) {
        return name === BUILD ? responses : fetchAll(BUILT, 'reload');
      });
    });
  }).catch(function () { return fetchAll(BUILT, 'reload'); });
}

self.addEventListener('install', function (event) {
  event.waitUntil(Promise.all([builtFiles(), fetchAll(OTHERS, 'force-cache')]).then(function (got) {
    var files = BUILT.concat(OTHERS), responses = got[0].concat(got[1]);
    return caches.open(CACHE).then(function (cache) {
      return Promise.all(files.map(function (file, i) {
        var puts = [cache.put(file, responses[i].clone())];
        if (file === 'index.html') puts.push(cache.put('./', responses[i].clone()));
        return Promise.all(puts);
      }));
    });
  }).then(function () { return self.skipWaiting(); }));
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
