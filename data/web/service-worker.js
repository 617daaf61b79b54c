// SPDX-License-Identifier: GPL-3.0-or-later
// Lumetra offline, one version at a time. The build stamps BUILD below with its name
// (cmake/stamp_build.py), and the same name into lumetra.html, lumetra.js and lumetra.wasm.
// This worker keeps the files of its build as one set, the cache "lumetra-<BUILD>", and
// takes it up only whole: installing, it asks the server for every file again (the
// browser's HTTP cache answers only where the server says "unchanged") and checks that the page, the script and the WebAssembly carry its build; a server that
// holds files of two builds (a new version uploaded file by file, not yet complete) fails
// the install, and the set before stays until a later visit finds the new one whole.
// Once kept, the new set serves from the next start of the page on; a page that is running
// goes on with the set it started with (its requests name their build: "lumetra.js?build=…"),
// which stays until the set after the next one comes.
const BUILD = "@LUMETRA_BUILD@";
const CACHE = "lumetra-" + BUILD;
const FILES = ["lumetra.html", "lumetra.js", "lumetra.wasm", "qtloader.js", "scorm-package.js", "lumetra.svg",
               "lumetra-256.png", "manifest.webmanifest", "third-party-notices.txt", "Apache-2.0.txt"];
// The set a page may still run, kept beside this one (see "activate").
const PREVIOUS = "lumetra-previous";

// The build a file carries, or null for a file that carries none: the page and the script
// name it in their text, the WebAssembly in a custom section right after its header.
async function buildOf(name, response) {
  if (name === "lumetra.html" || name === "lumetra.js") {
    const text = await response.clone().text();
    const found = name === "lumetra.html" ? /<meta name="lumetra-build" content="([^"]*)">/.exec(text)
                                          : /globalThis\.lumetraScriptBuild = "([^"]*)";\s*$/.exec(text);
    return found ? found[1] : "";
  }
  if (name === "lumetra.wasm") return wasmBuild(new Uint8Array(await response.clone().arrayBuffer()));
  return null;
}

// The build in a module's first bytes ("" for none): the section "lumetra-build" after the header.
function wasmBuild(bytes) {
  let at = 8;
  const leb = () => {
    let value = 0;
    for (let shift = 0; at < bytes.length && shift < 35; shift += 7) {
      const byte = bytes[at++];
      value += (byte & 0x7f) * 2 ** shift;
      if (!(byte & 0x80)) return value;
    }
    return -1;
  };
  if (bytes.length < 10 || bytes[0] !== 0 || bytes[1] !== 0x61 || bytes[at++] !== 0) return "";
  const size = leb(), start = at, length = leb();
  if (size < 0 || length !== 13 || start + size > bytes.length) return "";
  const text = new TextDecoder().decode(bytes.subarray(at, start + size));
  return text.startsWith("lumetra-build") ? text.slice(13) : "";
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(FILES.map(async (name) => {
      // Asked of the server again ("no-cache": a server that can tell answers "unchanged"
      // for the files the page has just loaded under the same addresses).
      const response = await fetch(new Request(name + "?build=" + BUILD, { cache: "no-cache" }));
      if (!response.ok) throw new Error(name + ": " + response.status);
      const carried = await buildOf(name, response);
      if (carried !== null && carried !== BUILD)
        throw new Error(`${name} belongs to build ${carried || "none"}, not ${BUILD}: the server holds two versions`);
      return response;
    }));
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map((name, i) => cache.put(new URL(name, self.registration.scope).href, responses[i])));
    await self.skipWaiting();
  })());
});

// The set that served until now stays as the previous set, for the pages still running it
// (their files under "name?build=…"); the one before goes. The old set itself goes only once
// this worker has taken over the pages, so that no page is left without its files meanwhile.
self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const old = (await caches.keys()).filter((n) => n.startsWith("lumetra-") && n !== CACHE && n !== PREVIOUS);
    if (old.length) await caches.delete(PREVIOUS);
    const previous = await caches.open(PREVIOUS);
    for (const name of old) {
      const cache = await caches.open(name);
      for (const request of await cache.keys())
        await previous.put(request.url + "?build=" + name.slice("lumetra-".length), await cache.match(request));
    }
    await self.clients.claim();
    await Promise.all(old.map((name) => caches.delete(name)));
  })());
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
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const asked = url.searchParams.get("build");
    if (asked === null || asked === BUILD) {
      // The page itself (its folder stands for it) and the files of this build: the set.
      const key = request.mode === "navigate" && url.pathname.endsWith("/")
        ? new URL("lumetra.html", self.registration.scope).href : keyOf(request);
      const kept = await caches.match(key, { cacheName: CACHE });
      if (kept) return kept;
    } else {
      // A file of the build a running page started with: in its set, or in the previous set.
      const kept = await caches.match(keyOf(request), { cacheName: "lumetra-" + asked })
                   || await caches.match(keyOf(request) + "?build=" + asked, { cacheName: PREVIOUS });
      if (kept) return kept;
    }
    // Not kept: from the server, past the browser's HTTP cache, which may hold a file of
    // another build under the same address; the page checks what comes.
    return asked === null || request.mode === "navigate" ? fetch(request) : fetch(request, { cache: "no-cache" });
  })());
});
