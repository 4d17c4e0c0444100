// The court in the browser against the desktop build's picture of the same moment at the same
// size: the same scene through WebGL2 and OpenGL, small pixel differences allowed (the desktop
// build under the sanitizers: Mesa leaks a little, as in the host tests). The page's
// picture is kept in build/web-screens/ (docs/screenshots/web-court.png is one).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { open, phone, root, sharedBrowser, tapButton, waitForState } from "./phone.mjs";

const desktop = process.env.HOOPS_DESKTOP_EXE || path.join(root, "build", "asan", "hoopsrun");
const size = [780, 1688];  // 390 x 844 at a pixel ratio of 2
const shared = sharedBrowser();

// Share of pixels whose colour differs by more than `tolerance` in any channel, and the mean
// difference, as the page's own canvas works them out.
function compare(page, a, b, tolerance) {
  return page.evaluate(async ([a, b, tolerance]) => {
    const pixels = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + base64)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return { size: [x.width, x.height, y.width, y.height] };
    let off = 0, total = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; c++) {
        const d = Math.abs(x.data[i + c] - y.data[i + c]);
        total += d;
        worst = Math.max(worst, d);
      }
      if (worst > tolerance) off++;
    }
    const count = x.data.length / 4;
    return { off: off / count, mean: total / (count * 3) };
  }, [a.toString("base64"), b.toString("base64"), tolerance]);
}

test("the court looks the same in the browser as on the desktop", { skip: !fs.existsSync(desktop) && "no desktop build" }, async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "hoops-court-"));
  const script = path.join(folder, "court.txt");
  fs.writeFileSync(script, "until state Home 5\ntap bPlay\nuntil state Playing 5\nwait 1\n");
  const desktopPicture = path.join(folder, "desktop-court.png");
  execFileSync(desktop, ["--screenshot", desktopPicture, "--screen", size.join("x"), "--frames", "45", "--seed", "1",
    "--store", path.join(folder, "store.db"), "--script", script], { env: { ...process.env, SDL_VIDEODRIVER: "offscreen", ASAN_OPTIONS: "detect_leaks=0" } });

  const { context, page } = await open(shared.browser, shared.server.url + "?dev", { ...phone, deviceScaleFactor: 2 });
  await waitForState(page, "Home");
  await tapButton(page, "bPlay");
  await waitForState(page, "Playing", 10000);
  await page.waitForTimeout(1000);
  const browserPicture = await page.screenshot();
  const kept = path.join(root, "build", "web-screens");
  fs.mkdirSync(kept, { recursive: true });
  fs.writeFileSync(path.join(kept, "web-court.png"), browserPicture);
  fs.copyFileSync(desktopPicture, path.join(kept, "desktop-court.png"));

  const difference = await compare(page, browserPicture, fs.readFileSync(desktopPicture), 48);
  await context.close();
  fs.rmSync(folder, { recursive: true });
  console.log(`court: ${(difference.off * 100).toFixed(1)}% of pixels off, mean difference ${difference.mean.toFixed(1)}`);
  assert.equal(difference.size, undefined, "pictures of different sizes: " + difference.size);
  // The court, the figures and the HUD in their places; the runner a few steps apart.
  assert.ok(difference.off < 0.1, `${(difference.off * 100).toFixed(1)}% of the pixels differ`);
  assert.ok(difference.mean < 10, `mean difference ${difference.mean.toFixed(1)}`);
});
