// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: drive.mjs in Chromium and engines.mjs in the other engines.
// The links and their situations, the learning platform's page, and how pictures and the
// fitted window are read from a screenshot.
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));

// A link that opens the page in `situation` (a case, as a case file holds it).
export function linkTo(url, situation) {
  const json = JSON.stringify({ format: "lumetra-case", version: 1, ...situation });
  return `${url}#case=${Buffer.from(json, "utf8").toString("base64url")}`;
}

// The situations of tests/steps/links.json, as links name them, each with the Linux
// program's picture after the clicks that give it: a myopic eye in every display mode and
// on every page of the range display.
export const linkedSituations = (() => {
  const myopia = { refraction: "myopia", farPointSlider: 6 };
  const prescription = { sph_dpt: -1, cyl_dpt: -0.5, axis_deg: 90, add_dpt: 2 };
  const pages = ["uncorrected", "distanceCorrection", "readingGlasses", "bifocal", "trifocal", "progressive", "degressive"];
  const shotOf = (page) => "link-ranges-" + page.replace(/[A-Z]/g, (c) => "-" + c.toLowerCase());
  return [
    ["link-no-rays", { ...myopia, displayMode: "none" }],
    ["link-axis-parallel-rays", { ...myopia, displayMode: "axisParallelRays" }],
    ["far-point-rays", { ...myopia, displayMode: "farPointRays" }],
    ["corrected-eye", { ...myopia, displayMode: "correctedEye" }],
    ["link-ranges", { ...myopia, displayMode: "ranges" }],
    ...pages.map((page) => [shotOf(page), { ...myopia, displayMode: "ranges", ...prescription, rangePage: page }]),
  ];
})();

// A learning platform's page: the SCORM 1.2 runtime of scorm-again as its API (?api=scorm12,
// with ?resume=… as the state kept from an earlier sitting), which takes the launch data and
// mastery score from the package's manifest as a platform does, and lets the mastery score
// decide the status at the end (scorm-again's mastery_override, Moodle's "mastery score
// overrides status"); or an API that refuses every call (?api=refusing), or none; Lumetra
// in a frame (?launch=… its address); every call the page makes is recorded in `recorded`
// and shown beside the frame.
export const scormRuntime = path.join(here, "node_modules", "scorm-again", "dist", "scorm12.min.js");
export const platformPage = `<!doctype html><html><head><meta charset="utf-8"><title>Lernplattform</title>
<script src="scorm12.js"></script>
<script>
  const params = new URLSearchParams(location.search);
  window.recorded = [];
  const note = (...entry) => {
    recorded.push(entry);
    const shown = document.getElementById("recorded");
    if (shown) shown.textContent = recorded.map((e) => e.join(" ")).join("\\n");
  };
  if (params.get("api") === "scorm12") {
    const api = new Scorm12API({ logLevel: 5, autocommit: false, mastery_override: true });
    if (params.get("resume")) { api.cmi.suspend_data = params.get("resume"); api.cmi.core.entry = "resume"; }
    const request = new XMLHttpRequest();
    request.open("GET", "package/imsmanifest.xml", false);
    request.send();
    const manifest = new DOMParser().parseFromString(request.responseText, "application/xml");
    const adlcp = (name) => manifest.getElementsByTagNameNS("http://www.adlnet.org/xsd/adlcp_rootv1p2", name)[0];
    if (adlcp("datafromlms")) api.cmi.launch_data = adlcp("datafromlms").textContent;
    if (adlcp("masteryscore")) api.cmi.student_data.mastery_score = adlcp("masteryscore").textContent;
    api.on("LMSInitialize", () => note("LMSInitialize"));
    api.on("LMSSetValue.cmi.*", (element, value) => note("LMSSetValue", element, value));
    api.on("LMSCommit", () => note("LMSCommit"));
    api.on("LMSFinish", () => note("LMSFinish"));
    // ?slow=MS: each call of a report takes MS ms, the page held in it as a slow platform holds
    // it (the calls are synchronous); the window's canvas as it stands when the first begins
    // is kept in firstSlowCall (its pixels of the colours of "Richtig." and "Nicht richtig.").
    // ?fail=ELEMENT:N,M: the Nth and Mth call setting ELEMENT fail (a platform's hiccup),
    // unrecorded.
    window.slow = Number(params.get("slow") || 0);
    const [failing, failAt] = (params.get("fail") || ":").split(":");
    const failures = new Set(failAt.split(",").filter(Boolean).map(Number));
    let setting = 0;
    const shown = () => {
      const canvas = document.getElementById("lumetra").contentDocument.getElementById("qtcanvas");
      const copy = document.createElement("canvas");
      copy.width = canvas.width;
      copy.height = canvas.height;
      const g = copy.getContext("2d");
      g.drawImage(canvas, 0, 0);
      const data = g.getImageData(0, 0, copy.width, copy.height).data;
      const near = (i, [r, gr, b]) => Math.abs(data[i] - r) <= 40 && Math.abs(data[i + 1] - gr) <= 40 && Math.abs(data[i + 2] - b) <= 40;
      let red = 0, green = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (near(i, [176, 0, 0])) red++;
        if (near(i, [0, 100, 0])) green++;
      }
      return { red, green };
    };
    window.shownOnCanvas = shown;
    for (const call of ["LMSSetValue", "LMSCommit"]) {
      const plain = api[call].bind(api);
      api[call] = (...args) => {
        if (call === "LMSSetValue" && args[0] === failing && failures.has(++setting)) return "false";
        if (window.slow) {
          if (!window.firstSlowCall) window.firstSlowCall = { call, args, ...shown() };
          const until = performance.now() + window.slow;
          while (performance.now() < until) { /* the platform at work */ }
        }
        return plain(...args);
      };
    }
    window.API = api;
  } else if (params.get("api") === "refusing") {
    const refuse = (name) => (...args) => { note(name, ...args); return "false"; };
    window.API = { LMSInitialize: refuse("LMSInitialize"), LMSFinish: refuse("LMSFinish"),
                   LMSGetValue: (...a) => { note("LMSGetValue", ...a); return ""; }, LMSSetValue: refuse("LMSSetValue"),
                   LMSCommit: refuse("LMSCommit"), LMSGetLastError: () => "101", LMSGetErrorString: () => "General Exception",
                   LMSGetDiagnostic: () => "" };
  }
</script></head>
<body style="margin:0;background:#fff;display:flex;font:14px sans-serif">
<iframe id="lumetra" title="Lumetra" width="1024" height="700" style="border:0;margin:8px"></iframe>
<pre id="recorded" style="margin:8px;font:12px monospace;white-space:pre-wrap;width:600px"></pre>
<script>document.getElementById("lumetra").src = params.get("launch");</script>
</body></html>`;

// The pages of a PDF.
export const pdfPages = (data) => (data.toString("latin1").match(/\/Type\s*\/Page[^s]/g) || []).length;

// The exercises window opened by a link at 1700 × 960, below the picture: where its answer box
// and its "Prüfen" lie, from the main window's top left.
export const exercisesBeside = { answer: [376, 683], check: [290, 765] };

// The values set before each commit, one object a commit.
export function commits(recorded) {
  const out = [];
  let values = {};
  for (const [call, element, value] of recorded) {
    if (call === "LMSSetValue") values[element] = value;
    if (call === "LMSCommit") {
      out.push(values);
      values = {};
    }
  }
  return out;
}

// Pixels of exactly the colour r, g, b.
export function pixelsOf(img, r, g, b) {
  let n = 0;
  for (let i = 0; i < img.data.length; i += 4)
    if (img.data[i] === r && img.data[i + 1] === g && img.data[i + 2] === b) n++;
  return n;
}

// Pixels within `tolerance` of the colour `rgb` in every channel.
export function pixelsNear(img, rgb, tolerance) {
  let n = 0;
  for (let i = 0; i < img.data.length; i += 4)
    if (Math.abs(img.data[i] - rgb[0]) <= tolerance && Math.abs(img.data[i + 1] - rgb[1]) <= tolerance
        && Math.abs(img.data[i + 2] - rgb[2]) <= tolerance) n++;
  return n;
}

// ---- The window fitted to the page.
// Fitted, the window lies at the page's top left, spans the page's width and is 850 of the
// program's pixels high, at the factor min(1, width / 1620, height / 890), as at a start.
export const fitOf = (width, height) => Math.min(1, width / 1620, height / 890);

// Where the window lies in a screenshot of the page (or of a frame): its height (the rows
// down to the page's dark ground below it, at the left, the middle and the right edge; a
// window zoomed out is narrower than the page, and its height shows at the left), whether
// it reaches the right edge, and the rightmost pixel of the right ∞ on the axis.
export function windowIn(shot) {
  const at = (x, y) => { const i = (y * shot.width + x) * 4; return [shot.data[i], shot.data[i + 1], shot.data[i + 2]]; };
  const ground = (p) => p[0] === 51 && p[1] === 51 && p[2] === 51;
  const heights = [2, shot.width >> 1, shot.width - 3].map((x) => {
    let y = 0;
    while (y < shot.height && !ground(at(x, y))) y++;
    return y;
  });
  const height = Math.min(...heights);
  let rightInfinity = -1;
  for (let y = 0; y < height; y++)
    for (let x = shot.width - 1; x > rightInfinity; x--) {
      const p = at(x, y);
      if (p[0] < 40 && p[1] < 40 && p[2] < 40) { rightInfinity = x; break; }
    }
  return { height, atLeft: heights[0], level: heights.every((h) => h === height), toTheRight: !ground(at(shot.width - 1, 5)),
           rightInfinity };
}

// Whether the window fills a page (or frame) of width × height as at a start there, and what
// was found.
export function fitted(shot, width, height) {
  const scale = fitOf(width, height);
  const w = windowIn(shot);
  const expected = { height: Math.round(850 * scale), rightInfinity: Math.round(1596 * scale) };
  return { ok: shot.width === width && w.level && w.toTheRight && Math.abs(w.height - expected.height) <= 1
               && Math.abs(w.rightInfinity - expected.rightInfinity) <= 2 && w.rightInfinity < width,
           what: `the whole window shows, fitted to ${width} × ${height} (${Math.round(scale * 100)} %)`,
           text: `window ${shot.width} × ${w.height} (expected ${width} × ${expected.height}${w.level ? "" : ", not level"}), `
                 + `right ∞ to x = ${w.rightInfinity} (expected ${expected.rightInfinity})` };
}
