// Printing in the page: Ctrl+P and the Print control put the picture, or in the chooser the
// blank outline under the pointer, on a sheet that only the print style sheet shows; the
// help panel's colouring book puts every outline there, one to a page. The browser's own
// print dialog is stubbed; the sheet's images are checked on their pixels.
//   WEB_DIR: the built page (build-web); TINTAVEL_BIN: the native program, for its headless runner.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { start, open, pagePoint, sleep, until, leaveTitle } from './browser.mjs';

const webDir = process.env.WEB_DIR;
const runner = process.env.TINTAVEL_BIN;
const area = { x: 15, y: 29, w: 483, h: 269 };

let browser, url, close;
before(async () => {
  assert.ok(webDir && existsSync(join(webDir, 'index.html')), `no browser build in ${webDir} (make web)`);
  ({ browser, url, close } = await start(webDir));
});
after(async () => { if (close) await close(); });

// The house drawn on a cleared canvas, by the headless runner: its colour numbers.
function houseOutline() {
  const tmp = mkdtempSync(join(tmpdir(), 'tintavel-web-print-'));
  try {
    writeFileSync(join(tmp, 's'), `wait 4\nkey a\nwait 0.5\nmove 80 85\npress\nwait 0.001\nrelease\nwait 0.2\n` +
                  `dump ${join(tmp, 'house.raw')}\n`);
    execFileSync(runner, ['--headless', '--script', join(tmp, 's')], { env: { ...process.env, HOME: tmp } });
    return readFileSync(join(tmp, 'house.raw')).subarray(0, 640 * 350);
  } finally {
    rmSync(tmp, { recursive: true, force: true });
  }
}

// The sheet's images as 0xRRGGBB arrays with their sizes and captions.
async function sheet(page) {
  return page.evaluate(async () => Promise.all([...document.querySelectorAll('#print-sheet figure')].map(async (f) => {
    const img = f.querySelector('img');
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.naturalWidth;
    c.height = img.naturalHeight;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const rgb = [];
    for (let i = 0; i < d.length; i += 4) rgb.push((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return { width: c.width, height: c.height, rgb, caption: f.querySelector('figcaption').textContent };
  })));
}

// Each printed pixel against the screen pixel it stands for: two wide, 480/350 high.
function mismatch(printed, expected) {
  if (printed.width !== area.w * 2 || printed.height !== 738) return `${printed.width}x${printed.height}`;
  for (let oy = 0; oy < printed.height; oy++)
    for (let ox = 0; ox < printed.width; ox++) {
      const y = area.y + Math.floor((2 * oy + 1) * area.h / (2 * printed.height));
      const want = expected(area.x + (ox >> 1), y);
      if (printed.rgb[oy * printed.width + ox] !== want) return `differs at (${ox}, ${oy})`;
    }
  return '';
}

test('Ctrl+P and Print print the outline under the pointer or the picture as it is, and the help offers a book', async () => {
  assert.ok(runner && existsSync(runner), `no native program at ${runner}`);
  const house = houseOutline();
  const { page, errors } = await open(browser, url, { width: 1024, height: 768 });
  await page.evaluate(() => { window.print = () => { window.printDialogs = (window.printDialogs || 0) + 1; }; });
  const dialogs = () => page.evaluate(() => window.printDialogs || 0);
  const ctrlP = async () => {
    await page.keyboard.down('Control');
    await page.keyboard.press('p');
    await page.keyboard.up('Control');
  };
  const taken = await page.evaluate(() => {
    const e = new KeyboardEvent('keydown', { key: 'p', ctrlKey: true, cancelable: true });
    window.dispatchEvent(e);
    return e.defaultPrevented;
  });
  assert.equal(taken, true, 'Ctrl+P is the page\'s, not the browser\'s page print');
  await leaveTitle(page, () => page.keyboard.press('Escape'));

  const status = () => page.$eval('#status', (e) => e.textContent);
  const says = (text) => until(`the status line says ${text}`, async () => (await status()) === text || await status());
  // Between the chooser's slots: nothing to print, and no dialog.
  await page.mouse.move(...(await pagePoint(page, 125, 100)));
  await sleep(200);
  await ctrlP();
  await says('Nothing to print here');
  assert.equal(await dialogs(), 0);

  // The chooser: the house's blank outline, black lines on white.
  await page.mouse.move(...(await pagePoint(page, 80, 85)));
  await sleep(200);
  await ctrlP();
  await until('the print dialog', async () => (await dialogs()) === 1 || `${await dialogs()} dialogs`);
  await says('Printing: house');
  let printed = await sheet(page);
  assert.equal(printed.length, 1);
  assert.match(printed[0].caption, /^house - .*\b2\d{3}$/, 'its name and the day');
  assert.equal(mismatch(printed[0], (x, y) => (house[y * 640 + x] === 7 ? 0x000000 : 0xffffff)), '');

  // Colouring: the Print control prints the canvas's picture as it is.
  const to = (x, y) => pagePoint(page, x, y);
  for (const [x, y] of [[340, 80], [522, 75], [380, 190]]) {
    await page.mouse.move(...(await to(x, y)));
    await page.mouse.down();
    await sleep(60);
    await page.mouse.up();
    await sleep(400);
  }
  await page.click('#print');
  await until('the second print dialog', async () => (await dialogs()) === 2 || `${await dialogs()} dialogs`);
  await says('Printing: car');
  printed = await sheet(page);
  const shown = await page.evaluate(() => [...document.getElementById('screen').getContext('2d')
    .getImageData(0, 0, 640, 350).data]);
  // As the screen shows it, on white paper: what is still black is the paper, the grey lines black.
  const canvasAt = (x, y) => {
    const i = 4 * (y * 640 + x), rgb = (shown[i] << 16) | (shown[i + 1] << 8) | shown[i + 2];
    return rgb === 0x000000 ? 0xffffff : rgb === 0xaaaaaa ? 0x000000 : rgb;
  };
  assert.equal(printed.length, 1);
  assert.match(printed[0].caption, /^car - /);
  assert.equal(mismatch(printed[0], canvasAt), '');

  // On paper only the sheet shows.
  await page.emulateMediaType('print');
  const shownInPrint = await page.evaluate(() => ['#screen', '#bar', '#print-sheet']
    .map((s) => getComputedStyle(document.querySelector(s).closest('body > *')).display !== 'none'));
  assert.deepEqual(shownInPrint, [false, false, true]);
  await page.emulateMediaType('screen');

  // The help panel's book: every picture, one to a page, each with its name.
  await page.click('#help-button');
  await page.click('#print-book');
  await until('the book\'s print dialog', async () => (await dialogs()) === 3 || `${await dialogs()} dialogs`);
  const book = await sheet(page);
  assert.equal(book.length, 29);
  assert.equal(book[0].caption, 'house');
  assert.equal(book[28].caption, 'ripples');
  assert.equal(mismatch(book[0], (x, y) => (house[y * 640 + x] === 7 ? 0x000000 : 0xffffff)), '');
  assert.deepEqual(errors, []);
  await page.close();
});
