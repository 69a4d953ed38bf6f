// After a first visit the service worker holds the page: with the server gone, a
// reload still plays to the home screen.
import test from "node:test";
import { buildDirFromArgs, closeAll, launchBrowser, openPage, startServer } from "./page.mjs";

const buildDir = buildDirFromArgs();

test("a second visit plays without the network", async () => {
  const server = await startServer(buildDir);
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser);
    const home = page.waitForScene("HomeScene", 90);
    await page.goto(server.url);
    await home;
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    server.stop();
    await page.setRequestInterception(false);
    const again = page.waitForScene("HomeScene", 90);
    await page.reload();
    await again;
  } finally {
    await closeAll(browser, server);
  }
});
