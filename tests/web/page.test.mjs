// The page as a phone plays it: touch, storage, a hidden tab, offline. Run by scripts/test
// (scripts/web-test); needs build/web/ (scripts/web-build).
import assert from "node:assert/strict";
import { test } from "node:test";
import { drag, dump, open, sharedBrowser, tapButton, waitFor, waitForState } from "./phone.mjs";

const shared = sharedBrowser();

const devUrl = () => shared.server.url + "?dev";

test("level 1 is played by touch to a win, which a reload keeps", async () => {
  const { context, page } = await open(shared.browser, devUrl());
  await waitForState(page, "Home");
  assert.ok((await dump(page)).texts.MenuHome.includes("LEVEL 1"));
  await tapButton(page, "bPlay");
  await waitForState(page, "Playing", 10000);
  await drag(page, 195, 600, -120, 0, 0.3);
  await waitFor(page, () => window.hoops.dump().buttons.some((b) => b.name === "BAbilityShootBasket"), null, 60000);
  await tapButton(page, "BAbilityShootBasket");
  // The needle is stopped through the page's driver: at a software renderer's frame rate a
  // touch lands a frame or two after it was aimed, off the gold.
  await waitFor(page, () => window.hoops.dump().buttons.some((b) => b.name === "bShoot"), null, 15000);
  await page.evaluate(() => {
    window.hoops.run("until value gauge.isPlaying true 5");
    window.hoops.run("until value gauge.quality Perfect 5");
    window.hoops.run("tap bShoot");
  });
  await waitForState(page, "Win", 20000);
  assert.equal((await dump(page)).level, 2);
  // The win reached the browser's storage before the page goes.
  await waitFor(page, () => window.hoops.storage.synced > 0 && window.hoops.dump().unsaved.length === 0, null, 10000);
  await page.reload();
  await waitForState(page, "Home");
  assert.ok((await dump(page)).texts.MenuHome.includes("LEVEL 2"));
  await context.close();
});

test("a hidden tab stops the game clock until it is shown again", async () => {
  const { context, page } = await open(shared.browser, devUrl());
  await waitForState(page, "Home");
  const setHidden = (hidden) => page.evaluate((value) => {
    Object.defineProperty(document, "hidden", { value, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: value ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  await page.waitForTimeout(200);
  const hidden = await dump(page);
  await page.waitForTimeout(1000);
  const later = await dump(page);
  assert.equal(later.focused, false);
  assert.equal(later.time, hidden.time);
  await setHidden(false);
  await waitFor(page, (time) => window.hoops.dump().time > time, later.time, 5000);
  await context.close();
});

test("a second visit with the network off still plays, under the offline banner", async () => {
  const { context, page } = await open(shared.browser, shared.server.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null ||
    navigator.serviceWorker.ready.then(() => true), null, { timeout: 30000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await waitFor(page, () => window.hoopsFirstFrame !== undefined, null, 30000);
  await context.setOffline(true);
  await page.goto(devUrl());
  await waitForState(page, "Home");
  // The game's offline banner follows the browser's navigator.onLine.
  await waitFor(page, () => JSON.stringify(window.hoops.dump().texts).includes("No internet connection"), null, 10000);
  await context.close();
});

test("the back gesture is the back button, and a phone turned sideways is asked to turn back", async () => {
  const { context, page } = await open(shared.browser, devUrl());
  await waitForState(page, "Home");
  await tapButton(page, "bSetting");
  await waitFor(page, () => window.hoops.dump().texts.SettingsPanel !== undefined, null, 5000);
  await page.goBack();
  await waitFor(page, () => window.hoops.dump().texts.SettingsPanel === undefined, null, 5000);
  const turn = () => page.evaluate(() => getComputedStyle(document.getElementById("turn")).display);
  assert.equal(await turn(), "none");
  await page.setViewportSize({ width: 844, height: 390 });
  assert.equal(await turn(), "flex");
  await context.close();
});
