// Figures of the page (scripts/measure-web): transfer size, load to first frame, frame times
// over level 1 played by touch at 390 x 844, memory. Times are of this machine: run it quiet.
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { drag, dump, launch, open, serve, tapButton, waitFor, waitForState } from "./phone.mjs";

const pageRoot = process.argv[2];
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))] : NaN;
};

let total = 0;
for (const name of ["index.html", "hoops.js", "hoopsrun.js", "hoopsrun.wasm", "hoopsrun.data", "sw.js", "manifest.webmanifest", "icon.svg"]) {
  const bytes = fs.readFileSync(path.join(pageRoot, name));
  const packed = zlib.gzipSync(bytes, { level: 6 }).length;
  total += packed;
  console.log(`transfer ${name.padEnd(22)} ${(bytes.length / 1e6).toFixed(2)} MB, gzip ${(packed / 1e6).toFixed(2)} MB`);
}
console.log(`transfer total (gzip): ${(total / 1e6).toFixed(2)} MB (goal <= 6 MB)`);

const server = await serve(pageRoot);
const browser = await launch();
try {
  const loads = [];
  for (let i = 0; i < 3; i++) {
    const { context, page } = await open(browser, server.url + "?dev");
    await waitFor(page, () => window.hoopsFirstFrame !== undefined, null, 60000);
    loads.push(await page.evaluate(() => window.hoopsFirstFrame));
    await context.close();
  }
  console.log(`load to first frame (fresh profile, local server): ${loads.map((ms) => (ms / 1000).toFixed(2) + " s").join(", ")} (goal <= 3 s)`);

  const { context, page } = await open(browser, server.url + "?dev" + (process.env.HOOPS_DPR ? "&dpr=" + process.env.HOOPS_DPR : ""));
  await waitForState(page, "Home", 60000);
  await tapButton(page, "bPlay");
  await waitForState(page, "Playing", 10000);
  await page.evaluate(() => { window.hoops.frames.length = 0; window.hoops.intervals.length = 0; });
  await drag(page, 195, 600, -120, 0, 0.3);
  await waitFor(page, () => window.hoops.dump().buttons.some((b) => b.name === "BAbilityShootBasket"), null, 60000);
  await tapButton(page, "BAbilityShootBasket");
  // The needle is stopped through the page's driver: at a software renderer's frame rate a
  // touch lands a frame or two after it was aimed, off the gold.
  await waitFor(page, () => window.hoops.dump().buttons.some((b) => b.name === "bShoot"), null, 15000);
  // The driver's own steps below are not the page's frames.
  const played = await page.evaluate(() => ({ frames: [...window.hoops.frames], intervals: [...window.hoops.intervals] }));
  await page.evaluate(() => {
    window.hoops.run("until value gauge.isPlaying true 5");
    window.hoops.run("until value gauge.quality Perfect 5");
    window.hoops.run("tap bShoot");
  });
  await waitForState(page, "Win", 20000);
  const { frames, intervals } = played;
  const { canvas, memory } = await page.evaluate(() => ({
    canvas: [document.getElementById("canvas").width, document.getElementById("canvas").height],
    memory: { wasm: window.Module.HEAPU8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0 },
  }));
  const state = await dump(page);
  console.log(`level 1 by touch: ${state.state}, ${frames.length} frames on a ${canvas[0]}x${canvas[1]} canvas`);
  console.log(`frame made (ms): p50 ${percentile(frames, 50).toFixed(1)}, p99 ${percentile(frames, 99).toFixed(1)}`);
  console.log(`frame to frame (ms): p50 ${percentile(intervals, 50).toFixed(1)}, p99 ${percentile(intervals, 99).toFixed(1)} (goal p50 <= 16.7)`);
  console.log(`memory: wasm heap ${(memory.wasm / 1e6).toFixed(0)} MB, JS heap ${(memory.js / 1e6).toFixed(0)} MB`);
  await context.close();
} finally {
  await browser.close();
  server.stop();
}
