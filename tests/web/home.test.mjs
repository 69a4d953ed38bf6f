// The page loads to the home screen with its loading bar shown first (the download
// slowed so that it outlasts the bar's half-second delay), holds the screen awake,
// and a finger's tap on Play reaches the girl chooser. Prints the time from the page load to the home
// screen on the loopback at full speed.
import test from "node:test";
import assert from "node:assert/strict";
import { buildDirFromArgs, closeAll, launchBrowser, openPage, startServer, tapCanvas } from "./page.mjs";

const buildDir = buildDirFromArgs();

test("home screen, loading bar first, Play by touch", async () => {
  const server = await startServer(buildDir);
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser);
    const cdp = await page.createCDPSession();
    await cdp.send("Network.emulateNetworkConditions",
                   { offline: false, latency: 20, downloadThroughput: 8e6, uploadThroughput: 8e6 });
    const home = page.waitForScene("HomeScene", 90);
    await page.goto(server.url);
    await page.waitForSelector("#loading.shown", { timeout: 5000 });
    await home;
    assert.equal(await page.$("#loading"), null, "the page's bar is gone once the game draws");
    // The game asks that the screen never sleep: the page holds the browser's wake lock.
    await page.waitForFunction(() => Module.wdWakeLock && Module.wdWakeLock.held && !Module.wdWakeLock.held.released,
                               { timeout: 10000 });
    // The button answers once the home screen's arrival animation is over: a player
    // taps again when nothing happens.
    const chooser = page.waitForScene("GirlChoose", 60);
    let reached = false;
    chooser.then(() => { reached = true; });
    for (let tap = 0; tap < 20 && !reached; ++tap) {
      await tapCanvas(page, 360, 740);  // ButtonPlay
      await Promise.race([chooser, new Promise((r) => setTimeout(r, 2000))]);
    }
    await chooser;
  } finally {
    await closeAll(browser, server);
  }
});

test("time from the page load to the home screen", async () => {
  const server = await startServer(buildDir);
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser);
    const started = Date.now();
    const first = page.waitForLine(/^Scene loaded: /, 60);
    const home = page.waitForScene("HomeScene", 60);
    await page.goto(server.url);
    await first;
    const drawn = Date.now();
    await home;
    console.log(`page load to the first scene: ${((drawn - started) / 1000).toFixed(2)} s; ` +
                `to the home screen (after the game's own intro and splash): ${((Date.now() - started) / 1000).toFixed(2)} s`);
  } finally {
    await closeAll(browser, server);
  }
});

test("a game that cannot start says so instead of loading for ever", async () => {
  const server = await startServer(buildDir);
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser);
    const refused = page.waitForLine(/^The first scene "NoSuchScene" cannot load/, 90);
    await page.goto(server.url + "?scene=NoSuchScene");
    await refused;
    await page.waitForSelector("#loading.shown.failed", { timeout: 10000 });
    assert.equal(await page.$eval("#loading .text", (e) => e.textContent), "Sorry, the game could not start.");
  } finally {
    await closeAll(browser, server);
  }
});
