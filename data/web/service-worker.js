// SPDX-License-Identifier: GPL-3.0-or-later
// Lumetra offline: the page's files are kept in the browser's cache when the page
// is first loaded and served from there when there is no network. Online, every
// file comes from the server first (a new build replaces the kept one at the next
// load); the cache answers only when the server cannot be reached.
// The build stamps BUILD below with the program's own hash, so that every new
// build is a new service worker for the browser, which then keeps its files afresh.
const BUILD = "@LUMETRA_BUILD@";
const CACHE = "lumetra-" + BUILD;
const FILES = ["lumetra.html", "lumetra.js", "lumetra.wasm", "qtloader.js", "scorm-package.js", "lumetra.svg",
               "lumetra-256.png", "manifest.webmanifest", "third-party-notices.txt", "Apache-2.0.txt"];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      // Asked of the server again, which answers "unchanged" for the files the page has just
      // loaded (a server that can tell), instead of sending them a second time.
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "no-cache" }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("lumetra-") && n !== CACHE)
                                        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The address without its fragment and query: "lumetra.html#case=…" is the page.
function keyOf(request) {
  const url = new URL(request.url);
  url.hash = "";
  url.search = "";
  return url.href;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(request);
      if (response.ok && response.type === "basic") await cache.put(keyOf(request), response.clone());
      return response;
    } catch (offline) {
      const kept = await cache.match(keyOf(request));
      if (kept) return kept;
      // The page's folder itself stands for its page.
      if (request.mode === "navigate") {
        const page = await cache.match(new URL("lumetra.html", self.registration.scope).href);
        if (page) return page;
      }
      throw offline;
    }
  })());
});
