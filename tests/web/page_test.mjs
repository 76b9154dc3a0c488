// The browser build in headless chromium: a session from the title to Quit, with the
// canvas compared against the headless runner's frames for the same clicks and keys, a tap,
// a timer whose alarm is listened to, and the pen on the drawing sheet.
//   WEB_DIR: the built page (build-web); TINTAVEL_BIN: the native program, for its headless runner.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { start, open, pagePoint, sleep, dumpToRgb, canvasRgb, pixel, until, differences, leaveTitle, watchConsole } from './browser.mjs';

const webDir = process.env.WEB_DIR;
const runner = process.env.TINTAVEL_BIN;


// The session, step by step, as the headless runner's script and as browser actions.
const kEsc = 'Escape';
const steps = [
  { title: true },                                   // any key ends the title
  { click: [340, 80] },                              // slot 4 of page 1, the car
  { click: [522, 75] },                              // the first crayon
  { click: [380, 190] },                             // fill the rear side window
  { tap: [250, 140] },                               // a tap fills the sky
  { park: true, checkpoint: 'picture' },
  { click: [280, 325], prompt: true },               // New Picture asks first
  { click: [200, 200], buttonTune: true, answer: true },  // YES
  { click: [430, 244] },                             // slot 15, the drawing sheet
  { key: 'ArrowRight', times: 12 }, { key: 'ArrowDown', times: 6 }, { key: ' ' },
  { key: 'ArrowLeft', times: 5 }, { key: ' ' }, { key: 'PageDown', times: 4 }, { type: 'q' },
  { park: true, checkpoint: 'sheet' },
  { click: [280, 325], prompt: true }, { click: [200, 200], answer: true },  // New Picture, YES
  { click: [580, 315] },                             // Timer
  { type: '1' }, { key: 'Enter' },
  { alarm: true },                                   // the browser's clock runs a minute on
  { click: [80, 85] },                               // slot 1, the house
  { click: [40, 325], prompt: true },                // Quit asks first, with a picture open
  { click: [200, 200], answer: true },               // YES: the closing screen
  { key: 'Enter', ends: true },
];
const kPark = [600, 320];  // below the compared rows, where the pointer stays out of the way
const scriptKey = { Escape: 'esc', Enter: 'enter', ArrowRight: 'right', ArrowLeft: 'left', ArrowDown: 'down',
                    PageDown: 'pgdn', ' ': 'space' };

function headlessScript(dir) {
  const lines = [];
  for (const s of steps) {
    if (s.title) lines.push('wait 7', `key ${scriptKey[kEsc]}`, 'wait 1.5');
    const at = s.click || s.tap;
    if (at) lines.push(`click ${at[0]} ${at[1]}`, 'wait 1');
    if (s.type) lines.push(`type "${s.type.toUpperCase()}"`, 'wait 0.3');
    if (s.key) for (let i = 0; i < (s.times || 1); i++) lines.push(`key ${scriptKey[s.key]}`, 'wait 0.05');
    if (s.park) lines.push(`move ${kPark[0]} ${kPark[1]}`, 'wait 0.5');
    if (s.checkpoint) lines.push(`dump ${join(dir, s.checkpoint + '.raw')}`);
    if (s.checkpoint === 'sheet') break;  // the rest is the browser's own
  }
  return lines.join('\n') + '\n';
}




// Frequencies of the sounding stretches in the samples, from their zero crossings.
function toneFrequencies(samples, rate) {
  const found = [];
  let begin = -1, crossings = 0;
  for (let i = 0; i <= samples.length; i++) {
    const v = i < samples.length ? samples[i] : 0;
    if (v !== 0 && begin < 0) { begin = i; crossings = 0; }
    else if (v !== 0 && i > begin && (v < 0) !== (samples[i - 1] < 0) && samples[i - 1] !== 0) crossings++;
    else if (v === 0 && begin >= 0) {
      const seconds = (i - begin) / rate;
      if (seconds > 0.1) found.push(crossings / 2 / seconds);
      begin = -1;
    }
  }
  return found;
}

let browser, url, close;
before(async () => {
  assert.ok(webDir && existsSync(join(webDir, 'index.html')), `no browser build in ${webDir} (make web)`);
  ({ browser, url, close } = await start(webDir));
});
after(async () => { if (close) await close(); });


test('a session from the title to Quit colours, taps, times, draws and ends as the headless runner does', async () => {
  assert.ok(runner && existsSync(runner), `no native program at ${runner}`);
  const tmp = mkdtempSync(join(tmpdir(), 'tintavel-web-test-'));
  try {
    writeFileSync(join(tmp, 'session.script'), headlessScript(tmp));
    execFileSync(runner, ['--headless', '--script', join(tmp, 'session.script'), '--colourings', join(tmp, 'colourings')], { stdio: 'inherit' });

    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768, hasTouch: true });
    // The clock can be moved on, as a system clock can be stepped. It starts 20 seconds into
    // a minute, so the timer is set well inside one and its minute runs out when moved on.
    await page.evaluateOnNewDocument(() => {
      const now = Date.now;
      window.clockOffset = ((80 - new Date(now()).getSeconds()) % 60) * 1000;
      Date.now = () => now() + window.clockOffset;
    });
    const errors = [], warnings = [];
    page.on('pageerror', (e) => errors.push(e.message));
    watchConsole(page, warnings);
    await page.goto(url);
    await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });
    // The tab is named after the program, and says, as the status line does, what it waits
    // for, in a finger's words on a touch screen.
    assert.equal(await page.title(), 'TINTAVEL - Tap the screen to start');
    assert.equal(await page.$eval('#status', (e) => e.textContent), 'Tap the screen to start');
    assert.equal(await page.evaluate(() => Module.page.samplesPulled), 0, 'no audio before a gesture');
    // The browser keeps its shortcuts and the keys the program has no use for; the canvas
    // has no context menu.
    const kept = await page.evaluate(() => {
      const keys = [{ key: 'r', ctrlKey: true }, { key: 'F5' }, { key: 'c', metaKey: true }, { key: 'f', altKey: true }];
      const out = keys.map((k) => {
        const e = new KeyboardEvent('keydown', { ...k, cancelable: true });
        window.dispatchEvent(e);
        return e.defaultPrevented;
      });
      const menu = new MouseEvent('contextmenu', { cancelable: true, bubbles: true });
      document.getElementById('screen').dispatchEvent(menu);
      return { out, menu: menu.defaultPrevented };
    });
    assert.deepEqual(kept, { out: [false, false, false, false], menu: true });
    await page.evaluate(() => {
      window.heard = [];
      Module.page.audioTap = (s, rate) => { window.heard.push(...s); window.rate = rate; };
    });

    const to = (x, y) => pagePoint(page, x, y);
    for (const s of steps) {
      if (s.title) await leaveTitle(page, () => page.keyboard.press(kEsc));
      if (s.buttonTune) await page.evaluate(() => { window.heard = []; });
      if (s.click) {
        const [x, y] = await to(...s.click);
        await page.mouse.move(x, y);
        await page.mouse.down();
        await sleep(60);
        await page.mouse.up();
        await sleep(600);
      }
      // The prompt's green YES strip: shown after a command's click, gone after the answer.
      if (s.prompt || s.answer) {
        const shown = async () => (await pixel(page, 182, 210)) === 0x55ff55;
        await until((s.prompt ? 'the prompt' : 'the answered prompt') + ` after the click at ${s.click}`, async () =>
          (await shown()) === !!s.prompt || (s.prompt ? 'no prompt' : 'the prompt stays'));
      }
      if (s.tap) {
        const [x, y] = await to(...s.tap);
        const before = await pixel(page, ...s.tap);
        await page.touchscreen.tap(x, y);
        await until('the tap fills', async () => (await pixel(page, ...s.tap)) !== before || 'unchanged');
      }
      if (s.type) { await page.keyboard.type(s.type, { delay: 30 }); await sleep(200); }
      if (s.key) {
        for (let i = 0; i < (s.times || 1); i++) await page.keyboard.press(s.key, { delay: 10 });
        await sleep(200);
      }
      if (s.park) await page.mouse.move(...(await to(...kPark)));
      if (s.checkpoint) {
        const expected = dumpToRgb(readFileSync(join(tmp, s.checkpoint + '.raw')));
        await until(`the ${s.checkpoint} as the headless runner has it`,
                    async () => differences(await canvasRgb(page), expected));
      }
      if (s.alarm) {
        await page.evaluate(() => { window.heard = []; window.clockOffset += 60000; });
        // "Times Up" shows in green while the alarm sounds, three seconds and the last tune.
        const timesUp = async () => {
          const shown = await canvasRgb(page);
          for (let y = 312; y <= 319; y++)
            for (let x = 548; x <= 620; x++) if (shown[y * 640 + x] === 0x55ff55) return true;
          return 'no "Times Up"';
        };
        await until('the alarm', timesUp);
        await until('the alarm\'s end', async () => (await timesUp()) === true ? 'still sounding' : true);
        const { heard, rate } = await page.evaluate(() => ({ heard: window.heard, rate: window.rate }));
        const tones = toneFrequencies(heard, rate);
        const near = (hz) => tones.some((f) => Math.abs(f - hz) / hz < 0.02);
        assert.ok(near(699.4) && near(523.1), `the alarm's F and C, heard ${tones.map(Math.round)}`);
        // The clock back a minute: the timer, armed again, is two minutes away.
        await page.evaluate(() => { window.clockOffset -= 60000; });
      }
      if (s.buttonTune) {
        await sleep(500);
        const heard = await page.evaluate(() => window.heard);
        assert.ok(heard.length > 0, 'the button tune pulls samples');
        assert.ok(heard.every((v) => v === 0), 'the button tune is pauses only');
      }
      if (s.ends) {
        await page.waitForSelector('#again', { visible: true, timeout: 8000 });
        assert.equal(await page.evaluate(() => Module.page.status), 0);
      }
    }
    assert.deepEqual(errors, []);
    // Nor a warning: the sound, say, goes through an AudioWorklet, not a deprecated node.
    assert.deepEqual(warnings, []);
    await page.close();
  } finally {
    rmSync(tmp, { recursive: true, force: true });
  }
});

// Where the page can make no sound (no Web Audio, or none allowed yet), the tune of a
// button still takes its time and ends, as with --mute on the desktop.
test('without sound output a tune still takes its time and ends', async () => {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });
  await leaveTitle(page, () => page.keyboard.press(kEsc));
  // The Page button: its press, a pause and the button tune, then the other page's number.
  const label = async () => {
    const shown = await canvasRgb(page);
    let v = '';
    for (let y = 320; y < 328; y++) for (let x = 488; x < 496; x++) v += shown[y * 640 + x].toString(16);
    return v;
  };
  const before = await label();
  const [x, y] = await pagePoint(page, 470, 315);
  const pressed = Date.now();
  await page.mouse.click(x, y, { delay: 60 });
  await until('the other page after the button tune', async () => (await label()) !== before || 'still page 1');
  const took = Date.now() - pressed;
  // 0.3 s of pause and 0.23 s of tune; the rest is the browser's and the test's own time.
  assert.ok(took > 450 && took < 3000, `the other page after ${took} ms`);
  assert.equal(await page.evaluate(() => Module.page.samplesPulled), 0);
  assert.deepEqual(errors, []);
  await page.close();
});

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z undo and redo fills (a click's and a tap's), the status
// line says what the timer entry waits for, and Ctrl+S offers the picture as a PNG.
test('undo, redo, the hints and the saved picture work in the browser', async () => {
  const tmp = mkdtempSync(join(tmpdir(), 'tintavel-web-save-'));
  const cdp = await browser.target().createCDPSession();
  try {
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: tmp, eventsEnabled: true });
    const { page, errors } = await open(browser, url, { width: 1024, height: 768, hasTouch: true });
    const status = () => page.$eval('#status', (e) => e.textContent);

    // The host's keys are the page's, never the browser's, and never the program's keys:
    // the title, which any key ends, stays.
    const taken = await page.evaluate(() => [{ key: 'z' }, { key: 'y' }, { key: 'Z', shiftKey: true }, { key: 's' }]
      .map((k) => {
        const e = new KeyboardEvent('keydown', { ...k, ctrlKey: true, cancelable: true });
        window.dispatchEvent(e);
        return e.defaultPrevented;
      }));
    assert.deepEqual(taken, [true, true, true, true]);
    await sleep(300);
    assert.equal(await status(), 'Tap the screen to start');
    assert.notEqual(await pixel(page, 300, 345), 0x0000aa, 'the title is still showing');

    await leaveTitle(page, () => page.keyboard.press(kEsc));
    assert.equal(await status(), 'Tap a picture');
    assert.equal(await page.title(), 'TINTAVEL - Tap a picture');
    const to = (x, y) => pagePoint(page, x, y);
    const click = async (x, y) => {
      await page.mouse.move(...(await to(x, y)));
      await page.mouse.down();
      await sleep(60);
      await page.mouse.up();
      await sleep(400);
    };
    const park = async () => page.mouse.move(...(await to(...kPark)));
    const settled = async (what, expected) => { await park(); await until(what, async () => differences(await canvasRgb(page), expected)); };
    // The timer entry takes every key, and says so.
    await click(580, 315);
    await until('the timer entry\'s hint', async () =>
      (await status()) === 'Type the minutes (1 to 45), then Enter' || await status());
    assert.equal(await page.title(), 'TINTAVEL - Type the minutes (1 to 45), then Enter');
    await page.keyboard.type('9');
    await page.keyboard.press('Enter');
    await until('the chooser\'s hint', async () => (await status()) === 'Tap a picture' || await status());
    await click(340, 80);  // the car
    await click(522, 75);  // the first crayon
    await park();
    await sleep(300);
    const blank = await canvasRgb(page);
    await click(380, 190);
    await park();
    await until('the click fills', async () => differences(await canvasRgb(page), blank) !== true || 'unchanged');
    const clicked = await canvasRgb(page);
    await page.touchscreen.tap(...(await to(250, 140)));
    await park();
    // Until the parked pointer has left the tap's point too, or it would be kept in the picture.
    let tapped;
    await until('the tap fills', async () => {
      tapped = await canvasRgb(page);
      if (differences(tapped, clicked) === true) return 'unchanged';
      const paint = clicked[190 * 640 + 380];
      return [249, 250, 251].every((x) => tapped[140 * 640 + x] === paint) || 'the pointer is still at the tap';
    });

    const ctrl = async (key, shift = false) => {
      await page.keyboard.down('Control');
      if (shift) await page.keyboard.down('Shift');
      await page.keyboard.press(key);
      if (shift) await page.keyboard.up('Shift');
      await page.keyboard.up('Control');
    };
    await ctrl('z');
    await settled('Ctrl+Z takes the tap back', clicked);
    await ctrl('z');
    await settled('a second Ctrl+Z takes the click back', blank);
    await ctrl('y');
    await settled('Ctrl+Y brings the click back', clicked);
    await ctrl('Z', true);
    await settled('Ctrl+Shift+Z brings the tap back', tapped);

    // The PNG: the canvas inside the car's frame, each pixel two wide and 480/350 high.
    await ctrl('s');
    let name = '';
    await until('the download', async () => {
      const files = readdirSync(tmp).filter((f) => f.endsWith('.png'));
      if (files.length) name = files[0];
      return !!name || 'no PNG in the download folder';
    });
    assert.match(name, /^car-\d{4}-\d\d-\d\d-\d{6}\.png$/);
    assert.equal(await status(), `Saved: ${name}`);
    assert.equal(await page.title(), `TINTAVEL - Saved: ${name}`);
    const png = readFileSync(join(tmp, name)).toString('base64');
    const mismatch = await page.evaluate(async (png) => {
      const img = new Image();
      img.src = `data:image/png;base64,${png}`;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const saved = g.getImageData(0, 0, c.width, c.height).data;
      const shown = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 350).data;
      const area = { x: 15, y: 29, w: 483, h: 269 };
      if (c.width !== area.w * 2 || c.height !== 738) return `${c.width}x${c.height}`;
      for (let oy = 0; oy < c.height; oy++)
        for (let ox = 0; ox < c.width; ox++) {
          const y = area.y + Math.floor((2 * oy + 1) * area.h / (2 * c.height));
          const s = 4 * (y * 640 + area.x + (ox >> 1)), o = 4 * (oy * c.width + ox);
          for (let k = 0; k < 3; k++) if (saved[o + k] !== shown[s + k]) return `differs at (${ox}, ${oy})`;
        }
      return '';
    }, png);
    assert.equal(mismatch, '');

    assert.deepEqual(errors, []);
    await page.close();
  } finally {
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'default' }).catch(() => { });
    await cdp.detach().catch(() => { });
    rmSync(tmp, { recursive: true, force: true });
  }
});

// ?keyboard-pointer: the arrows move the pointer and Enter clicks, but only where the
// program reads no keys (the title takes the arrow as its own key). A gamepad's stick and
// D-pad move it and its A button clicks.
test('the keyboard pointer and a gamepad steer the pointer and click', async () => {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await page.evaluateOnNewDocument(() => {
    const pad = { connected: true, index: 0, id: 'test pad', mapping: 'standard', axes: [0, 0, 0, 0],
                  buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
    window.testPad = pad;
    navigator.getGamepads = () => [pad];
  });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${url}?keyboard-pointer`);
  await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });
  const status = () => page.$eval('#status', (e) => e.textContent);
  assert.equal(await status(), 'Press any key');
  await leaveTitle(page, () => page.keyboard.press('ArrowRight'));
  assert.equal(await status(), 'Click a picture');

  // Where the pointer is drawn: the left and top of what differs from the frame with the
  // pointer parked, away from where it was parked.
  await page.mouse.move(...(await pagePoint(page, ...kPark)));
  await sleep(300);
  const parked = await canvasRgb(page);
  const pointerAt = async () => {
    const shown = await canvasRgb(page);
    let x0 = 640, y0 = 350;
    for (let y = 0; y < 300; y++)
      for (let x = 0; x < 560; x++)
        if (shown[y * 640 + x] !== parked[y * 640 + x]) { x0 = Math.min(x0, x); y0 = Math.min(y0, y); }
    return [x0, y0];
  };
  await page.mouse.move(...(await pagePoint(page, 300, 100)));
  await sleep(300);
  const [x1, y1] = await pointerAt();
  await page.keyboard.down('ArrowRight');
  await sleep(400);
  await page.keyboard.up('ArrowRight');
  await sleep(200);
  const [x2, y2] = await pointerAt();
  assert.ok(x2 - x1 >= 10 && y2 === y1, `the held arrow moves the pointer from ${x1},${y1} to ${x2},${y2}`);

  // The page listens for a pad now and then, not all the time: the stick is held until
  // the pad is found and has moved the pointer.
  await page.evaluate(() => { window.testPad.axes[1] = 1; window.dispatchEvent(new Event('gamepadconnected')); });
  await until('the stick moves the pointer', async () => (await pointerAt())[1] - y2 >= 10 || 'not yet');
  await page.evaluate(() => { window.testPad.axes[1] = 0; });
  await sleep(200);
  const [x3, y3] = await pointerAt();
  assert.ok(y3 - y2 >= 10 && x3 === x2, `the stick moves the pointer from ${x2},${y2} to ${x3},${y3}`);
  await page.evaluate(() => { window.testPad.buttons[14] = { pressed: true, value: 1 }; });  // the D-pad's left
  await sleep(300);
  await page.evaluate(() => { window.testPad.buttons[14] = { pressed: false, value: 0 }; });
  await sleep(200);
  const [x4, y4] = await pointerAt();
  assert.ok(x3 - x4 >= 10 && y4 === y3, `the D-pad moves the pointer from ${x3},${y3} to ${x4},${y4}`);

  // A on the car's thumbnail opens it; Enter on a crayon picks it and in the picture fills.
  const press = async (how) => {
    if (how === 'A') {
      await page.evaluate(() => { window.testPad.buttons[0] = { pressed: true, value: 1 }; });
      await sleep(100);
      await page.evaluate(() => { window.testPad.buttons[0] = { pressed: false, value: 0 }; });
    } else {
      await page.keyboard.press('Enter', { delay: 60 });
    }
    await sleep(600);
  };
  await page.mouse.move(...(await pagePoint(page, 340, 80)));
  const frame = await pixel(page, 60, 52);  // the first thumbnail's frame
  await press('A');
  await until('the car opened', async () => (await pixel(page, 60, 52)) !== frame || 'still choosing');
  await page.mouse.move(...(await pagePoint(page, 522, 75)));
  await press('Enter');
  await page.mouse.move(...(await pagePoint(page, 380, 190)));
  const before = await pixel(page, 385, 195);
  await press('Enter');
  assert.equal(await status(), 'Pick a crayon, then an area');
  await until('Enter fills', async () => (await pixel(page, 385, 195)) !== before || 'unchanged');
  assert.deepEqual(errors, []);
  await page.close();
});

// The saver never reads the mouse, and a quick click on its box leaves a release waiting to
// be seen twice: it must still draw at its pace (about 250 sparkles a second, nine points
// each), neither racing through thousands nor standing still while the release waits. Its
// clock starts 5 s into a minute, so that the saver draws a long phase of sparkles: from
// second 50 its passes blank the screen every few sparkles.
test('a quick click starts the screen saver at its pace', async () => {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    const now = Date.now;
    const offset = ((65 - new Date(now()).getSeconds()) % 60) * 1000;
    Date.now = () => now() + offset;
  });
  await page.goto(url);
  await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });
  await leaveTitle(page, () => page.keyboard.press(kEsc));
  await page.mouse.click(...(await pagePoint(page, 340, 80)), { delay: 60 });
  await until('the car opened', async () =>
    (await page.evaluate(() => Module.page.activity)) === 'colouring' || 'still choosing');
  await sleep(300);  // the main screen drawn
  await page.mouse.click(...(await pagePoint(page, 10, 10)));
  await sleep(500);
  const lit = (await canvasRgb(page)).filter((p) => p !== 0).length;
  assert.ok(lit > 100 && lit < 640 * 350 / 30, `${lit} pixels lit half a second into the saver`);
  await page.close();
});
