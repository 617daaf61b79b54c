// SPDX-License-Identifier: GPL-3.0-or-later
// A SCORM 1.2 package of the page for a school's learning platform: the page's files and
// an imsmanifest.xml with one SCO that launches the page at a task set, made of some kinds
// of task, with a pass mark in right answers and what the student may use there. One writer
// for both ways a package is made: the page's "Als Lernpaket speichern …" (a download,
// lumetraPackage.save) and the build's tools/scorm-package.sh
// (node scorm-package.js PAGE_DIR OUT.zip SET KINDS PASS VERSION [TITLE [ALLOWED]]).
//
// What the package decides travels in its launch data (adlcp:datafromlms, which the
// platform hands the page as cmi.launch_data), never in the page's address:
//   lumetra=1&set=4711&kinds=lensPower&pass=6&solutions=0&keys=0&retries=0
// (the program reads it in src/model/package_launch.cpp). The manifest states no
// mastery score: a platform that lets it decide the status would turn a sitting left
// half done into "failed"; the page sets the status itself, "incomplete" until every task
// has its answer, then "passed" or "failed".
//
// The program's two large files come also as gzip copies (lumetra.wasm.gz, lumetra.js.gz),
// which the page unpacks inside a platform: a platform serves a package's files as they
// are, uncompressed.
(function (root) {
  "use strict";

  // The page's files, each of which the package holds.
  const FILES = ["lumetra.html", "lumetra.js", "lumetra.wasm", "qtloader.js", "scorm-package.js", "lumetra.svg",
                 "lumetra-256.png", "manifest.webmanifest", "service-worker.js", "third-party-notices.txt",
                 "Apache-2.0.txt", "lumetra.wasm.gz", "lumetra.js.gz"];
  // The gzip copies, each of its file: the build's where the page has it, else made here.
  const GZIPPED = { "lumetra.wasm.gz": "lumetra.wasm", "lumetra.js.gz": "lumetra.js" };
  const KIND = /^[A-Za-z]+$/;

  function xml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
  }

  // What the package launches, checked before anything is written.
  function checked({ set, kinds = [], passMark, version, title, solutions = true, answerKeys = true, retries = true }) {
    if (!Number.isInteger(set) || set < 0) throw new Error("the set must be a number: " + set);
    if (!Array.isArray(kinds) || !kinds.every((k) => KIND.test(k))) throw new Error("kinds are names: " + kinds);
    if (!Number.isInteger(passMark) || passMark < 0 || passMark > 10)
      throw new Error("the pass mark must be 0 to 10 right answers: " + passMark);
    if (!/^[0-9.]+$/.test(String(version))) throw new Error("a version is numbers and points: " + version);
    for (const [name, allowed] of Object.entries({ solutions, answerKeys, retries }))
      if (typeof allowed !== "boolean") throw new Error(name + " is allowed or not: " + allowed);
    return { set, kinds, passMark, version: String(version), title: title || "Lumetra: Aufgabenblatt " + set,
             solutions, answerKeys, retries };
  }

  // The launch data: the set, its kinds, the pass mark, and what is allowed (1) or not (0).
  function launchData({ set, kinds, passMark, solutions, answerKeys, retries }) {
    return `lumetra=1&set=${set}&kinds=${kinds.join(",")}&pass=${passMark}&solutions=${+solutions}`
           + `&keys=${+answerKeys}&retries=${+retries}`;
  }

  // The launch: the page with the set as a case in its fragment, as a link to a case has it.
  function launchFragment(set, kinds) {
    const situation = { format: "lumetra-case", version: 1, taskSet: set };
    if (kinds.length) situation.taskKinds = kinds;
    return btoa(JSON.stringify(situation)).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  }

  function manifest(request) {
    const launch = checked(request);
    const { set, kinds, version, title } = launch;
    return `<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<manifest identifier="de.lumetra.Lumetra.set-${set}${kinds.length ? "-" + kinds.join("-") : ""}" version="${version}"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="lumetra">
    <organization identifier="lumetra">
      <title>${xml(title)}</title>
      <item identifier="exercises" identifierref="page" isvisible="true" parameters="#case=${launchFragment(set, kinds)}">
        <title>${xml(title)}</title>
        <adlcp:datafromlms>${xml(launchData(launch))}</adlcp:datafromlms>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="page" type="webcontent" adlcp:scormtype="sco" href="lumetra.html">
${FILES.map((f) => `      <file href="${f}"/>`).join("\n")}
    </resource>
  </resources>
</manifest>
`;
  }

  const crcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();
  function crc32(bytes) {
    let c = 0xffffffff;
    for (let i = 0; i < bytes.length; i++) c = crcTable[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  // A zip of `entries` ({name, bytes}), each deflated by `deflateRaw` where that makes it
  // smaller, else stored; dated `when` (a Date).
  async function zip(entries, deflateRaw, when) {
    const time = (when.getHours() << 11) | (when.getMinutes() << 5) | (when.getSeconds() >> 1);
    const date = ((Math.max(when.getFullYear(), 1980) - 1980) << 9) | ((when.getMonth() + 1) << 5) | when.getDate();
    const parts = [], central = [];
    let offset = 0;
    for (const { name, bytes } of entries) {
      const packed = deflateRaw ? await deflateRaw(bytes) : null;
      const deflated = packed && packed.length < bytes.length;
      const data = deflated ? packed : bytes;
      const nameBytes = new TextEncoder().encode(name);
      const local = new DataView(new ArrayBuffer(30 + nameBytes.length));
      const crc = crc32(bytes);
      local.setUint32(0, 0x04034b50, true);
      local.setUint16(4, 20, true);
      local.setUint16(6, 0x0800, true); // names in UTF-8
      local.setUint16(8, deflated ? 8 : 0, true);
      local.setUint16(10, time, true);
      local.setUint16(12, date, true);
      local.setUint32(14, crc, true);
      local.setUint32(18, data.length, true);
      local.setUint32(22, bytes.length, true);
      local.setUint16(26, nameBytes.length, true);
      new Uint8Array(local.buffer).set(nameBytes, 30);
      const entry = new DataView(new ArrayBuffer(46 + nameBytes.length));
      entry.setUint32(0, 0x02014b50, true);
      entry.setUint16(4, (3 << 8) | 20, true); // made on Unix, whose file modes follow
      entry.setUint16(6, 20, true);
      for (let i = 6; i < 26; i++) entry.setUint8(i + 2, local.getUint8(i)); // flags to sizes, as in the local header
      entry.setUint16(28, nameBytes.length, true);
      entry.setUint32(38, 0o100644 << 16, true); // a plain file, readable by all
      entry.setUint32(42, offset, true);
      new Uint8Array(entry.buffer).set(nameBytes, 46);
      parts.push(new Uint8Array(local.buffer), data);
      central.push(new Uint8Array(entry.buffer));
      offset += local.byteLength + data.length;
    }
    const size = central.reduce((n, c) => n + c.length, 0);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, entries.length, true);
    end.setUint16(10, entries.length, true);
    end.setUint32(12, size, true);
    end.setUint32(16, offset, true);
    const all = [...parts, ...central, new Uint8Array(end.buffer)];
    const out = new Uint8Array(all.reduce((n, p) => n + p.length, 0));
    let at = 0;
    for (const p of all) {
      out.set(p, at);
      at += p.length;
    }
    return out;
  }

  // The package's bytes: the manifest first, then the page's files as `read(name)` gives them.
  // `gzip(bytes)` makes a gzip copy where `read` has none.
  async function make(request, read, deflateRaw, gzip, when = new Date()) {
    const text = manifest(request);
    const entries = [{ name: "imsmanifest.xml", bytes: new TextEncoder().encode(text) }];
    for (const name of FILES) {
      let bytes = await read(name, Boolean(GZIPPED[name]));
      if (!bytes && GZIPPED[name]) bytes = await gzip(await read(GZIPPED[name]));
      if (!bytes) throw new Error(name);
      entries.push({ name, bytes });
    }
    return zip(entries, deflateRaw, when);
  }

  // In the page: the package of the page's own files (from the server, or from what the
  // page keeps offline; those of the page's build) as a download named `fileName`.
  async function save(request, fileName) {
    // A file that may be missing (a gzip copy the page does not have, offline) gives null.
    const read = async (name, mayBeMissing) => {
      const response = await fetch(new URL(name + (window.lumetraBuildQuery || ""), document.baseURI)).catch((e) => {
        if (mayBeMissing) return null;
        throw e;
      });
      if (mayBeMissing && (!response || !response.ok)) return null;
      if (!response.ok) throw new Error(name + ": " + response.status);
      return new Uint8Array(await response.arrayBuffer());
    };
    const compress = (format) => typeof CompressionStream === "function"
      ? async (bytes) => new Uint8Array(await new Response(new Blob([bytes]).stream()
          .pipeThrough(new CompressionStream(format))).arrayBuffer())
      : null;
    const gzip = compress("gzip") || (async () => null);
    const bytes = await make(request, read, compress("deflate-raw"), gzip);
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/zip" }));
    link.download = fileName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  const api = { FILES, manifest, launchData: (request) => launchData(checked(request)), make, save };
  if (typeof module === "object" && module.exports) {
    module.exports = api;
    if (require.main === module) {
      const [page, out, set, kinds, passMark, version, title, allowed] = process.argv.slice(2);
      const fs = require("fs"), path = require("path"), zlib = require("zlib");
      // ALLOWED: what the student may use inside the platform, of "solutions,keys,retries"
      // (default all of them; "none" for a test).
      const may = allowed === undefined || allowed === "" ? ["solutions", "keys", "retries"]
                  : allowed === "none" ? [] : allowed.split(",");
      if (may.some((m) => !["solutions", "keys", "retries"].includes(m))) {
        console.error("scorm-package: allowed are solutions, keys and retries: " + allowed);
        process.exit(1);
      }
      const request = { set: Number(set), kinds: kinds ? kinds.split(",") : [], passMark: Number(passMark), version,
                        title: title || undefined, solutions: may.includes("solutions"), answerKeys: may.includes("keys"),
                        retries: may.includes("retries") };
      make(request, async (name, mayBeMissing) => {
        const file = path.join(page, name);
        return mayBeMissing && !fs.existsSync(file) ? null : fs.readFileSync(file);
      }, async (bytes) => zlib.deflateRawSync(bytes, { level: 9 }), async (bytes) => zlib.gzipSync(bytes, { level: 9 }))
        .then((bytes) => fs.writeFileSync(out, bytes))
        .catch((e) => {
          console.error("scorm-package: " + e.message);
          process.exit(1);
        });
    }
  } else {
    root.lumetraPackage = api;
  }
})(this);
