// The page in Debian's chromium as a phone (390 x 844 CSS pixels, device scale 3, touch),
// served by scripts/web-serve. Shared by the browser tests and scripts/measure.
import { spawn, execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before } from "node:test";
import { chromium } from "playwright-core";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");

// The browser on PATH, or HOOPS_CHROMIUM.
export function chromiumPath() {
  if (process.env.HOOPS_CHROMIUM) return process.env.HOOPS_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (set HOOPS_CHROMIUM)");
}

// Starts scripts/web-serve on a free port; resolves to { url, stop }.
export function serve(pageRoot = path.join(root, "build", "web")) {
  const port = 20000 + Math.floor(Math.random() * 20000);
  const server = spawn("python3", [path.join(root, "scripts", "web-serve"), "--port", String(port), "--root", pageRoot],
    { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    server.on("exit", (code) => reject(new Error("web-serve exited " + code)));
    server.stdout.on("data", (text) => {
      const found = /http:\/\/\S+/.exec(String(text));
      if (found) resolve({ url: found[0], stop: () => server.kill() });
    });
  });
}

// Chromium with software WebGL2, none of its own network traffic.
export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"],
  });
}

export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export async function open(browser, url, options = phone) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  page.on("pageerror", (error) => console.log("page error:", error.message));
  await page.goto(url);
  return { context, page };
}

export const dump = (page) => page.evaluate(() => window.hoops.dump());

export async function waitFor(page, predicate, arg, timeout = 30000) {
  await page.waitForFunction(predicate, arg, { timeout, polling: "raf" });
}

export async function waitForState(page, state, timeout = 30000) {
  await page.waitForFunction((wanted) => window.hoops && window.hoops.dump && window.Module._hoops_dump &&
    window.hoopsFirstFrame !== undefined && window.hoops.dump().state === wanted, state, { timeout, polling: 100 });
}

// A game pixel (the dump's button positions) in CSS pixels of the page.
export async function toPage(page, pixel) {
  const scale = await page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    return canvas.width / canvas.clientWidth;
  });
  return [pixel[0] / scale, pixel[1] / scale];
}

export async function tapButton(page, name) {
  const state = await dump(page);
  const button = state.buttons.find((b) => b.name === name);
  if (!button) throw new Error("no button " + name + " among " + state.buttons.map((b) => b.name));
  const [x, y] = await toPage(page, button.screen);
  await page.touchscreen.tap(x, y);
}

// One finger drawn from (x, y) by (dx, dy) CSS pixels over `seconds`.
export async function drag(page, x, y, dx, dy, seconds) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, px, py) => cdp.send("Input.dispatchTouchEvent",
    { type, touchPoints: type === "touchEnd" ? [] : [{ x: px, y: py, id: 1 }] });
  await touch("touchStart", x, y);
  const steps = Math.max(2, Math.round(seconds * 30));
  for (let i = 1; i <= steps; i++) {
    await touch("touchMove", x + (dx * i) / steps, y + (dy * i) / steps);
    await new Promise((done) => setTimeout(done, (seconds * 1000) / steps));
  }
  await touch("touchEnd");
  await cdp.detach();
}

// One page server and one browser for a test file, started before its tests and closed after.
export function sharedBrowser() {
  const shared = {};
  before(async () => {
    shared.server = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.stop();
  });
  return shared;
}
