// A finger's controls around the screen. On a touch screen the screen's crayons and buttons
// are far too small to hit: the crayons are shown again as a large grid, drawn from the
// screen's own pixels, and the screen's buttons, Undo, Redo, Save, Print and the keys the program
// waits for get buttons of a finger's size, in the room the screen's 4:3 leaves.
'use strict';

(function () {
  const page = Module.page;
  if (!page || page.over) return;
  const stage = document.getElementById('stage');
  const view = document.getElementById('view');
  const bar = document.getElementById('bar');
  const statusLine = document.getElementById('status');
  const panel = document.getElementById('touch');
  const pad = document.getElementById('pad');
  const buttons = document.getElementById('buttons');

  // The crayons' pick regions on the screen, rows top to bottom and columns left to right,
  // and the point inside each that a press on its swatch goes to.
  const pickRows = [[55, 90], [95, 131], [135, 170], [175, 211], [215, 251], [255, 290]];
  const pickColumns = [[517, 528], [531, 543], [545, 558], [561, 573], [576, 588], [591, 603], [606, 618]];
  const paintX = [522, 537, 550, 566, 581, 596, 610], paintY = [75, 114, 156, 192, 234, 276];
  // The screen's buttons, where a press acts in every loop that has them.
  const screenButtons = [
    { label: 'S', title: 'Screen saver', at: [12, 12], when: 'colouring sheet' },
    { label: 'Quit', at: [40, 318], when: 'chooser colouring sheet' },
    { label: 'Clear', at: [171, 318], when: 'colouring' },
    { label: 'New Picture', at: [285, 318], when: 'colouring sheet' },
    { label: 'Page', at: [470, 315], when: 'chooser' },
    { label: 'Timer', at: [580, 315], when: 'chooser' },
  ];
  // The host's own, as their Ctrl keys.
  const hostButtons = [
    { label: 'Undo', key: 'z', when: 'colouring sheet' },
    { label: 'Redo', key: 'y', when: 'colouring sheet' },
    { label: 'Save', key: 's', when: 'colouring sheet' },
    // Not in the chooser: without a pointer to hover, no outline there is the one meant.
    { label: 'Print', key: 'p', when: 'colouring sheet' },
  ];
  // The keys the program waits for, by what it is doing; `repeats` keys repeat while held.
  const keyPads = {
    title: [['Space', ' '], ['Enter', 'Enter']],
    saver: [['Space', ' ']],
    timer: [['1', '1'], ['2', '2'], ['3', '3'], ['4', '4'], ['5', '5'], ['6', '6'], ['7', '7'], ['8', '8'],
            ['9', '9'], ['⌫', 'Backspace', 'Backspace'], ['0', '0'], ['Enter', 'Enter']],
    pen: [['↖', 'Home', 'Home'], ['↑', 'ArrowUp', 'Up'], ['↗', 'PageUp', 'PgUp'],
          ['←', 'ArrowLeft', 'Left'], ['Space', ' ', 'Space: the pen up or down'], ['→', 'ArrowRight', 'Right'],
          ['↙', 'End', 'End'], ['↓', 'ArrowDown', 'Down'], ['↘', 'PageDown', 'PgDn'], ['Q', 'q', 'Q: the end of drawing']],
  };
  const repeats = new Set(['Home', 'ArrowUp', 'PageUp', 'ArrowLeft', 'ArrowRight', 'End', 'ArrowDown', 'PageDown']);

  // A control pressed by a finger (or a mouse) acts on its press and stops on its release;
  // one activated from the keyboard does both at once.
  function control(element, press, release) {
    let held = null;
    element.addEventListener('pointerdown', (ev) => {
      if (ev.button > 0) return;
      ev.preventDefault();
      try { element.setPointerCapture(ev.pointerId); } catch (e) { }
      held = ev.pointerId;
      press();
    });
    const end = (ev) => {
      if (held === null || ev.pointerId !== held) return;
      held = null;
      if (release) release();
    };
    element.addEventListener('pointerup', end);
    element.addEventListener('pointercancel', end);
    element.addEventListener('lostpointercapture', end);
    element.addEventListener('click', (ev) => {
      if (ev.detail !== 0) return;
      press();
      if (release) setTimeout(release, 100);
    });
  }
  function makeButton(label, title) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = label;
    if (title) b.title = title;
    return b;
  }

  // The swatches: each a small canvas of the crayon's paint, 16 screen pixels wide and 12
  // high, which a square shows at the screen's own pixel shape.
  const swatches = document.createElement('div');
  swatches.id = 'swatches';
  swatches.className = 'group';
  swatches.dataset.when = 'colouring sheet';
  let chosen = 0;
  const swatchButtons = [];
  for (let r = 0; r < 6; r++)
    for (let c = 0; c < 7; c++) {
      const b = makeButton('', `Crayon ${r + 1}, ${c + 1}`);
      b.className = 'swatch';
      const sheet = document.createElement('canvas');
      sheet.width = 16;
      sheet.height = 12;
      b.appendChild(sheet);
      const index = swatchButtons.length;
      control(b, () => { choose(index); page.press(paintX[c], paintY[r], true); }, () => page.press(paintX[c], paintY[r], false));
      swatchButtons.push(b);
      swatches.appendChild(b);
    }
  pad.appendChild(swatches);
  function choose(index) {
    swatchButtons[chosen].classList.remove('chosen');
    chosen = index;
    swatchButtons[chosen].classList.add('chosen');
  }
  choose(0);
  // A press on a crayon of the screen itself is marked too.
  page.pressedAt = (x, y) => {
    if (page.activity !== 'colouring' && page.activity !== 'sheet') return;
    const r = pickRows.findIndex(([a, b]) => y >= a && y <= b);
    const c = pickColumns.findIndex(([a, b]) => x >= a && x <= b);
    if (r >= 0 && c >= 0) choose(r * 7 + c);
  };
  // Painted once from the first frame of the colouring, when the pointer is on the picture
  // and the palette is as start-up drew it. A tile repeats every 8 pixels across and every
  // 1, 2 or 4 rows down; the body of each crayon holds a whole repeat.
  let lastFrame = null, painted = false;
  page.listeners.frame.push((frame) => { lastFrame = frame; });
  function paintSwatches() {
    if (painted || !lastFrame) return;
    painted = true;
    for (let r = 0; r < 6; r++)
      for (let c = 0; c < 7; c++) {
        const x0 = 517 + 15 * c, y0 = 63 + 40 * r;
        const sheet = swatchButtons[r * 7 + c].firstChild;
        const g = sheet.getContext('2d');
        const out = g.createImageData(16, 12);
        for (let j = 0; j < 12; j++)
          for (let i = 0; i < 16; i++) {
            const from = 4 * ((y0 + (j % 4)) * 640 + x0 + (i % 8)), to = 4 * (j * 16 + i);
            for (let k = 0; k < 4; k++) out.data[to + k] = lastFrame.data[from + k];
          }
        g.putImageData(out, 0, 0);
      }
  }

  // The keys, a pad for each thing the program waits for.
  for (const [activity, keys] of Object.entries(keyPads)) {
    const group = document.createElement('div');
    group.className = `group keys ${activity}`;
    group.dataset.when = activity;
    for (const [label, key, title] of keys) {
      const b = makeButton(label, title);
      let repeat = 0;
      const stop = () => { clearTimeout(repeat); clearInterval(repeat); repeat = 0; };
      control(b, () => {
        page.sendKey(key, 0);
        if (!repeats.has(key)) return;
        stop();
        repeat = setTimeout(() => { repeat = setInterval(() => page.sendKey(key, 0, true), 60); }, 400);
      }, stop);
      group.appendChild(b);
    }
    pad.appendChild(group);
  }
  // The screen's buttons and the host's.
  for (const { label, title, at, when } of screenButtons) {
    const b = makeButton(label, title);
    b.dataset.when = when;
    control(b, () => page.press(at[0], at[1], true), () => page.press(at[0], at[1], false));
    buttons.appendChild(b);
  }
  for (const { label, key, when } of hostButtons) {
    const b = makeButton(label);
    b.dataset.when = when;
    control(b, () => page.sendKey(key, 2));
    buttons.appendChild(b);
  }
  const mostButtons = 8;  // the colouring's: S, Quit, Clear, New Picture, Undo, Redo, Save, Print

  function showFor(activity) {
    for (const e of panel.querySelectorAll('[data-when]'))
      e.hidden = !e.dataset.when.split(' ').includes(activity);
    if (activity === 'colouring' || activity === 'sheet') paintSwatches();
  }
  page.listeners.activity.push(showFor);

  // The layout: the screen as large as it can be beside the controls (in landscape) or above
  // them (in portrait), whichever leaves it larger. Nothing moves when the program changes
  // what it waits for: the room is kept for the most there can be.
  const kLongestHint = 'Arrow keys draw, space bar switches pen, Q ends drawing';
  function barHeight(width) {
    bar.style.width = `${width}px`;
    const text = statusLine.textContent;
    statusLine.textContent = kLongestHint;
    const h = bar.offsetHeight;
    statusLine.textContent = text;
    return h;
  }
  function place(e, x, y, w, h) {
    Object.assign(e.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: h === undefined ? '' : `${h}px` });
  }
  function layout() {
    if (!page.touch) return;
    const W = stage.clientWidth, H = stage.clientHeight, m = 4, g = 4;
    const cell = Math.max(48, Math.min(72, Math.floor(Math.min(W, H) / 13)));
    const padW = 7 * cell + 6 * g, padH = 6 * cell + 5 * g, bw = Math.round(cell * 1.7);
    const grid = (width) => {
      const cols = Math.max(1, Math.min(mostButtons, Math.floor((width + g) / (bw + g))));
      const rows = Math.ceil(mostButtons / cols);
      return { cols, rows, w: width, h: rows * cell + (rows - 1) * g };
    };
    const screenWidth = (w, h) => Math.floor(Math.max(0, Math.min(w, h * 4 / 3)));
    const options = [];
    {  // everything under the screen
      const inner = W - 2 * m, b = grid(inner), bh = barHeight(inner);
      const cw = screenWidth(inner, H - 2 * m - 3 * g - bh - padH - b.h);
      options.push({ cw, place: () => {
        const ch = cw * 3 / 4, total = ch + bh + padH + b.h + 3 * g;
        let y = Math.max(m, (H - total) / 2);
        place(view, (W - cw) / 2, y, cw, ch); y += ch + g;
        place(bar, m, y, inner); y += bh + g;
        place(pad, (W - padW) / 2, y, padW, padH); y += padH + g;
        place(buttons, m, y, inner, b.h);
        return b;
      } });
    }
    {  // the crayons beside the screen, the buttons under them
      const b = grid(padW);
      if (padH + g + b.h <= H - 2 * m) {
        const left = W - 2 * m - g - padW, bh = barHeight(left);
        const cw = screenWidth(left, H - 2 * m - g - bh);
        options.push({ cw, place: () => {
          const ch = cw * 3 / 4, x = m + (left - cw) / 2, y = Math.max(m, (H - ch - g - bh) / 2);
          place(view, x, y, cw, ch);
          place(bar, m, y + ch + g, left);
          const py = Math.max(m, (H - padH - g - b.h) / 2);
          place(pad, W - m - padW, py, padW, padH);
          place(buttons, W - m - padW, py + padH + g, padW, b.h);
          return b;
        } });
      }
    }
    {  // the buttons in a column of their own on the left
      const fit = Math.max(1, Math.floor((H - 2 * m + g) / (cell + g)));
      const cols = Math.ceil(mostButtons / fit), rows = Math.ceil(mostButtons / cols);
      const b = { cols, rows, w: cols * bw + (cols - 1) * g, h: rows * cell + (rows - 1) * g };
      const left = W - 2 * m - 2 * g - padW - b.w, bh = barHeight(left);
      const cw = screenWidth(left, H - 2 * m - g - bh);
      options.push({ cw, place: () => {
        const ch = cw * 3 / 4, x = m + b.w + g, y = Math.max(m, (H - ch - g - bh) / 2);
        place(buttons, m, Math.max(m, (H - b.h) / 2), b.w, b.h);
        place(view, x + (left - cw) / 2, y, cw, ch);
        place(bar, x, y + ch + g, left);
        place(pad, W - m - padW, Math.max(m, (H - padH) / 2), padW, padH);
        return b;
      } });
    }
    const best = options.reduce((a, b) => (b.cw > a.cw ? b : a));
    const b = best.place();
    stage.style.setProperty('--cell', `${cell}px`);
    buttons.style.gridTemplateColumns = `repeat(${b.cols}, 1fr)`;
    buttons.style.gridAutoRows = `${cell}px`;
  }
  function touchMode() {
    stage.classList.add('touch');
    panel.hidden = false;
    showFor(page.activity);
    layout();
  }
  page.listeners.touch.push(touchMode);
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  if (window.matchMedia && matchMedia('(any-pointer: coarse)').matches) page.fingerSeen();
  page.layout = layout;
})();
