// The browser build in headless chromium: a session from the title to Quit, with the
// canvas compared against the headless runner's frames for the same clicks and keys, a tap,
// a timer whose alarm is listened to, and the pen on the drawing sheet.
//   WEB_DIR: the built page (build-web); TINTAVEL_BIN: the native program, for its headless runner.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { start, pagePoint, sleep, dumpToRgb, canvasRgb, pixel, until, differences, leaveTitle } from './browser.mjs';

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
    execFileSync(runner, ['--headless', '--script', join(tmp, 'session.script')], { stdio: 'inherit' });

    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768, hasTouch: true });
    // The clock can be moved on, as a system clock can be stepped. It starts 20 seconds into
    // a minute, so the timer is set well inside one and its minute runs out when moved on.
    await page.evaluateOnNewDocument(() => {
      const now = Date.now;
      window.clockOffset = ((80 - new Date(now()).getSeconds()) % 60) * 1000;
      Date.now = () => now() + window.clockOffset;
    });
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(url);
    await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });
    // The tab is named after the program, and says, as the status line does, what it waits for.
    assert.equal(await page.title(), 'TINTAVEL - Press any key');
    assert.equal(await page.$eval('#status', (e) => e.textContent), 'Press any key');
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
