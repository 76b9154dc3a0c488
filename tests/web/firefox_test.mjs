// The browser build in Debian's Firefox ESR, headless, driven by puppeteer-core over
// WebDriver BiDi: a colouring and a drawing compared pixel for pixel with the headless
// runner's frames for the same clicks and keys, and a console left without a warning.
// (Headless here Firefox has no sound output: its audio stays suspended, and the button
// tunes run silent, as the page does wherever it cannot sound.)
//   WEB_DIR: the built site (build-web/site); TINTAVEL_BIN: the native program, for its headless runner.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { start, open, pagePoint, sleep, dumpToRgb, canvasRgb, pixel, until, differences, leaveTitle } from './browser.mjs';

const webDir = process.env.WEB_DIR;
const runner = process.env.TINTAVEL_BIN;

const kPark = [630, 320];
// After the title: the car, light green on the rear side window, a pattern on the sky, then
// the drawing sheet with a few pen strokes and a fill inside them.
// `then` is what the program does next, waited for before going on.
const steps = [
  { click: [340, 80], then: 'colouring' }, { click: [550, 75] }, { click: [380, 190] },
  { click: [550, 156] }, { click: [250, 140] },
  { dump: 'car' },
  { click: [280, 325], then: 'prompt' }, { click: [200, 200], then: 'chooser' }, { click: [430, 244], then: 'pen' },
  { keys: [['ArrowRight', 20], ['ArrowDown', 12], ['ArrowLeft', 20], ['ArrowUp', 12]] }, { type: 'q', then: 'sheet' },
  { click: [522, 75] }, { click: [150, 100] },
  { dump: 'sheet' },
];
const kPenStart = [320, 175];
const kPenStep = { ArrowRight: [1, 0], ArrowLeft: [-1, 0], ArrowDown: [0, 1], ArrowUp: [0, -1] };
const scriptKey = { ArrowRight: 'right', ArrowLeft: 'left', ArrowDown: 'down', ArrowUp: 'up' };

let tmp, browser, url, close;
before(async () => {
  assert.ok(webDir && existsSync(join(webDir, 'index.html')), `no browser build in ${webDir} (make web)`);
  assert.ok(runner && existsSync(runner), `no native program at ${runner}`);
  tmp = mkdtempSync(join(tmpdir(), 'tintavel-web-firefox-'));
  const lines = ['wait 7', 'key space', 'wait 1.5'];
  for (const s of steps) {
    if (s.click) lines.push(`click ${s.click.join(' ')}`, 'wait 1');
    if (s.keys) for (const [k, n] of s.keys) for (let i = 0; i < n; i++) lines.push(`key ${scriptKey[k]}`, 'wait 0.05');
    if (s.type) lines.push(`type "${s.type.toUpperCase()}"`, 'wait 0.5');
    if (s.dump) lines.push(`move ${kPark.join(' ')}`, 'wait 0.3', `dump ${join(tmp, s.dump + '.raw')}`);
  }
  writeFileSync(join(tmp, 'firefox.script'), lines.join('\n') + '\n');
  execFileSync(runner, ['--headless', '--script', join(tmp, 'firefox.script'), '--colourings', join(tmp, 'colourings')], { stdio: 'inherit' });
  ({ browser, url, close } = await start(webDir, { firefox: true }));
});
after(async () => {
  if (close) await close();
  if (tmp) rmSync(tmp, { recursive: true, force: true });
});

test('in Firefox a colouring and a drawing come out as the headless runner has them', async () => {
  const { page, errors, warnings } = await open(browser, url, { width: 1024, height: 768 });
  // Firefox names the space bar by its character.
  await leaveTitle(page, () => page.keyboard.press(' '));
  for (const s of steps) {
    if (s.click) {
      await page.mouse.move(...(await pagePoint(page, ...s.click)));
      await page.mouse.down();
      await sleep(60);
      await page.mouse.up();
      if (!s.then) await sleep(700);
    }
    // The keyboard buffer holds only fifteen keys: a few at a time, each batch waited for
    // until the pen's line reaches where it leads.
    if (s.keys) {
      let [x, y] = kPenStart;
      for (const [k, n] of s.keys)
        for (let i = 0; i < n; i++) {
          await page.keyboard.press(k, { delay: 10 });
          x += kPenStep[k][0];
          y += kPenStep[k][1];
          if (i % 5 === 4 || i === n - 1)
            await until(`the pen at ${x},${y}`, async () => {
              const shown = await pixel(page, x, y);
              return shown === 0xaaaaaa || `not drawn yet: ${shown.toString(16)}`;
            });
        }
    }
    if (s.type) await page.keyboard.type(s.type);
    if (s.then) {
      await until(`${s.then} after ${s.click || s.type}`, async () =>
        (await page.evaluate(() => Module.page.activity)) === s.then || await page.evaluate(() => Module.page.activity));
    }
    if (s.dump) {
      await page.mouse.move(...(await pagePoint(page, ...kPark)));
      const expected = dumpToRgb(readFileSync(join(tmp, s.dump + '.raw')));
      await until(`the ${s.dump} as the headless runner has it`, async () => differences(await canvasRgb(page), expected));
    }
  }
  assert.deepEqual(errors, []);
  assert.deepEqual(warnings, []);
  await page.close();
});
