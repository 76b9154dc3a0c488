// The page by finger alone, in headless chromium with touch events only (no mouse, no
// keyboard), on a tablet and a phone each way up: the title by a tap, the timer set on the
// number pad, a picture, a crayon from the touch palette, a fill, undo, redo, save, print, the
// screen saver and back, New Picture, all again in full screen, then Quit and Play again.
// The canvas is compared with the headless runner's frames for the same presses, and every
// control is measured: at least 48 CSS px on its short side, inside the window.
//   WEB_DIR: the built page (build-web/site); TINTAVEL_BIN: the native program, for its headless runner.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { start, pagePoint, sleep, dumpToRgb, canvasRgb, until, differences, leaveTitle, watchConsole } from './browser.mjs';

const webDir = process.env.WEB_DIR;
const runner = process.env.TINTAVEL_BIN;

// Where a tap leaves the pointer out of the compared rows without pressing anything: below
// the buttons' band and right of Timer (the pointer stops at y 320).
const kPark = [630, 340];
const kCar = [340, 80], kFill = [380, 190], kYes = [200, 200];
const kCrayon = { row: 1, column: 3, at: [550, 75] };  // light green, at its paint point

let tmp, frames, browser, url, close;
before(async () => {
  assert.ok(webDir && existsSync(join(webDir, 'index.html')), `no browser build in ${webDir} (make web)`);
  assert.ok(runner && existsSync(runner), `no native program at ${runner}`);
  tmp = mkdtempSync(join(tmpdir(), 'tintavel-web-touch-'));
  const dump = (name) => `move ${kPark[0]} 320\nwait 0.3\ndump ${join(tmp, name + '.raw')}\n`;
  writeFileSync(join(tmp, 'touch.script'),
    'wait 7\nkey space\nwait 1.5\n' +
    'click 580 315\nwait 1\ntype "45"\nkey enter\nwait 0.5\n' + dump('timer') +
    `click ${kCar.join(' ')}\nwait 1\nclick ${kCrayon.at.join(' ')}\nwait 0.5\n` + dump('picked') +
    `click ${kFill.join(' ')}\nwait 1\n` + dump('filled'));
  execFileSync(runner, ['--headless', '--script', join(tmp, 'touch.script'), '--colourings', join(tmp, 'colourings')], { stdio: 'inherit' });
  frames = {};
  for (const name of ['timer', 'picked', 'filled']) frames[name] = dumpToRgb(readFileSync(join(tmp, name + '.raw')));
  ({ browser, url, close } = await start(webDir));
});
after(async () => {
  if (close) await close();
  if (tmp) rmSync(tmp, { recursive: true, force: true });
});

// Every visible control of the page (or the one labelled `only`): its label and box. One in a
// panel that scrolls (the help) is measured where a finger scrolls it to, with whether a tap
// there reaches it rather than what covers it.
function controls(page, only) {
  return page.evaluate((only) => {
    const scroller = (b) => {
      for (let e = b.parentElement; e; e = e.parentElement)
        if (['auto', 'scroll'].includes(getComputedStyle(e).overflowY)) return e;
      return null;
    };
    return [...document.querySelectorAll('#stage button')]
      .filter((b) => b.getClientRects().length && getComputedStyle(b).visibility !== 'hidden')
      .filter((b) => !only || (b.textContent || b.title) === only)
      .map((b) => {
        const scrolled = scroller(b) !== null;
        if (scrolled) b.scrollIntoView({ block: 'nearest' });
        const r = b.getBoundingClientRect();
        const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
        return { label: b.textContent || b.title, x: r.x, y: r.y, w: r.width, h: r.height, scrolled,
                 reached: b.contains(hit) };
      });
  }, only);
}
async function checkSizes(page, where) {
  const { width, height } = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  for (const c of await controls(page)) {
    assert.ok(Math.min(c.w, c.h) >= 48, `${where}: "${c.label}" is ${c.w}x${c.h}`);
    assert.ok(c.x >= 0 && c.y >= 0 && c.x + c.w <= width + 0.5 && c.y + c.h <= height + 0.5,
              `${where}: "${c.label}" at ${c.x},${c.y} is outside the ${width}x${height} window`);
    assert.ok(!c.scrolled || c.reached, `${where}: "${c.label}", scrolled into sight, is under something else`);
  }
  assert.equal(await page.evaluate(() => document.scrollingElement.scrollTop), 0, `${where}: the page itself scrolled`);
}

// A finger on `page`: taps on the page, on screen pixels and on controls by their label.
function finger(page, where) {
  // A child's tap lasts about a tenth of a second, and the finger takes a moment to reach
  // the next place: the program reads where the pointer is when it sees a press, not where
  // it was pressed.
  const tap = async (x, y) => {
    await page.touchscreen.touchStart(x, y);
    await sleep(100);
    await page.touchscreen.touchEnd();
    await sleep(150);
  };
  const tapScreen = async (x, y) => tap(...(await pagePoint(page, x, y)));
  const tapControl = async (label) => {
    const [c] = await controls(page, label);
    assert.ok(c, `${where}: no "${label}" to tap, only ${(await controls(page)).map((b) => b.label)}`);
    await tap(c.x + c.w / 2, c.y + c.h / 2);
  };
  const activity = () => page.evaluate(() => Module.page.activity);
  const waitFor = (what) => until(`${where}: the ${what}`, async () => (await activity()) === what || `still ${await activity()}`);
  const pastTitle = () => leaveTitle(page, () => tapScreen(300, 200));
  return { tap, tapScreen, tapControl, activity, waitFor, pastTitle };
}

async function session(size) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ ...size, hasTouch: true, isMobile: true });
  // The minutes left count down with the clock: the page's clock starts 5 seconds into a
  // minute, so that the timer is set and compared well inside one.
  await page.evaluateOnNewDocument(() => {
    const now = Date.now;
    const offset = ((65 - new Date(now()).getSeconds()) % 60) * 1000;
    Date.now = () => now() + offset;
  });
  const errors = [], warnings = [];
  page.on('pageerror', (e) => errors.push(e.message));
  watchConsole(page, warnings);
  const where = `${size.width}x${size.height}`;
  const { tap, tapScreen, tapControl, activity, waitFor, pastTitle } = finger(page, where);
  const settled = async (what, expected, top, bottom, left, right) => {
    await tapScreen(...kPark);
    await until(`${where}: ${what} as the headless runner has it`,
                async () => differences(await canvasRgb(page), expected, top, bottom, left, right));
  };

  await page.goto(url);
  await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });
  await page.evaluate(() => { window.printDialogs = 0; window.print = () => { window.printDialogs++; }; });
  assert.equal(await page.$eval('#loading', (e) => e.hidden), true, 'the loading indicator goes with the first frame');
  assert.equal(await page.$eval('#status', (e) => e.textContent), 'Tap the screen to start');
  await checkSizes(page, `${where}, title`);
  // The screen keeps a good part of the room: at least 45% of the widest it could be.
  const screen = await page.$eval('#screen', (e) => e.getBoundingClientRect().width);
  assert.ok(screen >= 0.45 * Math.min(size.width, size.height * 4 / 3), `${where}: the screen is ${screen} px wide`);

  // The title, by taps on the screen; the timer at 45 minutes on the number pad.
  await pastTitle();
  assert.equal(await page.$eval('#status', (e) => e.textContent), 'Tap a picture');
  await checkSizes(page, `${where}, chooser`);
  // Every control of the help in reach, scrolled to where it is not.
  await tapControl('?');
  await until(`${where}: the help open`, async () => (await page.$eval('#help', (h) => h.open)) || 'closed');
  await checkSizes(page, `${where}, help`);
  await tapControl('Close');
  await until(`${where}: the help closed`, async () => !(await page.$eval('#help', (h) => h.open)) || 'still open');
  await tapControl('Timer');
  await waitFor('timer');
  await checkSizes(page, `${where}, timer`);
  for (const key of ['4', '5', 'Enter']) await tapControl(key);
  await waitFor('chooser');
  await settled('the timer at 45', frames.timer, 309, 320, 540, 620);

  const colour = async (how) => {
    await tapScreen(...kCar);
    await waitFor('colouring');
    await checkSizes(page, `${where}${how}, colouring`);
    // The swatches show the crayons' own paint: the first is the screen's solid blue.
    const first = await page.$eval('.swatch canvas', (c) => Array.from(c.getContext('2d').getImageData(0, 0, 1, 1).data));
    assert.deepEqual(first, [0, 0, 170, 255]);
    const swatch = (await page.$$('.swatch'))[(kCrayon.row - 1) * 7 + kCrayon.column - 1];
    const box = await swatch.boundingBox();
    await tap(box.x + box.width / 2, box.y + box.height / 2);
    assert.equal(await page.$$eval('.swatch.chosen', (s) => s.length), 1);
    assert.equal(await swatch.evaluate((s) => s.classList.contains('chosen')), true, 'the swatch tapped is marked');
    await settled('the car before the fill', frames.picked);
    await tapScreen(...kFill);
    await settled('the fill', frames.filled);
    await tapControl('Undo');
    await settled('the fill undone', frames.picked);
    await tapControl('Redo');
    await settled('the fill redone', frames.filled);
    await tapControl('Save');
    await until(`${where}: the saved picture`, async () =>
      (await page.$eval('#status', (e) => e.textContent)).startsWith('Saved: car-') || 'not saved');
    const dialogs = await page.evaluate(() => window.printDialogs);
    await tapControl('Print');
    await until(`${where}: the print dialog`, async () =>
      (await page.evaluate(() => window.printDialogs)) === dialogs + 1 || 'no print dialog');
    await tapControl('S');
    await waitFor('saver');
    await checkSizes(page, `${where}${how}, screen saver`);
    await sleep(500);
    await tapScreen(300, 200);
    await waitFor('colouring');
    await settled('the screen after the saver', frames.filled);
    await tapControl('New Picture');
    await waitFor('prompt');
    await tapScreen(...kYes);
    await waitFor('chooser');
  };
  await colour('');

  // The whole stage in full screen: every control still there, at its size.
  await tapControl('Full screen');
  await until(`${where}: full screen`, async () =>
    (await page.evaluate(() => document.fullscreenElement && document.fullscreenElement.id)) === 'stage' || 'not full screen');
  await checkSizes(page, `${where} in full screen, chooser`);
  await colour(' in full screen');
  await tapControl('Leave full screen');
  await until(`${where}: out of full screen`, async () => (await page.evaluate(() => !document.fullscreenElement)) || 'still full screen');

  // Quit, at once from the chooser; Play again takes the focus and starts the program again.
  await tapControl('Quit');
  await page.waitForSelector('#again', { visible: true, timeout: 10000 });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'again');
  assert.equal(await page.$$eval('#touch button', (all) => all.filter((b) => b.getClientRects().length).length), 0,
               'no control of the program is left');
  await checkSizes(page, `${where}, the end`);
  await tapControl('Play again');
  await page.waitForFunction(() => window.Module && Module.page && Module.page.frames > 0 && !Module.page.over, { timeout: 10000 });
  assert.equal(await activity(), 'title');

  assert.deepEqual(errors, []);
  assert.deepEqual(warnings, []);
  await context.close();
}

for (const size of [{ width: 1024, height: 768 }, { width: 768, height: 1024 }, { width: 390, height: 844 }, { width: 844, height: 390 }])
  test(`by finger alone at ${size.width}x${size.height}`, () => session(size));

// The help closes with Escape, its Close button or a tap beside it, and the tap that closes
// it fills nothing in the picture beside it.
test('the help closes three ways, and the tap beside it reaches nothing underneath', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768, hasTouch: true, isMobile: true });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const where = '1024x768';
  const { tap, tapScreen, tapControl, waitFor, pastTitle } = finger(page, where);
  await page.goto(url);
  await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });
  await pastTitle();
  await tapScreen(...kCar);
  await waitFor('colouring');
  await tapScreen(...kPark);
  await sleep(300);
  const before = await canvasRgb(page);
  const helpOpen = () => page.$eval('#help', (h) => h.open);
  const opened = async () => {
    await tapControl('?');
    await until(`${where}: the help open`, async () => (await helpOpen()) || 'closed');
    await checkSizes(page, `${where}, help`);
  };

  await opened();
  // Beside the help, on the picture: the tap closes the help and fills nothing.
  const [x, y, screenX] = await page.evaluate(() => {
    const h = document.getElementById('help').getBoundingClientRect(), s = document.getElementById('screen').getBoundingClientRect();
    const x = (s.left + h.left) / 2;
    return [x, s.top + s.height / 2, (x - s.left) * 640 / s.width];
  });
  assert.ok(screenX > 20 && screenX < 490, `the tap beside the help at screen x ${screenX} would not fill`);
  await tap(x, y);
  await until(`${where}: the help closed by a tap beside it`, async () => !(await helpOpen()) || 'still open');
  await sleep(800);
  assert.equal(differences(await canvasRgb(page), before), true, 'the tap beside the help filled');

  await opened();
  await tapControl('Close');
  await until(`${where}: the help closed by its button`, async () => !(await helpOpen()) || 'still open');
  await opened();
  await page.keyboard.press('Escape');
  await until(`${where}: the help closed by Escape`, async () => !(await helpOpen()) || 'still open');
  // Escape went to the help, not to the program.
  assert.equal(await page.evaluate(() => Module.page.activity), 'colouring');
  assert.deepEqual(errors, []);
  await context.close();
});

// Two taps that reach the page before the program looks again, a crayon's and the picture's:
// each is seen where it was made, so the fill has the crayon's paint.
test('a tap right after another is seen in its own place', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768, hasTouch: true, isMobile: true });
  const { tapScreen, waitFor, pastTitle } = finger(page, '1024x768');
  await page.goto(url);
  await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });
  await pastTitle();
  await tapScreen(...kCar);
  await waitFor('colouring');
  await page.evaluate(([crayon, fill]) => {
    for (const [x, y] of [crayon, fill]) { Module.page.press(x, y, true); Module.page.press(x, y, false); }
  }, [kCrayon.at, kFill]);
  await sleep(500);
  await tapScreen(...kPark);
  await until('the fill as the headless runner has it', async () => differences(await canvasRgb(page), frames.filled));
  await context.close();
});
