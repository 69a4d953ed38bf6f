// Saves survive a reload: the launch counter, which the splash counts up and the
// preference store keeps in the browser's IndexedDB, reads one more after the page
// is loaded again.
import test from "node:test";
import assert from "node:assert/strict";
import { buildDirFromArgs, closeAll, launchBrowser, openPage, startServer } from "./page.mjs";

const buildDir = buildDirFromArgs();

// The launch counter as kept in IndexedDB (the data folder's prefs/prefs.json), or
// null while none is kept.
function storedLaunchCount(page) {
  return page.evaluate(async () => {
    for (const { name } of await indexedDB.databases()) {
      const db = await new Promise((resolve, reject) => {
        const open = indexedDB.open(name);
        open.onsuccess = () => resolve(open.result);
        open.onerror = () => reject(open.error);
      });
      if (!db.objectStoreNames.contains("FILE_DATA")) continue;
      const files = await new Promise((resolve) => {
        const found = [];
        const cursor = db.transaction("FILE_DATA").objectStore("FILE_DATA").openCursor();
        cursor.onsuccess = () => {
          const at = cursor.result;
          if (!at) return resolve(found);
          if (String(at.key).endsWith("/prefs/prefs.json")) found.push(at.value.contents);
          at.continue();
        };
      });
      db.close();
      for (const contents of files) {
        const count = JSON.parse(new TextDecoder().decode(contents)).ints?.appStartedNumber;
        if (count !== undefined) return count;
      }
    }
    return null;
  });
}

async function countAfterHome(page, load) {
  const home = page.waitForScene("HomeScene", 90);
  await load();
  await home;
  await page.waitForFunction(() => !(Module.wdStorageSync && Module.wdStorageSync.running), { timeout: 10000 });
  return storedLaunchCount(page);
}

test("the launch counter counts a reload", async () => {
  const server = await startServer(buildDir);
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser);
    const first = await countAfterHome(page, () => page.goto(server.url));
    assert.equal(typeof first, "number", "the first visit keeps a launch counter");
    const second = await countAfterHome(page, () => page.reload());
    assert.equal(second, first + 1);
  } finally {
    await closeAll(browser, server);
  }
});
