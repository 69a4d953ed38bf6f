// Not a test: prints the page's figures in headless Chromium on the loopback (the
// closing note of the browser build quotes them).
//   node tests/web/figures.mjs BUILD_DIR
// - the download of a first visit, compressed as the server sends it;
// - times from the page load (the request: the page's time origin), all read on the
//   page's own clock: the game's first frame on the canvas, each scene loaded, and the
//   home screen interactive (the tap on Play that the game answered; a finger taps
//   every 100 ms from the home screen's load on);
// - frame times p50 / p99 over 5 s on the home screen and over 5 s in the spa while a
//   finger rubs the sponge over the face (SwiftShader): the game's own work of each
//   animation frame (its callback's duration) and the animation-frame intervals.
import { buildDirFromArgs, closeAll, dragCanvas, launchBrowser, openPage, startServer, tapCanvas } from "./page.mjs";

const buildDir = buildDirFromArgs();
// The transition from the home screen waits this long before the chooser loads.
const transitionWait = 0.7;

// Installed before the page's own script: keeps the console lines with their times,
// the game's work in each animation frame, the intervals between frames, and the
// times of touches, all while `recording` (the lines always).
function installProbe() {
  const probe = (window.wdProbe = { lines: [], work: [], intervals: [], touches: [], recording: false });
  const log = console.log.bind(console);
  console.log = (...parts) => {
    probe.lines.push([performance.now(), String(parts[0])]);
    log(...parts);
  };
  const frame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => frame((time) => {
    const start = performance.now();
    callback(time);
    if (probe.recording) probe.work.push(performance.now() - start);
  });
  let last = 0;
  const tick = (time) => {
    if (probe.recording && last) probe.intervals.push(time - last);
    last = time;
    frame(tick);
  };
  frame(tick);
  addEventListener("touchstart", () => probe.touches.push(performance.now()), true);
}

function percentiles(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (p) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
  return `p50 ${at(0.5).toFixed(1)} ms, p99 ${at(0.99).toFixed(1)} ms`;
}

async function recordFrames(page, during) {
  await page.evaluate(() => {
    Object.assign(window.wdProbe, { work: [], intervals: [], recording: true });
  });
  await during();
  const { work, intervals } = await page.evaluate(() => {
    window.wdProbe.recording = false;
    return window.wdProbe;
  });
  return `the game's work ${percentiles(work)}; frame intervals ${percentiles(intervals)} (${intervals.length} frames)`;
}

const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;
const sceneTime = (lines, name) => (lines.find(([, line]) => line === `Scene loaded: ${name}`) || [NaN])[0];

async function startTimes(browser, url) {
  const page = await openPage(browser);
  await page.evaluateOnNewDocument(installProbe);
  let bytes = 0;
  page.on("response", (response) => { bytes += Number(response.headers()["content-length"] || 0); });
  const home = page.waitForScene("HomeScene", 90);
  await page.goto(url);
  await home;
  const chooser = page.waitForScene("GirlChoose", 60);
  let reached = false;
  chooser.then(() => { reached = true; });
  while (!reached) {
    await tapCanvas(page, 360, 740);  // ButtonPlay
    await new Promise((r) => setTimeout(r, 100));
  }
  const { lines, touches, firstFrame } = await page.evaluate(() => ({
    ...window.wdProbe,
    firstFrame: performance.getEntriesByName("weddingday-first-frame")[0]?.startTime,
  }));
  // The answered tap is the last one the transition's wait had begun from.
  const chosen = sceneTime(lines, "GirlChoose");
  const answered = touches.filter((t) => t <= chosen - transitionWait * 1000).pop();
  console.log(`first visit download: ${(bytes / 1e6).toFixed(2)} MB as sent`);
  console.log(`page load to the game's first frame: ${seconds(firstFrame)}`);
  for (const name of ["Intro", "Splash", "HomeScene"]) console.log(`page load to "${name}" loaded: ${seconds(sceneTime(lines, name))}`);
  console.log(`page load to the home screen interactive (Play answered): ${seconds(answered)}`);
  await page.close();
}

const server = await startServer(buildDir);
const browser = await launchBrowser();
try {
  await startTimes(browser, server.url);

  const page = await openPage(browser);
  await page.evaluateOnNewDocument(installProbe);
  const home = page.waitForScene("HomeScene", 90);
  await page.goto(server.url);
  await home;
  await new Promise((r) => setTimeout(r, 1500));
  console.log("home screen: " + await recordFrames(page, () => new Promise((r) => setTimeout(r, 5000))));

  const spa = page.waitForScene("SpaSalon", 60);
  await page.goto(server.url + "?scene=SpaSalon&seed=1");
  await spa;
  await new Promise((r) => setTimeout(r, 1000));
  const rub = [[85, 985]];
  for (let i = 0; i < 300; ++i) rub.push([250 + 220 * Math.abs(Math.sin(i / 8)), 600 + (i % 100)]);
  const painting = await recordFrames(page, () => dragCanvas(page, rub));
  const picked = await page.evaluate(() => window.wdProbe.lines.some(([, line]) => line === "POCEO DRAG"));
  console.log(`spa while painting${picked ? "" : " (the sponge was NOT picked up)"}: ${painting}`);
} finally {
  await closeAll(browser, server);
}
