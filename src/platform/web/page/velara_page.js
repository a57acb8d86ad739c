// The page around VELARA: the canvas it draws on, the browser's keys and
// mouse queued for the program, the speaker, printouts offered as downloads,
// and the settings file kept in the browser's storage.
//
// Address options:
//   ?clock=YYYY-MM-DDTHH:MM:SS  the program's clock starts at that instant and
//                               advances only by the program's own pauses
//   ?args=-s+-n                 command-line options for the program
//   ?scale=1                    the picture at 1:1 in the top-left corner
//   ?unpaced=1                  animated displays run as fast as they can
(function () {
  "use strict";

  const DATA_DIR = "/velara/";
  const SETTINGS_FILE = "menu.sav";
  const STORAGE_KEY = "velara/menu.sav";
  const VOLUME = 0.06;

  // Event kinds, as the backend reads them (platform/web/page_events.h).
  const TEXT = 1, CODE = 2, EXTENDED = 3, BREAK = 4, TOGGLE_PACING = 5;
  const POINTER_ENTERED = 6, POINTER_LEFT = 7, MOUSE_MOVE = 8, BUTTON_DOWN = 9, BUTTON_UP = 10;
  // The queue holds at most this many events; a program that reads no input
  // for a long time loses the oldest, as the PC's keyboard buffer did.
  const QUEUE_LIMIT = 4096;

  const params = new URLSearchParams(window.location.search);
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const statusLine = document.getElementById("status");
  const printoutBar = document.getElementById("printouts");
  const printoutLinks = document.getElementById("printout-links");
  const oneToOne = params.get("scale") === "1";
  if (oneToOne) document.body.classList.add("one-to-one");

  const queue = [];
  // For measurements: frames ended, pictures shown, the program's own pauses.
  const stats = { frames: 0, presents: 0, firstPresentMs: -1, sleptMs: 0, tones: 0, finished: null };
  let screenText = "";    // the text screen as last shown (empty in graphics modes)
  const printouts = [];   // { name, url, size, type } for each download offered
  let audio = null;       // { context, oscillator, gain } once a gesture allowed it
  let toneHz = 0;
  let keptSignature = null;

  // The program's pending wait: resumed by its timer, or by input when it
  // waits for input. A message to ourselves resumes without a timer's delay.
  let waiting = null;  // { wakeUp, forInput, timer }
  const resumer = new MessageChannel();
  resumer.port1.onmessage = () => resume();
  function resume() {
    if (!waiting) return;
    const { wakeUp, timer } = waiting;
    waiting = null;
    if (timer !== null) clearTimeout(timer);
    wakeUp();
  }
  function wait(milliseconds, forInput, wakeUp) {
    waiting = { wakeUp, forInput, timer: null };
    if (milliseconds <= 0 || (forInput && queue.length > 0)) resumer.port2.postMessage(0);
    else waiting.timer = setTimeout(resume, milliseconds);
  }

  function push(kind, a, b, c) {
    if (queue.length >= QUEUE_LIMIT * 4) queue.splice(0, 4);
    queue.push(kind, a | 0, b | 0, c | 0);
    if (waiting && waiting.forInput) resumer.port2.postMessage(0);
  }

  // ---- Layout: the largest 4:3 box the window allows, or 1:1.
  function layout() {
    if (oneToOne) {
      canvas.style.width = canvas.width + "px";
      canvas.style.height = canvas.height + "px";
      statusLine.style.top = printoutBar.style.top = canvas.height + "px";
      return;
    }
    const reserved = printoutBar.hidden ? 0 : printoutBar.offsetHeight;
    const width = Math.max(1, window.innerWidth), height = Math.max(1, window.innerHeight - reserved);
    const boxWidth = Math.floor(Math.min(width, height * 4 / 3));
    const boxHeight = Math.floor(boxWidth * 3 / 4);
    canvas.style.width = boxWidth + "px";
    canvas.style.height = boxHeight + "px";
    canvas.style.left = Math.floor((width - boxWidth) / 2) + "px";
    canvas.style.top = Math.floor((height - boxHeight) / 2) + "px";
  }
  window.addEventListener("resize", layout);
  layout();

  // ---- Keyboard: DOM keys as the PC's key codes.
  const NAMED = {
    Enter: [CODE, 13], Escape: [CODE, 27], Backspace: [CODE, 8], Tab: [CODE, 9],
    ArrowUp: [EXTENDED, 72], ArrowDown: [EXTENDED, 80], ArrowLeft: [EXTENDED, 75], ArrowRight: [EXTENDED, 77],
    Home: [EXTENDED, 71], End: [EXTENDED, 79], PageUp: [EXTENDED, 73], PageDown: [EXTENDED, 81],
    Insert: [EXTENDED, 82], Delete: [EXTENDED, 83],
  };

  function keyEvent(event) {
    const key = event.key;
    if (event.ctrlKey && (key === "c" || key === "C" || key === "Pause" || key === "Cancel")) return [BREAK, 0];
    if (key === "F12") return event.repeat ? [0, 0] : [TOGGLE_PACING, 0];
    const f = /^F([0-9]|10)$/.exec(key);
    if (f) return Number(f[1]) >= 1 ? [EXTENDED, 58 + Number(f[1])] : null;
    if (NAMED[key]) return NAMED[key];
    if (event.ctrlKey && !event.altKey && /^[a-zA-Z]$/.test(key)) return [CODE, key.toLowerCase().charCodeAt(0) - 96];
    if (!event.ctrlKey && !event.metaKey && [...key].length === 1) return [TEXT, key.codePointAt(0)];
    return null;
  }

  function ownsKeys() {
    const active = document.activeElement;
    return active === canvas || active === document.body || active === null;
  }

  window.addEventListener("keydown", (event) => {
    startAudio();
    if (!ownsKeys()) return;
    if (event.key === "Enter" && event.altKey) {
      event.preventDefault();
      if (!event.repeat) toggleFullscreen();
      return;
    }
    const mapped = keyEvent(event);
    if (!mapped) return;
    // The page keeps these keys from the browser (Tab, Backspace, F-keys...).
    event.preventDefault();
    if (mapped[0] !== 0) push(mapped[0], mapped[1], 0, 0);
  });

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen().catch(() => {});
  }

  // ---- Mouse: picture pixels and the PC's button bits.
  function picturePoint(event) {
    const rect = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - rect.left) * canvas.width / Math.max(1, rect.width));
    const y = Math.floor((event.clientY - rect.top) * canvas.height / Math.max(1, rect.height));
    return [x, y];
  }
  const BUTTON_BITS = [1, 4, 2];  // DOM left, middle, right
  canvas.addEventListener("mouseenter", (event) => {
    push(POINTER_ENTERED, 0, 0, 0);
    const [x, y] = picturePoint(event);
    push(MOUSE_MOVE, x, y, 0);
  });
  canvas.addEventListener("mouseleave", () => push(POINTER_LEFT, 0, 0, 0));
  canvas.addEventListener("mousemove", (event) => {
    const [x, y] = picturePoint(event);
    push(MOUSE_MOVE, x, y, 0);
  });
  canvas.addEventListener("mousedown", (event) => {
    startAudio();
    canvas.focus();
    event.preventDefault();
    const bit = BUTTON_BITS[event.button];
    if (!bit) return;
    const [x, y] = picturePoint(event);
    push(BUTTON_DOWN, bit, x, y);
  });
  window.addEventListener("mouseup", (event) => {
    const bit = BUTTON_BITS[event.button];
    if (!bit) return;
    const [x, y] = picturePoint(event);
    push(BUTTON_UP, bit, x, y);
  });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  // ---- Speaker: a square wave, allowed once the user has pressed something.
  function startAudio() {
    if (audio) return;
    try {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      const ctx = new Context();
      const oscillator = ctx.createOscillator();
      const gain = ctx.createGain();
      oscillator.type = "square";
      gain.gain.value = 0;
      oscillator.connect(gain).connect(ctx.destination);
      oscillator.start();
      audio = { context: ctx, oscillator, gain };
      tone(toneHz);
    } catch (e) {
      audio = null;  // no sound; the program goes on
    }
  }

  function tone(hz) {
    if (hz > 0) ++stats.tones;
    toneHz = hz;
    if (!audio) return;
    try {
      const now = audio.context.currentTime;
      if (hz > 0) audio.oscillator.frequency.setValueAtTime(hz, now);
      audio.gain.gain.setValueAtTime(hz > 0 ? VOLUME : 0, now);
    } catch (e) { /* no sound */ }
  }

  // ---- The settings file in the browser's storage.
  function storage() {
    try { return window.localStorage; } catch (e) { return null; }
  }

  function signature(fs, path) {
    try {
      const st = fs.stat(path);
      return st.size + ":" + st.mtime.getTime();
    } catch (e) {
      return null;
    }
  }

  function toBase64(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  function restoreFiles() {
    const fs = Module.FS;
    try { fs.mkdirTree(DATA_DIR); } catch (e) { /* there already */ }
    const store = storage();
    const saved = store && store.getItem(STORAGE_KEY);
    if (saved !== null && saved !== undefined) {
      try {
        const text = atob(saved);
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        fs.writeFile(DATA_DIR + SETTINGS_FILE, bytes);
      } catch (e) {
        console.warn("velara: the saved settings could not be restored", e);
      }
    }
    keptSignature = signature(fs, DATA_DIR + SETTINGS_FILE);
  }

  function keepFiles() {
    const fs = Module.FS;
    const path = DATA_DIR + SETTINGS_FILE;
    const now = signature(fs, path);
    if (now === keptSignature) return;
    const store = storage();
    if (!store) return;
    try {
      if (now === null) store.removeItem(STORAGE_KEY);
      else store.setItem(STORAGE_KEY, toBase64(fs.readFile(path)));
      keptSignature = now;
    } catch (e) {
      console.warn("velara: the settings could not be kept in the browser", e);
    }
  }

  // ---- Printouts: PNG pages and the raw printer bytes as downloads.
  function stamp() {
    const d = new Date(), two = (n) => String(n).padStart(2, "0");
    return d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + "-" +
           two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds());
  }
  let printoutStamp = null;

  function offer(blob, name, label, type) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    link.textContent = label;
    printoutLinks.appendChild(link);
    printouts.push({ name, url, size: blob.size, type });
    printoutBar.hidden = false;
    layout();
  }

  function printoutPage(heap, pointer, width, height, index) {
    if (index === 0) printoutStamp = stamp();
    const name = "velara-" + printoutStamp + (index > 0 ? "-" + (index + 1) : "") + ".png";
    const sheet = document.createElement("canvas");
    sheet.width = width;
    sheet.height = height;
    const pixels = new Uint8ClampedArray(heap.buffer, pointer, width * height * 4).slice();
    sheet.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
    const pending = { name, url: null, size: 0, type: "image/png", pending: true };
    printouts.push(pending);
    sheet.toBlob((blob) => {
      printouts.splice(printouts.indexOf(pending), 1);
      if (blob) offer(blob, name, "page " + (index + 1), "image/png");
    }, "image/png");
  }

  function printoutRaw(heap, pointer, size, pages) {
    if (pages === 0) printoutStamp = stamp();
    const bytes = new Uint8Array(heap.buffer, pointer, size).slice();
    offer(new Blob([bytes], { type: "application/octet-stream" }), "velara-" + printoutStamp + ".prn",
          "printer bytes", "application/octet-stream");
  }
  document.getElementById("printouts-close").addEventListener("click", () => {
    printoutBar.hidden = true;
    layout();
    canvas.focus();
  });

  // ---- What the backend calls.
  const page = {
    stats, printouts,
    query(name) { return params.get(name); },
    wait,
    takeEvents(heap32, index, capacity) {
      const count = Math.min(queue.length, capacity - capacity % 4);
      for (let i = 0; i < count; ++i) heap32[index + i] = queue[i];
      queue.splice(0, count);
      return count;
    },
    present(heap, pointer, width, height) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        layout();
      }
      const pixels = new Uint8ClampedArray(heap.buffer, pointer, width * height * 4).slice();
      context.putImageData(new ImageData(pixels, width, height), 0, 0);
      if (stats.presents++ === 0) {
        stats.firstPresentMs = performance.now();
        statusLine.textContent = "";
      }
    },
    text(utf8) { screenText = utf8; canvas.setAttribute("aria-description", utf8); },
    screenText() { return canvas.width === 640 && canvas.height === 400 ? screenText : ""; },
    tone,
    frameDone() { ++stats.frames; },
    slept(milliseconds) { stats.sleptMs += milliseconds; },
    keepFiles,
    printoutPage,
    printoutRaw,
    finished(status) {
      stats.finished = status;
      statusLine.textContent = "VELARA has ended" + (status !== 0 ? " (status " + status + ")" : "") +
                               ". Reload the page to start it again.";
    },
  };
  window.velara = page;

  const args = (params.get("args") || "").split(/\s+/).filter((word) => word.length > 0);
  window.Module = {
    arguments: args,
    velaraPage: page,
    preRun: [() => {
      Module.ENV.VELARA = DATA_DIR;
      restoreFiles();
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => { statusLine.textContent = "VELARA stopped: " + what; },
  };
  canvas.focus();
})();
