// Scripts in the page: a script named by the address plays through the page's own
// animation frames and the title tells its end; the fragment and a same-origin
// address both work, a failing expectation shows its runner line, and a script
// that waits for the web gets real answers (here: the refusal of a plain-http
// address that is not on the loopback).
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { buildDirFromArgs, closeAll, launchBrowser, openPage, startServer } from "./page.mjs";

// A fresh load each time: going to another fragment alone would not reload the page.
async function titleOf(page, address, seconds = 120) {
  await page.goto("about:blank");
  await page.goto(address);
  await page.waitForFunction(() => document.title.startsWith("script: "), { timeout: seconds * 1000 });
  return page.title();
}

const script = (text) => encodeURIComponent(text.split("\n").map((l) => l.trim()).filter(Boolean).join("\n"));

const buildDir = buildDirFromArgs();
let server, browser;
try {
  server = await startServer(buildDir);
  browser = await launchBrowser();
  const page = await openPage(browser);

  const passing = script(`wait_scene HomeScene timeout 30
                          wait 0.5
                          expect active Canvas true
                          wait_web timeout 20
                          expect log no answer from the settings service`);
  assert.match(await titleOf(page, `${server.url}weddingday.html#script=${passing}&seed=3`),
               /^script: passed \(\d+ frames\)$/);
  assert.ok(page.lines.some((l) => /: passed \(\d+ frames\)$/.test(l)), "the runner's line is on the console");

  const failing = script(`wait_scene HomeScene timeout 30
                          expect scene NoSuchScene`);
  assert.match(await titleOf(page, `${server.url}weddingday.html#script=${failing}`),
               /^script: failed: \/page-script\.wds:2: expected scene NoSuchScene, found /);

  fs.mkdirSync(path.join(buildDir, "page-scripts"), { recursive: true });
  fs.copyFileSync(path.join(import.meta.dirname ?? path.dirname(new URL(import.meta.url).pathname), "../scripts/smoke.wds"),
                  path.join(buildDir, "page-scripts/smoke.wds"));
  assert.match(await titleOf(page, `${server.url}weddingday.html?script=page-scripts/smoke.wds`),
               /^script: passed \(10 frames\)$/);
  assert.match(await titleOf(page, `${server.url}weddingday.html?script=https://example.com/x.wds`),
               /^script: failed: \/page-script\.wds: error: cannot read the script$/);
} finally {
  await closeAll(browser, server);
}
