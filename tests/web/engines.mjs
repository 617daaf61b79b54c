// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the Lumetra page in the browser engines beside Chromium as a user does, and checks
// the same things in each: Firefox ESR (Gecko, over WebDriver BiDi with puppeteer-core) and
// WebKitGTK (WebKit, Safari's engine, over classic WebDriver: WebKitWebDriver with its
// MiniBrowser, spoken to over plain HTTP).
//   node engines.mjs PAGE_DIR REFERENCE_DIR        (DISPLAY set: under xvfb-run)
// PAGE_DIR holds lumetra.html and its files; REFERENCE_DIR the Linux program's pictures after
// the steps of actions.json (tests/steps/drive_window.py). Checks in each engine: the page
// starts and shows the start message over the window; the steps give pictures equal to the
// Linux ones pixel for pixel, saved through "Bild speichern", and the window's screens equal
// Chromium's (Chromium is driven too, for them); the picture's menu by a right click, by Shift+F10
// and by a long press of a finger where the driver has one; the exercises (F9, a
// wrong and a right answer) and their progress kept across a reload; a case downloaded and
// opened again; the page offline after the first load; the mirrored controls' roles and names
// as the engine's own accessibility tree gives them, the focus following Tab, and axe-core;
// with WebGL switched off the page says in its own words that this browser cannot run it;
// the page's memory after the sitting. Beside Chromium (whose are drive.mjs's): the worksheet
// downloaded as a PDF whose pages draw what Chromium's draw; links opening their situations with
// the Linux pictures; the report to a learning platform's SCORM 1.2 API in the parent frame;
// answers typed after a tap into the box and checked by a tap, as with a tablet's on-screen
// keyboard; a tablet across and upright, driven by taps. An engine that is not installed is
// skipped, saying so. LUMETRA_ENGINES=firefox (or webkit) drives only that engine;
// LUMETRA_ENGINE_PARTS=links,platform (of sitting, exercises, links, platform, tablet, no-webgl)
// only those parts.
import puppeteer from "puppeteer-core";
import { PNG } from "pngjs";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import path from "node:path";
import { spawn, execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { linkTo, linkedSituations, platformPage, scormRuntime, commits, pdfPages, exercisesBeside, pixelsOf, pixelsNear, fitOf,
         fitted } from "./shared.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const [pageDir, referenceDir] = process.argv.slice(2);
const actions = JSON.parse(fs.readFileSync(path.join(here, "..", "steps", "actions.json"), "utf8"));
const accessibleTable = JSON.parse(fs.readFileSync(path.join(here, "..", "accessible_controls.json"), "utf8"));
const axeSource = fs.readFileSync(path.join(here, "node_modules", "axe-core", "axe.min.js"), "utf8");
const outDir = fs.mkdtempSync(path.join(process.env.TMPDIR || "/tmp", "lumetra-engines-"));
const viewport = { width: 1700, height: 960 };

let failures = 0;
let passes = 0;
let skipped = 0;
function check(ok, what, detail = "") {
  if (ok) passes++;
  else failures++;
  console.log(`${ok ? "PASS" : "FAIL"}: ${what}${detail ? " — " + detail : ""}`);
  return ok;
}
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
// LUMETRA_ENGINE_PARTS=links,platform (of sitting, exercises, links, platform, tablet, no-webgl)
// drives only those parts in each engine.
const parts = process.env.LUMETRA_ENGINE_PARTS ? process.env.LUMETRA_ENGINE_PARTS.split(",") : null;
const part = (name) => !parts || parts.includes(name);

// ---- The page's server: static files as the README's server gives them, with the compressed
// copy the browser accepts; `down` drops every request, as an unreachable server does.
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".svg": "image/svg+xml", ".txt": "text/plain; charset=utf-8", ".png": "image/png",
                ".webmanifest": "application/manifest+json" };
const serverState = { down: false };
let packageDir = null; // a SCORM package of the page, unpacked as a learning platform unpacks it, under package/
function serve() {
  const server = http.createServer((req, res) => {
    if (serverState.down) {
      req.socket.destroy();
      return;
    }
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "") || "lumetra.html";
    if (name === "platform.html" || name === "scorm12.js") {
      res.writeHead(200, { "Content-Type": types[name === "scorm12.js" ? ".js" : ".html"] });
      res.end(name === "scorm12.js" ? fs.readFileSync(scormRuntime) : platformPage);
      return;
    }
    const inPackage = packageDir && name.startsWith("package/");
    const root = path.resolve(inPackage ? packageDir : pageDir);
    const file = path.join(root, path.normalize(inPackage ? name.slice("package/".length) : name));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file)) {
      res.writeHead(404);
      res.end("not found");
      return;
    }
    const type = types[path.extname(file)] || "application/octet-stream";
    const accepted = String(req.headers["accept-encoding"] || "");
    // A learning platform serves a package's files as they are, compressed by nobody.
    const encoding = !inPackage && [["br", ".br"], ["gzip", ".gz"]].find(([e, suffix]) =>
      new RegExp(`\\b${e}\\b`).test(accepted) && fs.existsSync(file + suffix));
    res.writeHead(200, { "Content-Type": type, "Cache-Control": "no-cache", "Vary": "Accept-Encoding",
                         ...(encoding ? { "Content-Encoding": encoding[0] } : {}) });
    fs.createReadStream(encoding ? file + encoding[1] : file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// ---- Pictures.
const decode = (buffer) => PNG.sync.read(buffer);

function differingIn(a, b, x, y, w, h) {
  let n = 0;
  for (let j = y; j < y + h; j++)
    for (let i = x; i < x + w; i++) {
      const k = (j * a.width + i) * 4;
      if (a.data[k] !== b.data[k] || a.data[k + 1] !== b.data[k + 1] || a.data[k + 2] !== b.data[k + 2]) n++;
    }
  return n;
}
const differingPixels = (a, b) => a.width !== b.width || a.height !== b.height ? -1 : differingIn(a, b, 0, 0, a.width, a.height);

// Where two pictures of one size differ: the count, the box around the differing pixels and
// the largest difference of a colour channel.
function difference(a, b) {
  if (a.width !== b.width || a.height !== b.height) return { count: -1, text: `${a.width}×${a.height} against ${b.width}×${b.height}` };
  let count = 0, largest = 0, left = a.width, right = -1, top = a.height, bottom = -1;
  for (let y = 0; y < a.height; y++)
    for (let x = 0; x < a.width; x++) {
      const k = (y * a.width + x) * 4;
      const d = Math.max(Math.abs(a.data[k] - b.data[k]), Math.abs(a.data[k + 1] - b.data[k + 1]), Math.abs(a.data[k + 2] - b.data[k + 2]));
      if (d === 0) continue;
      count++;
      largest = Math.max(largest, d);
      left = Math.min(left, x); right = Math.max(right, x); top = Math.min(top, y); bottom = Math.max(bottom, y);
    }
  return { count, largest, text: count ? `${count} pixels differ, by up to ${largest}, within x ${left}–${right}, y ${top}–${bottom}` : "equal" };
}

// The part of `img` at x, y of the size w × h.
function crop(img, x, y, w, h) {
  const out = new PNG({ width: w, height: h });
  for (let j = 0; j < h; j++) img.data.copy(out.data, j * w * 4, ((y + j) * img.width + x) * 4, ((y + j) * img.width + x + w) * 4);
  return out;
}

// Pixels of a dialog's title bar, in the colour of the page's active dialog.
const titleBarPixels = (img) => pixelsOf(img, 48, 140, 198);

// Where the window's client area lies on the page: the start picture searched for in a
// screenshot, on its drawn pixels away from the labels over it.
function findWindow(shot, start) {
  const pic = actions.picture;
  const samples = [];
  for (let y = 0; y < start.height; y += 3)
    for (let x = 560; x < 880; x += 3) {
      const i = (y * start.width + x) * 4;
      if (start.data[i] + start.data[i + 1] + start.data[i + 2] < 200) samples.push([x, y, i]);
    }
  for (let oy = 0; oy + start.height <= shot.height; oy++)
    for (let ox = 0; ox + start.width <= shot.width; ox++) {
      let all = true;
      for (const [x, y, i] of samples) {
        const j = ((oy + y) * shot.width + ox + x) * 4;
        if (Math.abs(shot.data[j] - start.data[i]) > 24 || Math.abs(shot.data[j + 1] - start.data[i + 1]) > 24
            || Math.abs(shot.data[j + 2] - start.data[i + 2]) > 24) {
          all = false;
          break;
        }
      }
      if (all) return { x: ox - pic.left, y: oy - pic.top };
    }
  return null;
}

// ---- In the page: what the program hands to the browser as a download (the blob of the
// link it clicks, under the link's name), kept for the test to read; and a file picker that
// the program opens, put into the document where the driver can hand it a file.
const pageHooks = `(() => {
  if (window.lumetraTestHooks) return;
  window.lumetraTestHooks = true;
  window.lumetraDownloads = [];
  const blobs = new Map();
  const create = URL.createObjectURL;
  URL.createObjectURL = function (object) { const u = create.call(URL, object); blobs.set(u, object); return u; };
  const click = HTMLElement.prototype.click;
  HTMLElement.prototype.click = function () {
    if (this instanceof HTMLAnchorElement && this.download && blobs.has(this.href)) {
      const name = this.download;
      blobs.get(this.href).arrayBuffer().then((buffer) => {
        let text = "";
        const bytes = new Uint8Array(buffer);
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        window.lumetraDownloads.push({ name, data: btoa(text) });
      });
      return;
    }
    if (this instanceof HTMLInputElement && this.type === "file") {
      this.id = "lumetra-test-picker";
      this.style.display = "block";
      // The program takes its picker out of the document at once: put back for the driver,
      // until it has its file.
      setTimeout(() => document.body.appendChild(this), 0);
      this.addEventListener("change", () => setTimeout(() => this.remove(), 0), { once: true });
      return;
    }
    return click.call(this);
  };
})()`;

// ---- Keys as the steps name them (X11's names), in each driver's words.
const keyAlias = { Right: "ArrowRight", Left: "ArrowLeft", Up: "ArrowUp", Down: "ArrowDown", Return: "Enter" };
const webdriverKeys = { Enter: "\uE007", Escape: "\uE00C", Tab: "\uE004", Home: "\uE011", End: "\uE010",
  ArrowLeft: "\uE012", ArrowUp: "\uE013", ArrowRight: "\uE014", ArrowDown: "\uE015", Backspace: "\uE003",
  Shift: "\uE008", Control: "\uE009", Alt: "\uE00A", F1: "\uE031", F5: "\uE035", F9: "\uE039", F10: "\uE03A" };

// ---- Chromium over CDP, as drive.mjs drives it, for the screens the other engines must equal.
const chromium = {
  name: "Chromium",
  webglSwitch: true,
  binary: "/usr/bin/chromium",
  version: () => execFileSync("/usr/bin/chromium", ["--version"], { encoding: "utf8" }).trim(),
  async start({ webgl = true } = {}) {
    const browser = await puppeteer.launch({
      browser: "chrome", executablePath: this.binary, headless: true,
      env: { ...process.env, LANGUAGE: "de" },
      args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking", "--lang=de-DE", "--accept-lang=de-DE",
             "--disable-component-update", "--disable-sync", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             ...(webgl ? [] : ["--disable-webgl"])],
    });
    return puppeteerBrowser(browser);
  },
};

// ---- Firefox over WebDriver BiDi.
const firefox = {
  name: "Firefox",
  webglSwitch: true,
  binary: "/usr/bin/firefox-esr",
  version: () => execFileSync("/usr/bin/firefox-esr", ["--version"], { encoding: "utf8" }).trim(),
  async start({ webgl = true } = {}) {
    const browser = await puppeteer.launch({
      browser: "firefox", executablePath: this.binary,
      // Headless Firefox offers no WebGL here: a window on the X display, drawn by Mesa.
      headless: false,
      extraPrefsFirefox: { "intl.accept_languages": "de-DE", "intl.locale.requested": "de-DE",
                           "webgl.disabled": !webgl, "ui.prefersReducedMotion": 1,
                           // A touch screen's events, as on a tablet.
                           "dom.w3c_touch_events.enabled": 1 },
    });
    return puppeteerBrowser(browser);
  },
};

// A browser started by puppeteer: each page opened at the test's viewport (or `size`), its
// errors kept.
function puppeteerBrowser(browser) {
  return {
    async open(url, size = viewport) {
      const page = await browser.newPage();
      await page.setViewport(size);
      const errors = [];
      page.on("pageerror", (e) => errors.push(String(e.message || e)));
      await page.goto(url);
      return tabOfPuppeteer(page, errors);
    },
    close: () => browser.close(),
  };
}

function tabOfPuppeteer(page, errors) {
  const combo = async (name, action) => {
    const parts = name.split("+");
    const key = keyAlias[parts.at(-1)] || parts.at(-1);
    for (const m of parts.slice(0, -1)) await page.keyboard.down(m);
    await action(key);
    for (const m of parts.slice(0, -1).reverse()) await page.keyboard.up(m);
  };
  return {
    errors,
    shot: async () => decode(Buffer.from(await page.screenshot({ type: "png" }))),
    eval: (source) => page.evaluate(`(${source})()`),
    async click(x, y, button = "left") {
      await page.mouse.move(x, y);
      await page.mouse.down({ button });
      await pause(100); // a hand takes its time between press and release
      await page.mouse.up({ button });
    },
    move: (x, y) => page.mouse.move(x, y),
    // A finger on the screen, held, lifted by the function given back.
    async touch(x, y) {
      await page.touchscreen.touchStart(x, y);
      return () => page.touchscreen.touchEnd();
    },
    press: (name) => combo(name, (key) => page.keyboard.press(key)),
    type: (text) => page.keyboard.type(text, { delay: 60 }),
    reload: () => page.reload(),
    resize: (size) => page.setViewport(size),
    async giveFile(file) {
      const input = await page.waitForSelector("#lumetra-test-picker", { timeout: 20000 });
      await input.uploadFile(file);
    },
    // Firefox's BiDi locates an element by its role and name in Firefox's own tree.
    async byRoleAndName(role, name) {
      const root = await page.$("body");
      try {
        for await (const found of root.queryAXTree(name, role))
          return { label: await found.evaluate((e) => e.getAttribute("aria-label") || e.textContent) };
      } catch (e) {
        return { error: String(e.message || e) };
      }
      return null;
    },
    close: () => page.close(),
  };
}

// ---- WebKitGTK over classic WebDriver.
const miniBrowser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const webkit = {
  name: "WebKitGTK",
  webglSwitch: true,
  binary: "/usr/bin/WebKitWebDriver",
  version: () => {
    const so = fs.readdirSync("/usr/lib/x86_64-linux-gnu").find((f) => /^libwebkit2gtk-4\.1\.so\.\d+\.\d+/.test(f));
    return `WebKitGTK ${execFileSync("dpkg-query", ["-W", "-f=${Version}", "libwebkit2gtk-4.1-0"], { encoding: "utf8" })}${so ? "" : ""}`;
  },
  async start({ webgl = true } = {}) {
    const port = await new Promise((resolve) => {
      const s = net.createServer().listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => resolve(p)); });
    });
    // German, as a German school's machine: WebKitGTK takes the page's language from the
    // environment's locale, made here where the system has none (the package locales).
    const locales = path.join(outDir, "locales");
    if (!fs.existsSync(path.join(locales, "de_DE.UTF-8")) && !execFileSync("locale", ["-a"], { encoding: "utf8" }).includes("de_DE.utf8")) {
      fs.mkdirSync(locales, { recursive: true });
      execFileSync("localedef", ["-i", "de_DE", "-f", "UTF-8", path.join(locales, "de_DE.UTF-8")]);
    }
    const driver = spawn(this.binary, [`--port=${port}`], { env: { ...process.env, LOCPATH: locales, LC_ALL: "de_DE.UTF-8",
                                                                   LANGUAGE: "de_DE" },
                                                            stdio: ["ignore", "ignore", "pipe"] });
    let driverLog = "";
    driver.stderr.on("data", (d) => { driverLog += d; });
    const base = `http://127.0.0.1:${port}`;
    const call = async (method, where, body) => {
      const response = await fetch(base + where, { method, headers: { "Content-Type": "application/json" },
                                                   body: body === undefined ? undefined : JSON.stringify(body) });
      const answer = await response.json();
      if (answer.value && answer.value.error) throw new Error(`WebDriver ${where}: ${answer.value.error}: ${answer.value.message}`);
      return answer.value;
    };
    for (let i = 0; ; i++) {
      try { await call("GET", "/status"); break; } catch (e) {
        if (i > 200) throw new Error(`WebKitWebDriver does not answer: ${driverLog}`);
        await pause(50);
      }
    }
    const args = ["--automation"];
    if (!webgl) args.push("--enable-webgl=false");
    const session = await call("POST", "/session", { capabilities: { alwaysMatch: {
      "webkitgtk:browserOptions": { binary: miniBrowser, args } } } });
    const s = `/session/${session.sessionId}`;
    return {
      async open(url, size = viewport) {
        const tab = tabOfWebDriver(call, s);
        await tab.resize(size);
        await call("POST", `${s}/url`, { url });
        return tab;
      },
      close: async () => {
        await call("DELETE", s).catch(() => {});
        driver.kill();
      },
    };
  },
};

function tabOfWebDriver(call, s) {
  const keyOf = (k) => webdriverKeys[keyAlias[k] || k] || k;
  const keys = (list) => call("POST", `${s}/actions`, { actions: [{ type: "key", id: "keyboard", actions: list }] });
  const run = (script, args = []) => call("POST", `${s}/execute/sync`, { script, args });
  return {
    errors: [],
    shot: async () => decode(Buffer.from(await call("GET", `${s}/screenshot`), "base64")),
    eval: (source) => run(`return (${source})()`),
    run,
    async click(x, y, button = "left") {
      const b = { left: 0, middle: 1, right: 2 }[button];
      await call("POST", `${s}/actions`, { actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions: [
        { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport", duration: 0 },
        { type: "pointerDown", button: b }, { type: "pause", duration: 100 }, { type: "pointerUp", button: b }] }] });
    },
    async touch(x, y) {
      const finger = (actions) => call("POST", `${s}/actions`, { actions: [{ type: "pointer", id: "finger",
                                                                   parameters: { pointerType: "touch" }, actions }] });
      await finger([{ type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport", duration: 0 },
                    { type: "pointerDown", button: 0 }]);
      return () => finger([{ type: "pointerUp", button: 0 }]);
    },
    move: (x, y) => call("POST", `${s}/actions`, { actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" },
      actions: [{ type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport", duration: 0 }] }] }),
    async press(name) {
      const parts = name.split("+").map(keyOf);
      await keys([...parts.map((value) => ({ type: "keyDown", value })),
                  ...parts.reverse().map((value) => ({ type: "keyUp", value }))]);
    },
    async type(text) {
      for (const c of text) {
        // A capital letter with Shift held, as a hand types it (the driver sends none of its own).
        const shifted = c !== c.toLowerCase();
        await keys([...(shifted ? [{ type: "keyDown", value: webdriverKeys.Shift }] : []),
                    { type: "keyDown", value: c }, { type: "keyUp", value: c },
                    ...(shifted ? [{ type: "keyUp", value: webdriverKeys.Shift }] : [])]);
        await pause(60);
      }
    },
    reload: () => call("POST", `${s}/refresh`, {}),
    // The window's inner size set to `size`: its outer size grown by what its frame takes.
    async resize(size) {
      await call("POST", `${s}/window/rect`, { width: size.width, height: size.height });
      const inner = await run("return [innerWidth, innerHeight]");
      await call("POST", `${s}/window/rect`, { width: 2 * size.width - inner[0], height: 2 * size.height - inner[1] });
    },
    async giveFile(file) {
      let element = null;
      for (let i = 0; i < 200 && !element; i++) {
        element = await call("POST", `${s}/element`, { using: "css selector", value: "#lumetra-test-picker" }).catch(() => null);
        if (!element) await pause(100);
      }
      if (!element) throw new Error("no file picker");
      await call("POST", `${s}/element/${Object.values(element)[0]}/value`, { text: file });
    },
    // WebKit's own tree: the computed role and label of the element found by its name.
    async byRoleAndName(role, name) {
      const elements = await call("POST", `${s}/elements`, { using: "css selector", value: "#lumetra-mirror [aria-label]" });
      for (const e of elements) {
        const id = Object.values(e)[0];
        const label = await call("GET", `${s}/element/${id}/computedlabel`);
        if (label !== name) continue;
        return { label, role: await call("GET", `${s}/element/${id}/computedrole`) };
      }
      return null;
    },
    close: async () => {},
  };
}

// ---- What a user does and sees, the same in every engine.

// Waits until the screen stops changing and gives it.
async function settled(tab, limitMs = 10000) {
  let shot = await tab.shot();
  for (const until = Date.now() + limitMs; Date.now() < until;) {
    await pause(150);
    const now = await tab.shot();
    if (differingPixels(shot, now) === 0) return now;
    shot = now;
  }
  return shot;
}

// Waits, with a generous limit, until `probe` on a screenshot gives something, and gives it.
async function shows(tab, probe, limitMs = 20000) {
  for (const until = Date.now() + limitMs; ;) {
    const shot = await tab.shot();
    const found = probe(shot);
    if (found || Date.now() > until) return found;
    await pause(150);
  }
}

// The page's start: the program running, the start message over the window, the screen settled.
async function started(tab) {
  for (const until = Date.now() + 180000; ;) {
    const state = await tab.eval(`() => document.querySelector("#lumetra-loading.failed")
      ? "failed: " + document.getElementById("lumetra-status").textContent + " " + document.getElementById("lumetra-error").textContent
      : document.body.dataset.lumetra || ""`);
    if (state === "running") break;
    if (state.startsWith("failed") || Date.now() > until) throw new Error(`the page did not start: ${state}`);
    await pause(200);
  }
  const message = await shows(tab, (shot) => titleBarPixels(shot) > 2000, 120000);
  if (!message) throw new Error("no start message");
  await tab.eval(`() => { ${pageHooks}; return true; }`);
  return settled(tab);
}

// Closes the messages shown (the start message, a case's) with Enter, one after the other,
// and gives the settled screen.
async function closeMessages(tab, screen) {
  for (let i = 0; i < 4 && titleBarPixels(screen) > 2000; i++) screen = await enter(tab, screen);
  return screen;
}

// Closes a message with Enter and waits until the screen has changed and settled.
async function enter(tab, before) {
  await tab.press("Enter");
  await shows(tab, (shot) => differingPixels(shot, before) > 1000);
  return settled(tab);
}

// What the program handed over as a download since `count` downloads: its name and bytes.
async function nextDownload(tab, count, limitMs = 30000) {
  for (const until = Date.now() + limitMs; Date.now() < until;) {
    const got = await tab.eval(`() => window.lumetraDownloads.length > ${count} ? window.lumetraDownloads[${count}] : null`);
    if (got) return { name: got.name, data: Buffer.from(got.data, "base64") };
    await pause(100);
  }
  throw new Error("no download came");
}
const downloads = (tab) => tab.eval("() => window.lumetraDownloads.length");

async function saved(tab, keys = "Control+s") {
  const count = await downloads(tab);
  await tab.press(keys);
  return nextDownload(tab, count);
}

// The steps of actions.json by mouse and keyboard; every shot's picture, saved through
// "Bild speichern", equals the Linux picture, and the screen shows it as saved.
// Chromium's screens at the shots, of the window's client area, for the other engines.
const window_ = { width: 1608, height: 850 };
const chromiumScreens = {};
async function steps(engine, tab, at) {
  const pic = actions.picture;
  for (const step of actions.steps) {
    if (step.click) {
      await tab.click(at.x + step.click[0], at.y + step.click[1]);
      await pause(150);
    } else if (step.keys) {
      for (const key of step.keys) { await tab.press(key); await pause(60); }
    } else if (step.type) {
      await tab.type(step.type);
    } else if (step.shot) {
      // The mouse rests beside the window's controls, so that no control is lit by it, and a
      // passing note shown has gone: the screens of every engine are taken alike.
      await tab.move(at.x + 800, at.y + 830);
      for (const until = Date.now() + 20000; pixelsOf(await tab.shot(), 255, 255, 225) > 0 && Date.now() < until;) await pause(250);
      const screen = await settled(tab);
      const file = await saved(tab);
      fs.writeFileSync(path.join(outDir, `${engine.name}-${step.shot}.png`), file.data);
      const picture = decode(file.data);
      const reference = decode(fs.readFileSync(path.join(referenceDir, step.shot + ".png")));
      check(difference(picture, reference).count === 0, `${engine.name}: picture "${step.shot}" equals the Linux picture`,
            `${difference(picture, reference).text}; saved as ${file.name}`);
      let client = crop(screen, at.x, at.y, window_.width, window_.height);
      const chromiumScreen = engine !== chromium && step.shot !== "start" && chromiumScreens[step.shot];
      // A box that keeps the focus blinks its caret: the screen as it shows in the caret's
      // phase of Chromium's screen, within two of its blinks.
      if (chromiumScreen) {
        const same = await shows(tab, (shot) => {
          const c = crop(shot, at.x, at.y, window_.width, window_.height);
          return differingPixels(c, chromiumScreen) === 0 && c;
        }, 2500);
        if (same) client = same;
      }
      fs.writeFileSync(path.join(outDir, `${engine.name}-${step.shot}-screen.png`), PNG.sync.write(client));
      if (engine === chromium) chromiumScreens[step.shot] = client;
      else if (chromiumScreens[step.shot]) {
        const d = difference(client, chromiumScreens[step.shot]);
        if (step.shot === "start") await startScreen(engine, tab, at, client, chromiumScreens.start);
        else check(d.count === 0, `${engine.name}: the window at "${step.shot}" shows as in Chromium, pixel for pixel`, d.text);
      }
    }
  }
}

// The window at the start against Chromium's. WebKitGTK gives the page's canvas the keyboard
// before the start message comes, so the window is first painted active, its first control, the
// myopia slider, with the focus: its ticks in the focus colour (the highlight, darker). The
// message then takes the focus, and the program's focus comes back to "ohne Strahlen", but the
// slider is not painted again: its ticks keep that colour until the window is next painted
// whole (a fault of the page, docs/platforms.md). Chromium and Firefox give the canvas the
// keyboard only with the message, and the ticks are grey. So the start screen equals
// Chromium's but for those ticks, in either colour, within the slider's row; and painted whole
// (the browser window narrowed and widened again), pixel for pixel.
const sliderTicks = { x: 60, y: 285, width: 480, height: 20 };
const tickColours = ["171,171,171", "34,100,141"]; // the window's grey and the highlight, each darker by 140 %
async function startScreen(engine, tab, at, client, reference) {
  let ticks = 0, elsewhere = 0;
  for (let y = 0; y < client.height; y++)
    for (let x = 0; x < client.width; x++) {
      const k = (y * client.width + x) * 4;
      const a = client.data.slice(k, k + 3).join(","), b = reference.data.slice(k, k + 3).join(",");
      if (a === b) continue;
      const inRow = x >= sliderTicks.x && x < sliderTicks.x + sliderTicks.width && y >= sliderTicks.y && y < sliderTicks.y + sliderTicks.height;
      if (inRow && tickColours.includes(a) && tickColours.includes(b)) ticks++;
      else elsewhere++;
    }
  check(elsewhere === 0, `${engine.name}: the window at "start" shows as in Chromium, pixel for pixel but for the myopia slider's ticks, grey or in the focus colour`,
        `${difference(client, reference).text}; ${ticks} of them the slider's ticks`);
  const before = await tab.shot();
  await tab.resize({ width: viewport.width - 100, height: viewport.height });
  await shows(tab, (shot) => differingPixels(before, shot) > 10000);
  await tab.resize(viewport);
  const whole = await shows(tab, (shot) => difference(crop(shot, at.x, at.y, window_.width, window_.height), reference).count === 0 && shot);
  const d = difference(crop(whole || await settled(tab), at.x, at.y, window_.width, window_.height), reference);
  check(d.count === 0, `${engine.name}: painted whole (the browser window narrowed and widened again), the window at "start" shows as in Chromium, pixel for pixel`,
        `${d.text}${ticks ? `; before, ${ticks} of the slider's tick pixels differed` : ""}`);
}

// The picture's menu: by a right click and by Shift+F10, each closed with Escape without a trace.
async function menus(engine, tab, at) {
  const before = await settled(tab);
  for (const [how, open] of [["a right click", () => tab.click(at.x + 1400, at.y + 360, "right")],
                             ["Shift+F10", () => tab.press("Shift+F10")]]) {
    await open();
    const menu = await shows(tab, (shot) => differingPixels(before, shot) > 2000 && shot);
    if (menu) fs.writeFileSync(path.join(outDir, `${engine.name}-menu-${how.replace(/\W+/g, "-")}.png`), PNG.sync.write(menu));
    check(Boolean(menu), `${engine.name}: ${how} on the picture opens its menu`);
    await tab.press("Escape");
    const gone = await shows(tab, (shot) => differingPixels(before, shot) === 0);
    check(gone, `${engine.name}: Escape closes the menu opened by ${how} without a trace`);
  }
}

// A long press on the picture, as on a tablet: a finger held opens the picture's menu with its
// corner at the finger; lifted, the menu stays open with nothing chosen; Escape closes it.
async function longPress(engine, tab, at) {
  const touches = await countTouches(tab);
  const before = await settled(tab);
  const x = at.x + 706, y = at.y + 230;
  let lift;
  try {
    lift = await tab.touch(x, y);
  } catch (e) {
    skipped++;
    console.log(`SKIPPED: ${engine.name}: a long press: its driver gives no touch (${String(e.message || e).slice(0, 160)})`);
    return;
  }
  if (await touches() === 0) {
    await lift();
    skipped++;
    console.log(`SKIPPED: ${engine.name}: a long press: the driver's finger reached the page as no touch event`);
    await settled(tab);
    return;
  }
  const held = await shows(tab, (shot) => differingIn(before, shot, x, y, 400, 400) > 20000 && shot, 10000);
  await lift();
  if (held) fs.writeFileSync(path.join(outDir, `${engine.name}-long-press-menu.png`), PNG.sync.write(held));
  check(held && differingIn(before, held, x - 60, y + 40, 50, 300) === 0 && differingIn(before, held, x, y - 60, 400, 50) === 0,
        `${engine.name}: a long press on the picture opens its menu with its corner at the finger`);
  const lifted = await settled(tab);
  check(held && differingPixels(held, lifted) === 0, `${engine.name}: lifting the finger leaves the menu open, nothing chosen`);
  await tab.press("Escape");
  check(await shows(tab, (shot) => differingPixels(before, shot) === 0), `${engine.name}: Escape closes the menu of the long press`);
}

// Task set 4711 opened by a link: its first task (S' = +0,98 dpt) answered wrong, in red, then
// right, in green; "Arbeitsblatt drucken …" downloads the worksheet; the page loaded again
// keeps the last answer, shown in green before a key. Then by touch, as on a tablet: a tap
// into the answer box gives the page's focus to an element that takes typing, for which a
// tablet shows its on-screen keyboard; that keyboard's keys, a decimal comma among them,
// and a tap on "Prüfen" check the answer there.
const green = [0, 100, 0], red = [176, 0, 0];
async function exercises(engine, tab, at) {
  await tab.press("F9"); // to the exercises window, at its answer box
  await settled(tab);
  const answer = async (text, colour) => {
    await tab.press("Control+a");
    await tab.type(text);
    await tab.press("Enter");
    return shows(tab, (shot) => pixelsOf(shot, ...colour) > 20 && shot);
  };
  const wrong = await answer("1,98", red);
  check(wrong && pixelsOf(wrong, ...green) === 0, `${engine.name}: a wrong answer says so in red`);
  if (wrong) fs.writeFileSync(path.join(outDir, `${engine.name}-exercise-wrong-with-hint.png`), PNG.sync.write(wrong));
  const right = await answer("0,98", green);
  check(right && pixelsOf(right, ...red) === 0, `${engine.name}: the right answer, typed with a decimal comma, says so in green`);
  if (right) fs.writeFileSync(path.join(outDir, `${engine.name}-exercise-right.png`), PNG.sync.write(right));
  await worksheet(engine, tab);
  await tab.reload();
  await closeMessages(tab, await started(tab));
  await tab.press("F9");
  const kept = await shows(tab, (shot) => pixelsOf(shot, ...green) > 20 && shot);
  check(kept && pixelsOf(kept, ...red) === 0,
        `${engine.name}: the set's progress is kept across a reload: the first task shows its last answer, right, in green`);
  if (!at) return; // Chromium's touch screen is drive.mjs's

  const touches = await countTouches(tab);
  const focused = () => tab.eval(`() => { const e = document.activeElement;
    return e ? { tag: e.tagName, editable: e.isContentEditable || /^(INPUT|TEXTAREA)$/.test(e.tagName), label: e.getAttribute("aria-label") } : null; }`);
  const byTouch = async (text, colour) => {
    const before = await focused();
    await tap(tab, at.x + exercisesBeside.answer[0], at.y + exercisesBeside.answer[1]);
    const focus = await focused();
    // The keyboard's ⌫ empties the box (the tap leaves the cursor at the end of its text).
    for (let i = 0; i < 6; i++) await tab.press("Backspace");
    await tab.type(text);
    await tap(tab, at.x + exercisesBeside.check[0], at.y + exercisesBeside.check[1]);
    const shot = await shows(tab, (s) => pixelsOf(s, ...colour) > 20 && pixelsOf(s, ...(colour === red ? green : red)) === 0 && s);
    return { before, focus, shot };
  };
  const wrongByTouch = await byTouch("1,98", red);
  const rightByTouch = await byTouch("0,98", green);
  if (rightByTouch.shot) fs.writeFileSync(path.join(outDir, `${engine.name}-exercise-by-touch.png`), PNG.sync.write(rightByTouch.shot));
  const how = (await touches()) > 0 ? "touch events" : "the driver's finger, which reaches this engine's page as a mouse";
  // F9 left the focus in the box before the first tap; the tap on Prüfen took it to the button
  // before the second.
  const { before, focus } = rightByTouch;
  check(before && !before.editable && focus && focus.editable && focus.label === "S' in dpt",
        `${engine.name}: a tap into the answer box takes the page's focus there, to an element that takes typing, as a tablet's on-screen keyboard needs`,
        `${JSON.stringify(before)} → ${JSON.stringify(focus)}; by ${how}`);
  check(Boolean(wrongByTouch.shot) && Boolean(rightByTouch.shot),
        `${engine.name}: answers typed after a tap into the box, with a decimal comma, and checked by a tap on Prüfen: "1,98" in red, "0,98" in green`,
        `by ${how}`);
}

// "Arbeitsblatt drucken …" (Alt+D) in the exercises window: its menu of the set's documents
// opens with the first entry (the worksheet) lit; Enter downloads it as a PDF named after the
// set. The program writes the PDF itself, so that its pages draw in every engine what they draw
// in Chromium: each page's content stream the same, byte for byte. (Not the whole file: besides
// the time it was made, Qt's PDF writer puts the fonts in an order that changes from run to run.)
let chromiumWorksheet = null;
async function worksheet(engine, tab) {
  const count = await downloads(tab);
  const before = await settled(tab);
  await tab.press("Alt+d");
  // The menu open, its first entry lit (in the colour of an active title bar).
  const menu = await shows(tab, (shot) => titleBarPixels(shot) - titleBarPixels(before) > 2000 && shot);
  if (menu) fs.writeFileSync(path.join(outDir, `${engine.name}-worksheet-menu.png`), PNG.sync.write(menu));
  await tab.press("Enter");
  let sheet = null;
  try { sheet = await nextDownload(tab, count, 60000); } catch { /* checked below */ }
  const text = sheet ? sheet.data.toString("latin1") : "";
  check(menu && sheet && sheet.name === "Arbeitsblatt-4711.pdf" && text.startsWith("%PDF-") && /%%EOF\s*$/.test(text)
        && pdfPages(sheet.data) >= 1 && sheet.data.length > 20000,
        `${engine.name}: Arbeitsblatt drucken downloads the worksheet as a PDF named after the set`,
        sheet ? `${sheet.name}, ${sheet.data.length} bytes, ${pdfPages(sheet.data)} page(s)` : menu ? "no download" : "no menu");
  if (!sheet) return;
  fs.writeFileSync(path.join(outDir, `${engine.name}-${sheet.name}`), sheet.data);
  const drawings = [...text.matchAll(/\/Contents (\d+) 0 R/g)]
    .map(([, n]) => (new RegExp(`\\n${n} 0 obj\\n([\\s\\S]*?)endobj`).exec(text) || [])[1] || "");
  if (engine === chromium) chromiumWorksheet = drawings;
  else if (chromiumWorksheet)
    check(drawings.length === pdfPages(sheet.data) && drawings.every((d) => d.length > 100)
          && JSON.stringify(drawings) === JSON.stringify(chromiumWorksheet),
          `${engine.name}: the worksheet's pages draw what they draw in Chromium's, byte for byte`,
          `pages of ${drawings.map((d) => d.length).join(", ")} bytes against ${chromiumWorksheet.map((d) => d.length).join(", ")}`);
}

// A tap of the driver's finger (WebKitGTK's reaches the page as a mouse).
async function tap(tab, x, y) {
  await (await tab.touch(x, y))();
  await settled(tab);
}

// Counts the touch events that reach the page from now on: gives the counter.
async function countTouches(tab) {
  await tab.eval(`() => { window.lumetraTouches = 0;
    document.addEventListener("touchstart", () => window.lumetraTouches++, { capture: true }); return true; }`);
  return () => tab.eval("() => window.lumetraTouches");
}

// Links: the page opened at a link shows the linked situation, the picture that the Linux
// program shows after the clicks that give it (tests/steps/links.json): a display mode and a
// page of the range display.
const linksTried = ["far-point-rays", "link-ranges-trifocal"];
async function links(engine, browser, url) {
  for (const [shot, situation] of linkedSituations.filter(([name]) => linksTried.includes(name))) {
    const tab = await browser.open(linkTo(url, { title: "Fall " + shot, ...situation }));
    await closeMessages(tab, await started(tab));
    const file = await saved(tab);
    const d = difference(decode(file.data), decode(fs.readFileSync(path.join(referenceDir, shot + ".png"))));
    check(d.count === 0, `${engine.name}: a link to ${JSON.stringify(situation)} opens its situation, the Linux picture "${shot}"`, d.text);
    await tab.close();
  }
}

// In a learning platform: the page in a frame of a platform's page whose SCORM 1.2 API is
// scorm-again's runtime, launched as the manifest of a package of task set 4711 (lens powers,
// passed with 5 of 10) says. A right answer, the next task, a wrong one: each reported at
// once with its score, status, time and state, and committed; the page closed ends the
// sitting, to be resumed.
async function platform(engine, browser, url) {
  if (!packageDir) {
    const zip = path.join(outDir, "set-4711-scorm12.zip");
    execFileSync("bash", [path.join(here, "..", "..", "tools", "scorm-package.sh"), pageDir, zip, "4711", "lensPower", "5"]);
    packageDir = path.join(outDir, "package");
    execFileSync("unzip", ["-q", "-o", zip, "-d", packageDir]);
  }
  const manifest = fs.readFileSync(path.join(packageDir, "imsmanifest.xml"), "utf8");
  const href = (/<resource [^>]*adlcp:scormtype="sco"[^>]*href="([^"]+)"/.exec(manifest) || [])[1];
  const parameters = (/<item [^>]*parameters="([^"]+)"/.exec(manifest) || [])[1] || "";
  const launch = `package/${href}${parameters}`;
  const tab = await browser.open(`${new URL(url).origin}/platform.html?api=scorm12&launch=${encodeURIComponent(launch)}`);
  const inFrame = (source) => tab.eval(`() => { const f = document.getElementById("lumetra");
    const w = f && f.contentWindow, d = f && f.contentDocument; return d && d.body ? (${source})(w, d) : null; }`);
  for (const until = Date.now() + 180000; ;) {
    const state = await inFrame("(w, d) => d.body.dataset.lumetra || ''");
    if (state === "running") break;
    if (Date.now() > until) throw new Error(`the page did not start in the platform's frame: ${state}`);
    await pause(200);
  }
  const message = await shows(tab, (shot) => titleBarPixels(shot) > 1000 && shot, 120000);
  const box = await tab.eval(`() => { const r = document.getElementById("lumetra").getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; }`);
  await tab.click(box[0] + 5, box[1] + box[3] - 5); // into the frame, below the window
  await closeMessages(tab, message || await settled(tab)); // the start message, the case's message
  await tab.press("F9"); // the exercises, at the answer box
  await settled(tab);
  const recorded = () => tab.eval("() => window.recorded");
  // Until the page has sent what it reports (after the window has drawn its feedback).
  const reported = async (n) => {
    for (const until = Date.now() + 60000; Date.now() < until; await pause(200)) {
      const sending = await inFrame("(w) => Boolean(w.lumetraPlatform && w.lumetraPlatform.sending && w.lumetraPlatform.sending())");
      if (!sending && commits(await recorded()).length >= n) return;
    }
  };
  const type = async (text, n) => {
    await tab.press("Control+a");
    await tab.type(text);
    await tab.press("Enter");
    await reported(n);
  };
  await type("0,98", 1);
  // In the frame the window is scaled down: its colours are found with some tolerance.
  const answered = await shows(tab, (shot) => pixelsNear(shot, green, 40) > 20 && shot);
  if (answered) fs.writeFileSync(path.join(outDir, `${engine.name}-platform.png`), PNG.sync.write(answered));
  const before = await settled(tab);
  await tab.press("Alt+w"); // Weiter
  await shows(tab, (shot) => differingPixels(before, shot) > 200);
  await settled(tab);
  await type("9,99", 2);
  const sitting = await recorded();
  const sent = commits(sitting);
  const timespan = /^\d{2,4}:\d\d:\d\d(\.\d{1,2})?$/;
  check(Boolean(answered) && sitting[0] && sitting[0][0] === "LMSInitialize" && sent.length === 2
        && JSON.stringify(sent.map((c) => c["cmi.core.score.raw"])) === JSON.stringify(["1", "1"])
        && sent.every((c) => c["cmi.core.score.min"] === "0" && c["cmi.core.score.max"] === "10"
                             && c["cmi.core.lesson_status"] === "incomplete" && timespan.test(c["cmi.core.session_time"])
                             && c["cmi.suspend_data"] && c["cmi.core.exit"] === "suspend")
        && !sitting.some(([call]) => call === "LMSFinish"),
        `${engine.name}: in a learning platform a right answer (Richtig. in green) and a wrong one each report the score, status, time and state at once, then commit`,
        JSON.stringify(sent).slice(0, 400));
  await tab.eval(`() => { document.getElementById("lumetra").src = "about:blank"; return true; }`);
  let closed = sitting;
  for (const until = Date.now() + 20000; !closed.some(([call]) => call === "LMSFinish") && Date.now() < until;) {
    await pause(200);
    closed = await recorded();
  }
  const last = closed.slice(sitting.length);
  check(last.length >= 2 && last[last.length - 1][0] === "LMSFinish"
        && last.some(([call, element, value]) => call === "LMSSetValue" && element === "cmi.core.exit" && value === "suspend"),
        `${engine.name}: the page closed ends the sitting in the platform, to be resumed`, JSON.stringify(last));
  check(tab.errors.length === 0, `${engine.name}: no uncaught error in a learning platform`, tab.errors.join(" | "));
  await tab.close();
}

// On a tablet, across (1024 × 768) and turned upright (768 × 1024): the page starts with the
// whole window fitted into it; the steps of actions.json up to the far-point rays, their clicks
// as taps, give the Linux pictures; turned, the window fits again and keeps its picture.
async function tablet(engine, browser, url) {
  const across = { width: 1024, height: 768 }, upright = { width: 768, height: 1024 };
  const tab = await browser.open(url, across);
  const screen = await closeMessages(tab, await started(tab));
  const touches = await countTouches(tab);
  const canvas = await tab.eval(`() => { const r = document.getElementById("qtcanvas").getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: innerWidth, height: innerHeight }; }`);
  const f = fitted(screen, across.width, across.height);
  check(f.ok && canvas.left >= 0 && canvas.top >= 0 && canvas.right <= canvas.width && canvas.bottom <= canvas.height,
        `${engine.name}: a tablet across: the page starts, ${f.what}, the canvas inside the page`, `${f.text}; canvas ${JSON.stringify(canvas)}`);
  const scale = fitOf(across.width, across.height);
  const wrong = [];
  for (const step of actions.steps.slice(0, actions.steps.findIndex((s) => s.shot === "far-point-rays") + 1)) {
    if (step.click) await tap(tab, step.click[0] * scale, step.click[1] * scale);
    else if (step.keys) for (const key of step.keys) { await tab.press(key); await pause(60); }
    else if (step.shot) {
      fs.writeFileSync(path.join(outDir, `${engine.name}-tablet-${step.shot}.png`), PNG.sync.write(await settled(tab)));
      const d = difference(decode((await saved(tab)).data), decode(fs.readFileSync(path.join(referenceDir, step.shot + ".png"))));
      if (d.count) wrong.push(`${step.shot}: ${d.text}`);
    }
  }
  const how = (await touches()) > 0 ? "touch events" : "the driver's finger, which reaches this engine's page as a mouse";
  check(wrong.length === 0, `${engine.name}: on the tablet, taps on the fitted window give the Linux pictures up to the far-point rays`,
        `${wrong.join("; ") || "equal"}; by ${how}`);
  await tab.resize(upright);
  const turned = await shows(tab, (shot) => fitted(shot, upright.width, upright.height).ok && shot);
  fs.writeFileSync(path.join(outDir, `${engine.name}-tablet-upright.png`), PNG.sync.write(turned || await tab.shot()));
  const g = fitted(turned || await tab.shot(), upright.width, upright.height);
  const kept = difference(decode((await saved(tab)).data), decode(fs.readFileSync(path.join(referenceDir, "far-point-rays.png"))));
  check(g.ok && kept.count === 0, `${engine.name}: the tablet turned upright: ${g.what}, its picture kept`, `${g.text}; ${kept.text}`);
  check(tab.errors.length === 0, `${engine.name}: no uncaught error on the tablet`, tab.errors.join(" | "));
  await tab.close();
}

// "Fall speichern" downloads the case under its title; "Fall öffnen" in the picture's menu
// takes it back from the browser's file picker.
async function cases(engine, tab) {
  await tab.press("Control+Shift+S");
  await settled(tab);
  await tab.press("Control+a");
  await tab.type("Kurs 7");
  const count = await downloads(tab);
  await tab.press("Enter");
  const file = await nextDownload(tab, count);
  let kept = null;
  try { kept = JSON.parse(file.data.toString("utf8")); } catch { /* checked below */ }
  check(file.name === "Kurs-7.lumetra" && kept && kept.title === "Kurs 7" && kept.displayMode === "ranges",
        `${engine.name}: Fall speichern downloads the case under its title`, `${file.name}: ${file.data.toString("utf8").slice(0, 100)}`);
  // Another situation first, then the case opened from its file: its picture comes back.
  const withCase = await saved(tab);
  await tab.press("F5");
  await settled(tab);
  const path_ = path.join(outDir, `${engine.name}-Kurs-7.lumetra`);
  fs.writeFileSync(path_, file.data);
  const before = await settled(tab);
  await tab.press("Shift+F10");
  await shows(tab, (shot) => differingPixels(before, shot) > 2000);
  // "Bild kopieren" lit; eight down to "Fall öffnen".
  for (let i = 0; i < 8; i++) { await tab.press("ArrowDown"); await pause(40); }
  await settled(tab);
  await tab.press("Enter");
  await tab.giveFile(path_);
  const message = await shows(tab, (shot) => titleBarPixels(shot) > 2000 && shot);
  if (message) await enter(tab, message); // the case's title
  const reopened = await saved(tab);
  check(difference(decode(reopened.data), decode(withCase.data)).count === 0,
        `${engine.name}: Fall öffnen takes the file from the browser's picker and shows its picture again`,
        difference(decode(reopened.data), decode(withCase.data)).text);
}

// The mirrored controls as the engine's own tree reads them; Tab moves the page's focus with
// the program's; axe-core finds nothing against WCAG 2.1 A and AA.
async function accessibility(engine, tab) {
  const rows = accessibleTable.window.slice(0, 12);
  const wrong = [];
  for (const row of rows) {
    const role = accessibleTable.roles[row.role];
    const found = await tab.byRoleAndName(role, row.de);
    if (!found || found.error || (found.role && found.role !== role)) wrong.push(`${role} "${row.de}": ${JSON.stringify(found)}`);
  }
  check(wrong.length === 0, `${engine.name}: the window's controls are found by role and name in the engine's accessibility tree`,
        wrong.length ? wrong.join("; ") : `${rows.length} controls`);
  const focusOn = () => tab.eval(`() => document.activeElement && document.activeElement.getAttribute("aria-label")`);
  const first = await focusOn();
  await tab.press("Tab");
  let next = first;
  for (const until = Date.now() + 10000; next === first && Date.now() < until;) { await pause(100); next = await focusOn(); }
  await tab.press("Tab");
  let third = next;
  for (const until = Date.now() + 10000; third === next && Date.now() < until;) { await pause(100); third = await focusOn(); }
  check(Boolean(next) && Boolean(third) && next !== first && third !== next,
        `${engine.name}: Tab moves the page's focus from control to control with the program's`, `${first} → ${next} → ${third}`);
  await tab.eval(`() => { ${axeSource}; return true; }`);
  await tab.eval(`() => { window.axe.run(document, { runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"] } })
    .then((r) => { window.lumetraAxe = r.violations.map((v) => v.id + ": " + v.nodes.length); }, (e) => { window.lumetraAxe = ["axe: " + e]; });
    return true; }`);
  let violations = null;
  for (const until = Date.now() + 60000; !violations && Date.now() < until;) { await pause(200); violations = await tab.eval("() => window.lumetraAxe || null"); }
  check(violations && violations.length === 0, `${engine.name}: axe-core finds no violation of WCAG 2.1 A or AA in the page`,
        violations ? violations.join("; ") : "axe gave no answer");
}

// The page's memory after the sitting: the program's WebAssembly memory, and where the engine
// measures it, the whole page's.
async function memory(engine, tab) {
  const m = await tab.eval(`() => {
    const module = window.qtLoader && window.qtLoader.module();
    const heap = module && (module.HEAP8 || (module.wasmMemory && module.wasmMemory.buffer));
    return { wasm: heap ? heap.byteLength : 0, js: performance.memory ? performance.memory.usedJSHeapSize : 0 };
  }`);
  const mb = (n) => (n / 1048576).toFixed(0) + " MB";
  console.log(`MEMORY: ${engine.name}: the program's WebAssembly memory after the sitting ${m.wasm ? mb(m.wasm) : "not readable"}`);
  // Within a quarter of the 200 MB that a page of an iPad's Safari is said to be granted
  // before it is ended (docs/platforms.md), the rest left to the page's canvas, WebGL and script.
  check(m.wasm > 0 && m.wasm <= 50 * 1048576, `${engine.name}: the program's memory after the sitting stays within 50 MB`, mb(m.wasm));
}

// Offline after the first load: with the server unreachable, the page starts again from what
// its service worker kept, and draws the window.
async function offline(engine, tab, startReference) {
  const controlled = await tab.eval(`() => Boolean(navigator.serviceWorker && navigator.serviceWorker.controller)`);
  let worker = controlled;
  for (const until = Date.now() + 30000; !worker && Date.now() < until;) {
    await pause(200);
    worker = await tab.eval(`() => Boolean(navigator.serviceWorker && navigator.serviceWorker.controller)`);
  }
  check(worker, `${engine.name}: the page installs its service worker`);
  if (!worker) return;
  serverState.down = true;
  try {
    await tab.reload();
    const screen = await started(tab);
    const window = await enter(tab, screen);
    check(findWindow(window, startReference) !== null, `${engine.name}: without a server the page starts from what it kept, and draws`);
  } finally {
    serverState.down = false;
  }
}

// Drives `what` in a browser that `start` starts, and closes it; what throws fails the engine's
// run there.
async function inBrowser(engine, start, what) {
  const browser = await start();
  try {
    await what(browser);
  } catch (e) {
    check(false, `${engine.name}: the page driven through to its end`, String(e.stack || e));
  } finally {
    await browser.close();
  }
}

// The first sitting: the start, the steps, the menus, a long press, the memory, cases and the
// page offline.
async function sitting(engine, browser, url, began, startReference) {
  const tab = await browser.open(url);
  const withMessage = await started(tab);
  console.log(`${engine.name}: the start message shown ${((Date.now() - began) / 1000).toFixed(1)} s after the browser was started`);
  fs.writeFileSync(path.join(outDir, `${engine.name}-start-message.png`), PNG.sync.write(withMessage));
  const window = await enter(tab, withMessage);
  const at = findWindow(window, startReference);
  if (!check(at !== null, `${engine.name}: the page starts and draws the window with the start picture of the Linux program`,
             at ? `client at ${at.x},${at.y}` : "")) return;
  await steps(engine, tab, at);
  fs.writeFileSync(path.join(outDir, `${engine.name}-trifocal-ranges-objects-screen.png`), PNG.sync.write(await settled(tab)));
  await menus(engine, tab, at);
  // Chromium's touch screen is drive.mjs's.
  if (engine !== chromium) await longPress(engine, tab, at);
  // Chromium's cases, offline page and failures are drive.mjs's: here it gives the screens.
  await memory(engine, tab);
  if (engine !== chromium) {
    await cases(engine, tab);
    await offline(engine, tab, startReference);
  }
  check(tab.errors.length === 0, `${engine.name}: no uncaught error in the page`, tab.errors.join(" | "));
  await tab.close();
}

async function drive(engine, url) {
  console.log(`---- ${engine.version()}`);
  const began = Date.now();
  const startReference = decode(fs.readFileSync(path.join(referenceDir, "start.png")));
  // The first sitting in a browser of its own; the rest in another, as a later visit. (In
  // WebKitGTK, after the sitting's menus, the first click in the next page opened in the same
  // browser came without its release: docs/platforms.md.)
  if (part("sitting")) await inBrowser(engine, () => engine.start(), (browser) => sitting(engine, browser, url, began, startReference));
  await inBrowser(engine, () => engine.start(), async (browser) => {
    if (part("exercises")) {
      const tab = await browser.open(linkTo(url, { taskSet: 4711 }));
      const screen = await closeMessages(tab, await started(tab));
      await exercises(engine, tab, engine === chromium ? null : findWindow(screen, startReference));
      await accessibility(engine, tab);
      await tab.close();
    }
    // Chromium's links, learning platform and tablets are drive.mjs's.
    if (engine !== chromium) {
      if (part("links")) await links(engine, browser, url);
      if (part("platform")) await platform(engine, browser, url);
      if (part("tablet")) await tablet(engine, browser, url);
    }
  });
  // With WebGL switched off the page says that this browser cannot run Lumetra, in its words.
  if (engine === chromium || !part("no-webgl")) return;
  if (!engine.webglSwitch) {
    skipped++;
    console.log(`SKIPPED: ${engine.name}: without WebGL: its browser under automation keeps WebGL on`);
    console.log(`${engine.name}: ${((Date.now() - began) / 1000).toFixed(0)} s`);
    return;
  }
  const without = await engine.start({ webgl: false });
  try {
    const tab = await without.open(url);
    let state = "";
    for (const until = Date.now() + 60000; !state && Date.now() < until;) {
      await pause(200);
      state = await tab.eval(`() => document.querySelector("#lumetra-loading.failed") ? document.getElementById("lumetra-status").textContent
        + " " + document.getElementById("lumetra-error").textContent : document.body.dataset.lumetra || ""`);
    }
    fs.writeFileSync(path.join(outDir, `${engine.name}-no-webgl.png`), PNG.sync.write(await tab.shot()));
    check(state.startsWith("Lumetra ließ sich nicht starten.")
          && state.includes("Dieser Browser kann Lumetra nicht ausführen: Lumetra braucht WebAssembly und WebGL."),
          `${engine.name}: without WebGL the page says that this browser cannot run Lumetra`, state || "nothing said");
  } catch (e) {
    check(false, `${engine.name}: without WebGL the page says that this browser cannot run Lumetra`, String(e.stack || e));
  } finally {
    await without.close();
  }
  console.log(`${engine.name}: ${((Date.now() - began) / 1000).toFixed(0)} s`);
}

async function main() {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/lumetra.html`;
  const chosen = (process.env.LUMETRA_ENGINES || "chromium,firefox,webkit").split(",");
  for (const [key, engine] of [["chromium", chromium], ["firefox", firefox], ["webkit", webkit]]) {
    if (!chosen.includes(key)) continue;
    if (!fs.existsSync(engine.binary)) {
      skipped++;
      console.log(`SKIPPED: ${engine.name}: ${engine.binary} is not installed (bash tools/web.sh --test installs it)`);
      continue;
    }
    await drive(engine, url);
  }
  server.close();
  console.log(`pictures and screenshots in ${outDir}`);
}

main()
  .catch((e) => { failures++; console.log(`FAIL: ${e.stack || e}`); })
  .finally(() => {
    console.log(`${passes} passed, ${failures} failed${skipped ? `, ${skipped} skipped` : ""}`);
    process.exit(failures ? 1 : 0);
  });
