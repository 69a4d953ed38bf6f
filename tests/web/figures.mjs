// Not a test: prints the page's figures in headless Chromium on the loopback (the
// closing note of the browser build quotes them).
//   node tests/web/figures.mjs BUILD_DIR
// - the download of a first visit, compressed as the server sends it;
// - the time from the page load to the first scene and to the home screen;
// - frame time p50 / p99 (animation-frame intervals, SwiftShader) over 5 s on the home
//   screen and over 5 s in the spa while a finger rubs the sponge over the face.
import { buildDirFromArgs, closeAll, dragCanvas, launchBrowser, openPage, startServer } from "./page.mjs";

const buildDir = buildDirFromArgs();

async function frameTimes(page, seconds) {
  return page.evaluate((seconds) => new Promise((resolve) => {
    const times = [];
    let last = performance.now();
    const end = last + seconds * 1000;
    const step = (now) => {
      times.push(now - last);
      last = now;
      if (now < end) requestAnimationFrame(step); else resolve(times);
    };
    requestAnimationFrame(step);
  }), seconds);
}

function percentiles(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (p) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
  return `p50 ${at(0.5).toFixed(1)} ms, p99 ${at(0.99).toFixed(1)} ms over ${sorted.length} frames`;
}

const server = await startServer(buildDir);
const browser = await launchBrowser();
try {
  const page = await openPage(browser);
  let bytes = 0;
  page.on("response", async (response) => {
    const length = Number(response.headers()["content-length"] || 0);
    bytes += length;
  });
  const started = Date.now();
  page.on("console", (m) => { if (/^Scene loaded/.test(m.text())) console.log(`  ${((Date.now() - started) / 1000).toFixed(2)} s: ${m.text()}`); });
  const first = page.waitForLine(/^Scene loaded: /, 60);
  const home = page.waitForScene("HomeScene", 60);
  await page.goto(server.url);
  await first;
  const firstAt = Date.now();
  await home;
  const homeAt = Date.now();
  console.log(`first visit download: ${(bytes / 1e6).toFixed(2)} MB as sent`);
  console.log(`page load to the first scene ${((firstAt - started) / 1000).toFixed(2)} s, ` +
              `to the home screen ${((homeAt - started) / 1000).toFixed(2)} s`);
  await new Promise((r) => setTimeout(r, 1500));
  console.log("home screen: " + percentiles(await frameTimes(page, 5)));

  const spa = page.waitForScene("SpaSalon", 60);
  await page.goto(server.url + "?scene=SpaSalon&seed=1");
  await spa;
  await new Promise((r) => setTimeout(r, 1000));
  const rub = [[85, 985]];
  for (let i = 0; i < 300; ++i) rub.push([250 + 220 * Math.abs(Math.sin(i / 8)), 600 + (i % 100)]);
  const [times] = await Promise.all([frameTimes(page, 5), dragCanvas(page, rub, 16)]);
  console.log("spa while painting: " + percentiles(times));
} finally {
  await closeAll(browser, server);
}
