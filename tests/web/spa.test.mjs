// A finger drags the sponge from its tray over the spa face, which paints it: the
// page's picture after the drag differs from the one before it, and matches, within
// a small tolerance, the native game's screenshot of the same seeded drag.
//   node spa.test.mjs BUILD_DIR NATIVE_GAME
import test from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { animationFrames, buildDirFromArgs, closeAll, dragCanvas, launchBrowser, openPage, sourceDir,
         startServer } from "./page.mjs";

const buildDir = buildDirFromArgs();
const nativeGame = process.argv[3];

// The drag in canvas pixels, y down: from the sponge's tray to the face, then side
// to side over the dirt on the cheeks.
function dragPath() {
  const corners = [[85, 985], [250, 620], [470, 620], [250, 680], [470, 680]];
  const points = [];
  for (let i = 1; i < corners.length; ++i) {
    const [x0, y0] = corners[i - 1];
    const [x1, y1] = corners[i];
    for (let s = i === 1 ? 0 : 1; s <= 10; ++s) points.push([x0 + ((x1 - x0) * s) / 10, y0 + ((y1 - y0) * s) / 10]);
  }
  return points;
}
const eyeRows = [430, 570];
// Both runs start in the spa with seed 1 and wait a second of the game's time before
// the drag and after it: natively "wait 1", in the page 60 animation frames (at least
// a second of the game's time however slowly the machine runs them).
const settleFrames = 60;

// The same drag played natively, one pointer event a frame; its screenshot as a PNG.
function nativeScreenshot(points) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "wd-spa-"));
  const moves = points.slice(1).map(([x, y]) => `pointer move ${x} ${1280 - y}`).join("\n");
  const [x0, y0] = points[0];
  const [xn, yn] = points[points.length - 1];
  fs.writeFileSync(path.join(dir, "spa.wds"),
                   `wait 1\npointer down ${x0} ${1280 - y0}\n${moves}\npointer up ${xn} ${1280 - yn}\nwait 1\nscreenshot spa\n`);
  execFileSync(nativeGame, ["--headless", "--script", path.join(dir, "spa.wds"), "--seed", "1", "--scene", "SpaSalon",
                            "--assets", path.join(sourceDir, "assets"), "--data-dir", path.join(dir, "data"),
                            "--fresh-data", "--screenshots", dir], { stdio: "ignore" });
  return fs.readFileSync(path.join(dir, "spa.png"));
}

// The share of pixels of two same-sized pictures that differ by more than `threshold`
// in any channel, worked out by the browser's own decoder; rows from `skip[0]` to
// `skip[1]` are left out.
async function differingShare(page, a, b, skip = [0, 0], threshold = 48) {
  return page.evaluate(async (a, b, skip, threshold) => {
    const pixels = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + base64)).blob());
      const canvas = new OffscreenCanvas(720, 1280);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0, 720, 1280);
      return context.getImageData(0, 0, 720, 1280).data;
    };
    const [p, q] = [await pixels(a), await pixels(b)];
    let differing = 0;
    let counted = 0;
    for (let i = 0; i < p.length; i += 4) {
      const row = Math.floor(i / 4 / 720);
      if (row >= skip[0] && row < skip[1]) continue;
      ++counted;
      if (Math.abs(p[i] - q[i]) > threshold || Math.abs(p[i + 1] - q[i + 1]) > threshold ||
          Math.abs(p[i + 2] - q[i + 2]) > threshold) ++differing;
    }
    return differing / counted;
  }, a.toString("base64"), b.toString("base64"), skip, threshold);
}

test("the sponge dragged by a finger paints the face as natively", async () => {
  assert.ok(nativeGame && fs.existsSync(nativeGame), "usage: node spa.test.mjs BUILD_DIR NATIVE_GAME");
  const points = dragPath();
  const expected = nativeScreenshot(points);
  const server = await startServer(buildDir);
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser);
    const spa = page.waitForScene("SpaSalon", 90);
    await page.goto(server.url + "?scene=SpaSalon&seed=1");
    await spa;
    await page.waitForFunction(() => performance.getEntriesByName("weddingday-first-frame").length > 0,
                               { timeout: 60000 });
    await animationFrames(page, settleFrames);
    const canvas = await page.$("#canvas");
    const before = await canvas.screenshot();
    await dragCanvas(page, points);
    await animationFrames(page, settleFrames);
    const after = await canvas.screenshot();
    // Both pictures stay in the build folder, to look at when the comparison fails.
    fs.writeFileSync(path.join(buildDir, "spa-page.png"), after);
    fs.writeFileSync(path.join(buildDir, "spa-native.png"), expected);
    const painted = await differingShare(page, before, after);
    // The eyes blink on their own clock, which a page and a headless run keep apart.
    const offNative = await differingShare(page, after, expected, eyeRows);
    console.log(`painted: ${(painted * 100).toFixed(2)} % of the canvas changed; ` +
                `against the native screenshot: ${(offNative * 100).toFixed(2)} % differ`);
    assert.ok(painted > 0.01, "the drag painted the face");
    assert.ok(offNative < 0.005, "the page's picture matches the native one");
  } finally {
    await closeAll(browser, server);
  }
});
