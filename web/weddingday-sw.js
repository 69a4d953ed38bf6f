// The page's offline copy: the first visit caches every file the page needs, later
// visits are answered from that cache, so the game plays without a network. A new
// build has another version, so its worker caches afresh and drops the old copy.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "weddingday-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("weddingday-") && n !== CACHE)
                                         .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The page's own files come from the cache (the page whatever its query or
// fragment, which name scripts to play); anything else goes to the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  const page = request.mode === "navigate";
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(page ? "./" : request, { ignoreSearch: page }))
      .then((cached) => cached || fetch(request)));
});
