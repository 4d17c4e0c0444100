// The page around the game: storage, sound, back gesture, offline play and the dev driver.
"use strict";
(function () {
  const query = new URLSearchParams(location.search);
  const dev = query.has("dev");
  const arguments_ = ["--window", "--assets", "/assets", "--store", "/save/store.db"];
  if (dev) arguments_.push("--dev");
  const show = (id, on) => { document.getElementById(id).style.display = on ? "flex" : "none"; };

  // Progress lives in IndexedDB: the store's folder is read in at start and copied out when
  // the game asks, after each frame that flushed progress (one copy at a time).
  const storage = { syncing: false, synced: 0, failed: null };
  function syncStorage() {
    storage.syncing = true;
    FS.syncfs(false, (error) => {
      storage.syncing = false;
      storage.failed = error ? String(error) : null;
      if (!error) storage.synced++;
      Module._hoops_storage_copied(error ? 0 : 1);
    });
  }

  // Time to make each frame (ms) and between frames, for scripts/measure-web.
  const frames = [];
  const intervals = [];
  let lastFrame = 0;
  var Module = {
    canvas: document.getElementById("canvas"),
    maxPixelRatio: Number(query.get("dpr")) || 2,
    arguments: arguments_,
    preRun: [() => {
      FS.mkdir("/save");
      FS.mount(IDBFS, {}, "/save");
      addRunDependency("storage");
      FS.syncfs(true, (error) => {
        if (error) console.warn("hoops: stored progress could not be read:", error);
        removeRunDependency("storage");
      });
    }],
    setStatus: (text) => { if (text) document.getElementById("progress").textContent = text; },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    syncStorage,
    onGameStarted: () => {},
    onFrame: (ms) => {
      const now = performance.now();
      if (frames.length === 0) {
        show("loading", false);
        window.hoopsFirstFrame = now;  // since the page was asked for
      } else if (intervals.length < 100000) {
        intervals.push(now - lastFrame);
      }
      lastFrame = now;
      if (frames.length < 100000) frames.push(ms);
    },
    onGameFailed: (message) => {
      const card = document.getElementById("failed");
      card.textContent = "The game could not start: " + message;
      show("loading", false);
      show("failed", true);
    },
  };
  window.Module = Module;

  // Browsers start sound only from a gesture: the first touch (or click, or key) resumes it.
  function resumeAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== "running") context.resume();
  }
  for (const kind of ["touchstart", "touchend", "pointerdown", "keydown"])
    window.addEventListener(kind, resumeAudio, { capture: true, passive: true });

  // The back gesture and the back button are the phone's back button: one history entry is
  // kept in hand and given back each time.
  history.pushState({ hoops: true }, "");
  window.addEventListener("popstate", () => {
    if (Module._hoops_back) Module._hoops_back();
    history.pushState({ hoops: true }, "");
  });

  window.addEventListener("pagehide", () => { if (Module._hoops_flush) Module._hoops_flush(); });

  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("hoops: no offline copy:", error));

  window.hoops = {
    storage,
    frames,
    intervals,
  };
  if (dev) {
    window.hoops.dump = () => JSON.parse(UTF8ToString(Module._hoops_dump()));
    // One driver line; throws with the driver's message when it fails.
    window.hoops.run = (line) => {
      const text = UTF8ToString(Module.ccall("hoops_run", "number", ["string"], [line]));
      const newline = text.indexOf("\n");
      const code = Number(text.slice(0, newline));
      const output = text.slice(newline + 1);
      if (code !== 0) throw new Error("hoops.run('" + line + "'): " + output.trim());
      return output;
    };
  }
})();
