// Keeps the build on the phone: the page plays with the network off from the second visit.
// Each build's files are cached under the build's own name, and the older caches dropped.
const CACHE = "hoopsrun-BUILD_ID";
const FILES = ["./", "index.html", "hoops.js", "hoopsrun.js", "hoopsrun.wasm", "hoopsrun.data",
  "manifest.webmanifest", "icon.svg"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cached copy first, with the query string ignored (?dev is the same page).
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((hit) => hit || fetch(event.request)));
});
