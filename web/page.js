// The page's side of the browser backend: the canvas, the input handlers and the waits
// that the program's loops suspend on. Runs before the program's own code, in the same
// scope, so it sees the program's memory (HEAPU8, HEAPF32). touch.js and sound.js, which
// follow it, add the finger's controls and the sound.
'use strict';

var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  const W = 640, H = 350;
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  // Drawn past the compositor's frame clock: half the browser's work for each frame here.
  const context = canvas.getContext('2d', { alpha: false, desynchronized: true });
  const image = context.createImageData(W, H);

  // What the backend calls (wait, present, hint, wantAudio, ended) and what the tests, the
  // benches and the rest of the page read.
  const page = {
    firstFrameMs: 0,    // since the navigation began
    frames: 0,
    samplesPulled: 0,
    audioTap: null,     // function (samples, rate), called with each buffer the audio pulls
    over: false,        // the program has ended...
    status: null,       // ...with this exit status
    activity: '',       // what the program is doing: "title", "chooser", "timer", ...
    touch: false,       // a finger has been seen, or the screen is one
    listeners: { activity: [], frame: [], touch: [] },
  };
  Module.page = page;
  const tell = (what, ...args) => { for (const f of page.listeners[what]) f(...args); };

  function showEnd(message, again = true) {
    page.over = true;
    document.getElementById('loading').hidden = true;
    document.getElementById('end-message').textContent = message;
    document.getElementById('again').hidden = !again;
    document.getElementById('end').hidden = false;
    if (again) document.getElementById('again').focus();
  }

  // What the title's first frame need not wait for: it is done once that frame is
  // out, and never where there is none (a page opened as a file).
  const later = [];
  page.afterFirstFrame = (f) => { if (page.frames) setTimeout(f, 0); else later.push(f); };
  // The page's words (page.css), shown with that frame; at once for a finger, whose
  // controls are laid out around what the bar takes.
  const showWords = () => document.documentElement.classList.remove('starting');
  page.afterFirstFrame(showWords);
  page.listeners.touch.push(showWords);

  // A page opened as a file can load neither the program nor its pictures: say so once,
  // and start nothing that would fail again with every key.
  if (location.protocol === 'file:') {
    Module.instantiateWasm = () => ({});
    page.over = true;
    showEnd('TINTAVEL has to come from a web server, not from a file. In the folder of these ' +
            'files, run for example "python3 -m http.server 8080" and open http://127.0.0.1:8080/ ' +
            'in the browser.', false);
    return;
  }

  // The program's wait: an input event or the audio's next pull ends it early, and a wait
  // below zero lasts until one of them comes.
  let wakeUp = null, wakeTimer = 0;
  function wake() {
    if (!wakeUp) return;
    const resolve = wakeUp;
    wakeUp = null;
    clearTimeout(wakeTimer);
    resolve();
  }
  page.wake = wake;
  // A zero wait still lets the page handle its events, without the 4 ms clamp of timers.
  const yielder = new MessageChannel();
  const yielded = [];
  yielder.port1.onmessage = () => { const r = yielded.shift(); if (r) r(); };
  page.wait = (ms) => new Promise((resolve) => {
    if (ms === 0) {
      yielded.push(resolve);
      yielder.port2.postMessage(0);
      return;
    }
    wakeUp = resolve;
    wakeTimer = ms > 0 ? setTimeout(wake, ms) : 0;
  });

  // What the program waits for, under the screen and in the tab's title; for a few seconds
  // after Ctrl+S, what was saved instead. The chooser and the colouring are the page's
  // words, said as a finger or a mouse would do it.
  const statusLine = document.getElementById('status');
  let hintText = '', savedText = '', savedTimer = 0;
  function pageHint() {
    switch (page.activity) {
      case 'title': return page.touch ? 'Tap the screen to start' : hintText;
      case 'chooser': return hintText || (page.touch ? 'Tap a picture' : 'Click a picture');
      case 'colouring': case 'sheet': return hintText || 'Pick a crayon, then an area';
      case 'saver': return page.touch ? 'Tap the screen to end the screen saver' : hintText;
      default: return hintText;
    }
  }
  function showStatus() {
    const text = savedText || pageHint();
    statusLine.textContent = text || 'TINTAVEL';
    document.title = text ? `TINTAVEL - ${text}` : 'TINTAVEL';
  }
  page.hint = (text, activity) => {
    hintText = text;
    const changed = activity !== page.activity;
    page.activity = activity;
    showStatus();
    if (changed) tell('activity', activity);
  };

  // Ctrl+S: the picture's RGBA pixels offered as a PNG download named `name`.
  page.save = (rgba, width, height, name) => {
    const sheet = document.createElement('canvas');
    sheet.width = width;
    sheet.height = height;
    sheet.getContext('2d').putImageData(new ImageData(rgba, width, height), 0, 0);
    sheet.toBlob((blob) => {
      if (!blob) return;
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      savedText = `Saved: ${name}`;
      clearTimeout(savedTimer);
      savedTimer = setTimeout(() => { savedText = ''; showStatus(); }, 4000);
      showStatus();
    }, 'image/png');
  };

  // A few words on what the host just did, shown a while instead of the hint.
  page.tell = (text) => {
    savedText = text;
    clearTimeout(savedTimer);
    savedTimer = setTimeout(() => { savedText = ''; showStatus(); }, 4000);
    showStatus();
  };

  // ?keyboard-pointer: the arrows and Enter steer the pointer where the program reads no keys.
  page.keyboardPointer = new URLSearchParams(location.search).has('keyboard-pointer');

  // The frame's RGBA pixels, of which only the rectangle at (x, y), w by h, changed.
  page.present = (rgba, x = 0, y = 0, w = W, h = H) => {
    if (w === W) image.data.set(rgba.subarray(4 * y * W, 4 * (y + h) * W), 4 * y * W);
    else for (let row = y; row < y + h; row++) image.data.set(rgba.subarray(4 * (row * W + x), 4 * (row * W + x + w)), 4 * (row * W + x));
    context.putImageData(image, 0, 0, x, y, w, h);
    if (page.frames++ === 0) {
      page.firstFrameMs = performance.now();
      document.getElementById('loading').hidden = true;
      for (const f of later.splice(0)) setTimeout(f, 0);
    }
    tell('frame', image);
  };

  // Input. Positions go through the canvas's size on the page, unclamped: the bars beside
  // it give places outside the screen, as a window's do.
  function screenPoint(ev) {
    const r = canvas.getBoundingClientRect();
    return [Math.floor((ev.clientX - r.left) * W / r.width), Math.floor((ev.clientY - r.top) * H / r.height)];
  }
  function running() { return !!Module._web_pointer && !page.over; }
  page.running = running;
  function move(ev) {
    if (!running()) return;
    const [x, y] = screenPoint(ev);
    Module._web_pointer(x, y);
    wake();
  }
  page.fingerSeen = () => {
    if (page.touch) return;
    page.touch = true;
    showStatus();
    tell('touch');
  };
  // Where the program waits for a key and reads no pointer, a tap on the screen is the key.
  const tapKeys = { title: ' ', saver: ' ' };
  // Mouse buttons in the driver's order: left 0, right 1, middle 2.
  const buttonBit = [0, 2, 1];
  let touchId = null;
  function down(ev) {
    if (!running() || ev.target.closest('.ui')) return;
    let bit;
    if (ev.pointerType === 'touch' || ev.pointerType === 'pen') {
      page.fingerSeen();
      if (tapKeys[page.activity] && ev.isPrimary) {
        ev.preventDefault();
        sendKey(tapKeys[page.activity], 0);
        return;
      }
      // A child's tap colours: one finger is the left button; a second finger is ignored.
      if (touchId !== null || !ev.isPrimary) return;
      touchId = ev.pointerId;
      bit = 0;
    } else {
      bit = buttonBit[ev.button];
      if (bit === undefined) return;
    }
    ev.preventDefault();
    if (stage.setPointerCapture) try { stage.setPointerCapture(ev.pointerId); } catch (e) { }
    move(ev);
    Module._web_button(bit, 1);
    wake();
    if (page.pressedAt) page.pressedAt(...screenPoint(ev));
  }
  function up(ev) {
    if (!running()) return;
    let bit;
    if (ev.pointerType === 'touch' || ev.pointerType === 'pen') {
      if (ev.pointerId !== touchId) return;
      touchId = null;
      bit = 0;
    } else {
      bit = buttonBit[ev.button];
      if (bit === undefined) return;
    }
    move(ev);
    Module._web_button(bit, 0);
    wake();
  }
  function cancel(ev) {
    if (ev.pointerId === touchId) touchId = null;
    release();
  }
  function release() {
    if (!running()) return;
    Module._web_release_buttons();
    wake();
  }
  // A press on the screen at (x, y), as the pointer would make it there: for the page's own
  // controls that stand for the screen's crayons and buttons.
  page.press = (x, y, down) => {
    if (!running()) return;
    if (down) Module._web_pointer(x, y);
    Module._web_button(0, down ? 1 : 0);
    wake();
  };
  const view = document.getElementById('view');
  view.addEventListener('pointerdown', down);
  // A touch that lands on nothing a browser thinks clickable is moved to a control nearby: a
  // tap at the edge of the screen would pick a crayon beside it.
  view.addEventListener('click', () => { });
  window.addEventListener('pointermove', (ev) => { if (ev.target.closest && !ev.target.closest('#touch')) move(ev); });
  window.addEventListener('pointerup', up);
  window.addEventListener('pointercancel', cancel);
  window.addEventListener('blur', release);
  stage.addEventListener('contextmenu', (ev) => ev.preventDefault());

  // 0: the browser's key; 1: the program's; 2: the full-screen switch.
  const encoder = new TextEncoder();
  function sendKey(key, mods, repeat = false, up = false) {
    if (!running()) return 0;
    const name = encoder.encode(key);
    if (name.length >= 63) return 0;
    const buffer = Module._web_key_buffer();
    HEAPU8.set(name, buffer);
    HEAPU8[buffer + name.length] = 0;
    const answer = up ? Module._web_key_up(buffer, mods) : Module._web_key(buffer, mods, repeat ? 1 : 0);
    if (answer) wake();
    return answer;
  }
  page.sendKey = sendKey;
  const help = document.getElementById('help');
  const modifiers = (ev) => (ev.shiftKey ? 1 : 0) | (ev.ctrlKey ? 2 : 0) | (ev.altKey ? 4 : 0) | (ev.metaKey ? 8 : 0) |
                            (ev.getModifierState && ev.getModifierState('AltGraph') ? 16 : 0);
  window.addEventListener('keydown', (ev) => {
    // The open help takes the keys: Escape closes it.
    if (!running() || ev.isComposing || help.open) return;
    const answer = sendKey(ev.key, modifiers(ev), ev.repeat);
    if (answer === 0) return;
    ev.preventDefault();
    if (answer === 2 && !ev.repeat) toggleFullscreen();
  });
  // Only the keyboard pointer's keys are held: the program itself reads presses alone.
  window.addEventListener('keyup', (ev) => {
    if (!page.keyboardPointer || !running()) return;
    if (sendKey(ev.key, modifiers(ev), false, true)) ev.preventDefault();
  });
  window.addEventListener('pointerdown', (ev) => {
    if (ev.pointerType === 'touch' || ev.pointerType === 'pen') page.fingerSeen();
  }, true);

  // Gamepads, read on every animation frame while one is connected. All of them together
  // are one: any button, the stick pushed furthest. Listening for a pad makes the browser
  // read the devices 250 times a second, so while none is connected the page listens half a
  // second in every four: a pad is found once a button is held down a moment.
  const kListenMs = 500, kListenEveryMs = 4000;
  let padFrame = 0, padSent = '0,0,0', padsSeen = false, listening = false;
  function readPads() {
    padFrame = 0;
    // Asked outside a listening spell, the browser would go on reading the devices for good.
    if (!listening) return;
    const pads = navigator.getGamepads ? Array.from(navigator.getGamepads()).filter((p) => p && p.connected) : [];
    let x = 0, y = 0, bits = 0;
    for (const pad of pads) {
      const held = (i) => pad.buttons[i] && pad.buttons[i].pressed;
      // A, B, then the D-pad's up, down, left and right in the standard layout.
      [0, 1, 12, 13, 14, 15].forEach((b, i) => { if (held(b)) bits |= 1 << i; });
      const ax = pad.axes[0] || 0, ay = pad.axes[1] || 0;
      if (Math.hypot(ax, ay) > Math.hypot(x, y)) { x = ax; y = ay; }
    }
    // The stick trembles; a hundredth is finer than anyone steers.
    x = Math.round(x * 100) / 100;
    y = Math.round(y * 100) / 100;
    const state = `${x},${y},${bits}`;
    if (state !== padSent && running()) {
      padSent = state;
      Module._web_gamepad(x, y, bits);
      wake();
    }
    padsSeen = pads.length > 0;
    if (padsSeen) padFrame = requestAnimationFrame(readPads);
  }
  function watchPads() { if (!padFrame) padFrame = requestAnimationFrame(readPads); }
  function listen(on) {
    if (on === listening) return;
    listening = on;
    const how = on ? 'addEventListener' : 'removeEventListener';
    window[how]('gamepadconnected', watchPads);
    window[how]('gamepaddisconnected', watchPads);
    if (!on && padFrame) { cancelAnimationFrame(padFrame); padFrame = 0; }
  }
  function lookForPads() {
    listen(true);
    watchPads();  // a pad found before is there at once
    setTimeout(() => {
      if (!padsSeen) listen(false);
      setTimeout(lookForPads, kListenEveryMs - kListenMs);
    }, kListenMs);
  }
  // Asking the browser to listen costs the page's start a few milliseconds.
  if (navigator.getGamepads) page.afterFirstFrame(lookForPads);
  // A hidden page has no animation frames: what the pads held would be held on.
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden || padSent === '0,0,0' || !running()) return;
    padSent = '0,0,0';
    Module._web_gamepad(0, 0, 0);
    wake();
  });

  // The page around the canvas. The whole stage goes full screen, so that every control
  // stays in reach.
  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => { });
  }
  page.toggleFullscreen = toggleFullscreen;
  const fullscreen = document.getElementById('fullscreen');
  if (document.fullscreenEnabled) fullscreen.addEventListener('click', toggleFullscreen);
  else fullscreen.hidden = true;
  document.addEventListener('fullscreenchange', () => {
    fullscreen.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
  });

  // The help closes with Escape (the dialog's own), its button, or a tap beside it, which
  // it takes: nothing underneath gets it.
  const helpButton = document.getElementById('help-button');
  helpButton.addEventListener('click', () => {
    if (help.open) help.close();
    else {
      help.showModal();
      help.scrollTop = 0;  // from the start, though the focus is on Close at the foot
    }
    helpButton.setAttribute('aria-expanded', String(help.open));
  });
  help.addEventListener('close', () => helpButton.setAttribute('aria-expanded', 'false'));
  help.addEventListener('pointerdown', (ev) => {
    if (ev.target !== help) return;
    const r = help.getBoundingClientRect();
    if (ev.clientX < r.left || ev.clientX > r.right || ev.clientY < r.top || ev.clientY > r.bottom) {
      ev.preventDefault();
      help.close();
    }
  });

  document.getElementById('again').addEventListener('click', () => location.reload());
  page.ended = (status) => {
    page.status = status;
    tell('activity', 'ended');
    showEnd('');
  };
  // A failure of the page itself (the program could not be loaded, say) is shown too,
  // rather than a dead canvas.
  function stopped(what) {
    if (page.over) return;
    showEnd('The program stopped: ' + what);
  }
  Module.onAbort = stopped;
  window.addEventListener('error', (ev) => stopped(ev.message));
  // The program's own loading leaves a failed download unreported; this one says so, and
  // still loads from a server that gives .wasm files the wrong type. The page began
  // compiling it early (index.html).
  Module.instantiateWasm = (imports, receive) => {
    const file = 'tintavel.wasm';
    const whole = () => fetch(file)
      .then((r) => { if (!r.ok) throw new Error(`${file}: ${r.status} ${r.statusText}`); return r.arrayBuffer(); })
      .then((bytes) => WebAssembly.compile(bytes));
    const compiled = window.tintavelWasm ? window.tintavelWasm.catch(whole) : whole();
    compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
      .catch((e) => stopped(`cannot load ${file} (${e.message})`));
    return {};
  };
  Module.printErr = (text) => console.error(text);

  // Installed or not, the page starts again without the network once it has been seen.
  page.afterFirstFrame(() => {
    const link = document.createElement('link');
    link.rel = 'manifest';
    link.href = 'manifest.webmanifest';
    document.head.appendChild(link);
    if ('serviceWorker' in navigator && window.isSecureContext)
      navigator.serviceWorker.register('service-worker.js').catch(() => { });
  });

  // Pictures of one's own: the files of the pictures/ folder beside the page that its
  // index.json lists. They are fetched once the title's first frame is out; the program
  // takes them, in file-name order, while its title shows. Without the folder nothing is said.
  function loadPictures() {
    const kMostBytes = 64 * 1024;
    const say = (name, why) => console.error(`tintavel: ${name}: ${why}`);
    // A server that never answers must not keep the program from starting.
    const kWaitMs = 10000;
    const patience = () => (AbortSignal.timeout ? { signal: AbortSignal.timeout(kWaitMs) } : {});
    const failure = (e) => `cannot be read (${e.name === 'TimeoutError' ? `no answer in ${kWaitMs / 1000} s` : e.message})`;
    const utf8 = new TextEncoder();

    // The body, or null when it holds more than `limit` bytes: a large file is never read whole.
    async function readUpTo(response, limit) {
      if (Number(response.headers.get('Content-Length')) > limit) {
        if (response.body) response.body.cancel().catch(() => { });
        return null;
      }
      // A plain body of a known, small size is read at once; any other only up to the limit.
      if (!response.body || (response.headers.get('Content-Length') && !response.headers.get('Content-Encoding'))) {
        const bytes = new Uint8Array(await response.arrayBuffer());
        return bytes.length > limit ? null : bytes;
      }
      const reader = response.body.getReader();
      const parts = [];
      let size = 0;
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        size += value.length;
        if (size > limit) {
          reader.cancel().catch(() => { });
          return null;
        }
        parts.push(value);
      }
      const bytes = new Uint8Array(size);
      let at = 0;
      for (const part of parts) { bytes.set(part, at); at += part.length; }
      return bytes;
    }

    // Line drawings as pictures: the page decodes them (added-pictures.js).
    const isImage = (name) => /\.(png|jpe?g|svg)$/i.test(name);
    // Only a plain name of a file in the folder: nothing that leads elsewhere.
    function refusal(name) {
      if (typeof name !== 'string') return 'left out, not a file name';
      if (/[/\\\x00-\x1f\x7f]/.test(name) || name.startsWith('.') || utf8.encode(name).length > 255)
        return 'left out, not the plain name of a file in pictures/';
      if (!name.endsWith('.tvpic') && !isImage(name)) return 'left out, not a .tvpic file or a PNG, JPEG or SVG image';
      return '';
    }
    // The desktop's order: by the names' bytes, which is their code points' order.
    function byName(a, b) {
      const x = Array.from(a, (c) => c.codePointAt(0)), y = Array.from(b, (c) => c.codePointAt(0));
      for (let i = 0; i < x.length && i < y.length; i++) if (x[i] !== y[i]) return x[i] - y[i];
      return x.length - y.length;
    }

    function fetchFile(name) {
      return fetch('pictures/' + encodeURIComponent(name), patience()).then(async (r) => {
        if (!r.ok) {
          say(name, `cannot be read (${r.status}${r.statusText ? ' ' + r.statusText : ''})`);
          return null;
        }
        const image = isImage(name);
        const bytes = await readUpTo(r, image ? 64 * 1024 * 1024 : kMostBytes);
        if (!bytes) say(name, `left out, larger than ${image ? '64 MB' : '64 KB'}`);
        return bytes;
      }).catch((e) => {
        say(name, failure(e));
        return null;
      });
    }

    const fetched = new Map();  // name: the promise of its bytes, or of null
    let names = null, listed = false;
    const listing = () => names || (names = fetch('pictures/index.json', patience()).then(async (r) => {
      if (!r.ok) return [];
      const bytes = await readUpTo(r, kMostBytes);
      let list = null;
      try { list = JSON.parse(new TextDecoder().decode(bytes)); } catch (e) { }
      if (!bytes || !Array.isArray(list)) {
        say('pictures/index.json', 'left out, not a list of file names');
        return [];
      }
      const kept = new Set();
      for (const name of list) {
        const why = refusal(name);
        if (why) say(typeof name === 'string' ? name : String(JSON.stringify(name)).slice(0, 60), why);
        else kept.add(name);
      }
      const sorted = [...kept].sort(byName);
      // Page 3 holds fifteen: those are fetched at once, any others only if one is refused.
      for (const name of sorted.slice(0, 15)) fetched.set(name, fetchFile(name));
      return sorted;
    }).catch((e) => {
      // No folder at all is the usual case, and says nothing.
      if (e.name === 'TimeoutError') say('pictures/index.json', failure(e));
      return [];
    }).finally(() => { listed = true; }));
    page.afterFirstFrame(listing);

    let found = [], taken = null;
    page.pictures = {
      listed: () => listed,
      count: async () => (found = await listing()).length,
      name: (i, to, room) => {
        const bytes = utf8.encode(found[i]).subarray(0, room);
        HEAPU8.set(bytes, to);
        return bytes.length;
      },
      fetch: async (i) => {
        const name = found[i];
        const bytes = await (fetched.get(name) || fetchFile(name));
        fetched.delete(name);
        taken = bytes;
        return bytes ? bytes.length : -1;
      },
      take: (to) => {
        HEAPU8.set(taken, to);
        taken = null;
      },
      // An image, decoded here and handed over row by row: see added-pictures.js.
      decode: async (i) => {
        const name = found[i];
        const bytes = await (fetched.get(name) || fetchFile(name));
        fetched.delete(name);
        return bytes ? Module.addedPictures.decode(name, bytes) : -1;
      },
    };
  }
  loadPictures();
})();
