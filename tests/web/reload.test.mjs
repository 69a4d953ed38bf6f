// Saves survive a reload: the launch counter, kept in the browser's storage, reads
// one more after the page is loaded again. Each visit plays a script in the page
// (#script=...), whose result the page puts in its title.
import test from "node:test";
import assert from "node:assert/strict";
import { buildDirFromArgs, closeAll, launchBrowser, openPage, scriptFragment, scriptResult, startServer } from "./page.mjs";

const buildDir = buildDirFromArgs();

test("the launch counter counts a reload", async () => {
  const server = await startServer(buildDir);
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser);
    for (const [visit, count] of [["first", 1], ["again", 2]]) {
      await page.goto(`${server.url}?${visit}` +
                      scriptFragment(`wait_scene HomeScene timeout 30\nexpect pref appStartedNumber ${count}\n`));
      assert.match(await scriptResult(page), /^script: passed \(\d+ frames\)$/, `${visit} visit`);
    }
  } finally {
    await closeAll(browser, server);
  }
});
