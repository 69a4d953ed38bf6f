// Shared by the page tests: serves a build folder on the loopback (web/serve.py),
// starts Debian's chromium headless through puppeteer-core, refuses every request to
// another host than 127.0.0.1, and follows the game's console lines
// ("Scene loaded: NAME" when a scene is up).
import { spawn } from "node:child_process";
import { once } from "node:events";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, "../..");

// The canvas is 720 x 1280; a phone of 360 x 640 CSS pixels at twice the density.
export const phone = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

export async function startServer(buildDir, extra = []) {
  const server = spawn("python3", [path.join(sourceDir, "web/serve.py"), buildDir, "--port", "0", ...extra],
                       { stdio: ["ignore", "pipe", "inherit"] });
  // The pipe stays open (and drained) for as long as the server runs.
  return new Promise((resolve, reject) => {
    let text = "";
    server.stdout.on("data", (chunk) => {
      text += chunk;
      const m = /Serving at (http:\/\/127\.0\.0\.1:\d+\/)/.exec(text);
      if (m) resolve({ url: m[1], stop: () => server.kill("SIGTERM") });
    });
    server.on("exit", () => reject(new Error("the server did not start: " + text)));
  });
}

export async function launchBrowser() {
  // Every host but the loopback is unknown to the browser as a whole (its service
  // worker included, which request interception does not see).
  const args = ["--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required",
                "--no-first-run", "--no-default-browser-check", "--disable-background-networking"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: process.env.WD_CHROMIUM || "/usr/bin/chromium", headless: true, args,
                            defaultViewport: phone, protocolTimeout: 120000 });
}

// A page whose requests go to 127.0.0.1 only, and whose console lines are kept.
// Interception makes the browser bypass service workers: a test of the offline copy
// turns it off with page.setRequestInterception(false).
export async function openPage(browser) {
  const page = await browser.newPage();
  // A loaded machine may take longer than puppeteer's 30 s to load the page; what a
  // test waits for is the game's own lines, each with its own time limit.
  page.setDefaultTimeout(120000);
  const lines = [];
  const waiters = [];
  page.on("console", (message) => {
    const line = message.text();
    lines.push(line);
    if (process.env.WD_WEB_VERBOSE) console.log("page: " + line);
    for (const w of [...waiters]) {
      if (!w.pattern.test(line)) continue;
      waiters.splice(waiters.indexOf(w), 1);
      clearTimeout(w.timer);
      w.resolve(line);
    }
  });
  page.on("pageerror", (error) => lines.push("page error: " + error.message));
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    if (request.isInterceptResolutionHandled()) return;
    const url = new URL(request.url());
    const answer = url.protocol === "data:" || url.protocol === "blob:" || url.hostname === "127.0.0.1"
                     ? request.continue() : request.abort("blockedbyclient");
    answer.catch(() => {});  // interception turned off meanwhile
  });
  page.lines = lines;
  // Resolves with the first line from now on that matches; rejects after `seconds`.
  page.waitForLine = (pattern, seconds = 60) => new Promise((resolve, reject) => {
    const waiter = { pattern, resolve };
    waiters.push(waiter);
    waiter.timer = setTimeout(() => {
      if (!waiters.includes(waiter)) return;
      waiters.splice(waiters.indexOf(waiter), 1);
      reject(new Error(`no console line ${pattern} within ${seconds} s; last lines:\n` + lines.slice(-15).join("\n")));
    }, seconds * 1000);
  });
  page.waitForScene = (name, seconds = 60) => page.waitForLine(new RegExp(`^Scene loaded: ${name}$`), seconds);
  return page;
}

// A tap at a point of the 720 x 1280 canvas (x right, y down), as a finger.
export async function tapCanvas(page, x, y) {
  const p = await canvasPoint(page, x, y);
  await page.touchscreen.tap(p.x, p.y);
}

// Resolves once the page has run `count` more animation frames. The game runs in each
// (a frame's game time is at least the 60 Hz interval, so 60 frames are at least a
// second of the game's time however slowly the machine runs them).
export function animationFrames(page, count) {
  return page.evaluate((count) => new Promise((resolve) => {
    const step = () => (--count <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), count);
}

// A finger pressed at the first of `points`, moved to each of the others in turn, one
// animation frame each (as a script's "pointer move" lines are one a frame), lifted.
// Each move waits for the frame that takes it in, so a loaded machine never merges
// moves into one frame.
export async function dragCanvas(page, points) {
  const first = await canvasPoint(page, ...points[0]);
  await page.touchscreen.touchStart(first.x, first.y);
  await animationFrames(page, 1);
  for (const [x, y] of points.slice(1)) {
    const p = await canvasPoint(page, x, y);
    await page.touchscreen.touchMove(p.x, p.y);
    await animationFrames(page, 1);
  }
  await page.touchscreen.touchEnd();
}

export async function canvasPoint(page, x, y) {
  const box = await page.$eval("#canvas", (c) => { const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  return { x: box[0] + (x / 720) * box[2], y: box[1] + (y / 1280) * box[3] };
}

export async function closeAll(browser, server) {
  if (browser) await browser.close().catch(() => {});
  if (server) server.stop();
}

// The address fragment that makes the page play `text` as a script.
export function scriptFragment(text, seed = 1) {
  return `#script=${encodeURIComponent(text)}&seed=${seed}`;
}

// The page's title once its script has ended: "script: passed (N frames)" or
// "script: failed: ...".
export async function scriptResult(page, seconds = 90) {
  await page.waitForFunction(() => document.title.startsWith("script: "), { timeout: seconds * 1000 });
  return page.title();
}

export function buildDirFromArgs() {
  const dir = process.argv[2];
  if (!dir) throw new Error("usage: node TEST.test.mjs BUILD_DIR");
  return path.resolve(dir);
}

export { once };
