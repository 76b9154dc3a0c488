// Pictures added in the page: a PNG line drawing given through the "Add pictures" file picker
// is on page 3 after the pictures/ folder's own PNG, colours as any picture, is there again
// after a reload (the browser keeps it), and is gone once removed from the help's list.
//   WEB_DIR: the built page (build-web/site).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { start, siteWithPictures, pagePoint, sleep, canvasRgb, until, differences, leaveTitle, clickScreen as click } from './browser.mjs';

const webDir = process.env.WEB_DIR;

// A PNG of a black ring (outer radius 150, 6 pixels wide) and a square beside it on white,
// 800 x 600: three areas to colour inside the page.
function drawing() {
  const w = 800, h = 600;
  const raw = Buffer.alloc((w * 3 + 1) * h, 255);
  for (let y = 0; y < h; y++) {
    raw[y * (w * 3 + 1)] = 0;
    for (let x = 0; x < w; x++) {
      const r = Math.hypot(x - 250, y - 300);
      const square = x >= 480 && x <= 720 && y >= 180 && y <= 420 && (x < 486 || x > 714 || y < 186 || y > 414);
      if ((r >= 144 && r <= 150) || square) raw.fill(0, y * (w * 3 + 1) + 1 + x * 3, y * (w * 3 + 1) + 4 + x * 3);
    }
  }
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (b) => { let c = 0xFFFFFFFF; for (const v of b) c = crcTable[(c ^ v) & 255] ^ (c >>> 8); return (c ^ 0xFFFFFFFF) >>> 0; };
  const chunk = (type, data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'latin1');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, tail]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr[8] = 8; ihdr[9] = 2;  // 8-bit RGB
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]), chunk('IHDR', ihdr),
                        chunk('IDAT', deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

// Where the drawing lands on the screen: fitted by its height (270 rows as the screen shows
// them), centred. The ring's centre and a point inside the square.
const fit = 270 * 1920 / 1400 / 600;
const onScreen = (x, y) => [Math.round(14 + (486 - 800 * fit) / 2 + x * fit), Math.round(29 + y * fit / (1920 / 1400))];
const ringCentre = onScreen(250, 300), inSquare = onScreen(600, 300);
const kPage = [470, 315];

let tmp, site, browser, url, close;
before(async () => {
  assert.ok(webDir && existsSync(join(webDir, 'tintavel.wasm')), `no browser build in ${webDir} (make web)`);
  tmp = mkdtempSync(join(tmpdir(), 'tintavel-web-added-'));
  site = siteWithPictures(webDir, tmp, { 'served.png': drawing(), 'broken.png': 'not an image at all\n' });
  writeFileSync(join(tmp, 'ring-and-square.png'), drawing());
  writeFileSync(join(tmp, 'notes.txt'), 'not a picture\n');
  ({ browser, url, close } = await start(site));
});
after(async () => {
  if (close) await close();
  if (tmp) rmSync(tmp, { recursive: true, force: true });
});

// How many pixels are lit in the thumbnails of slots 1 to 3.
async function slots(page) {
  const shown = await canvasRgb(page);
  return [0, 1, 2].map((i) => {
    let n = 0;
    for (let y = 56; y < 112; y++) for (let x = 48 + 88 * i; x < 112 + 88 * i; x++) n += shown[y * 640 + x] !== 0;
    return n > 100;
  });
}

test('a PNG added through the file picker is on page 3, colours, stays after a reload and goes when removed', async () => {
  const page = await browser.newPage();
  const errors = [], said = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error' && m.text().startsWith('tintavel: ')) said.push(m.text()); });
  await page.goto(url);
  await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });

  // The button in the help opens the file picker.
  await page.click('#help-button');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#add-pictures')]);
  await chooser.accept([join(tmp, 'notes.txt'), join(tmp, 'ring-and-square.png')]);
  await page.waitForFunction(() => document.querySelectorAll('#added-pictures li').length === 1, { timeout: 10000 });
  assert.equal(await page.$eval('#added-pictures li', (li) => li.textContent), 'ring-and-square.png Remove');
  await page.click('#help-close');

  await leaveTitle(page, () => page.keyboard.press('Escape'));
  // The folder's own files are read by the time the chooser shows.
  assert.deepEqual(said.sort(), ['tintavel: broken.png: the PNG image is damaged or cut short',
                                 'tintavel: notes.txt: not a picture: page 3 takes .tvpic, .png, .jpg, .jpeg and .svg files']);
  await page.mouse.move(...(await pagePoint(page, 600, 320)));
  await sleep(300);
  const page1 = await canvasRgb(page);
  await click(page, ...kPage);
  await click(page, ...kPage);
  assert.deepEqual(await slots(page), [true, true, false], 'page 3: the served drawing, then the added one');
  await click(page, 170, 85);
  await click(page, 522, 75);
  await click(page, ...ringCentre);
  await page.mouse.move(...(await pagePoint(page, 600, 320)));
  await until('the disc in the ring filled', async () => {
    const shown = await canvasRgb(page);
    const inside = shown[ringCentre[1] * 640 + ringCentre[0]];
    if (inside === 0 || inside === 0xaaaaaa) return `inside the ring is ${inside.toString(16)}`;
    return shown[inSquare[1] * 640 + inSquare[0]] === 0 ? true : 'the square was filled too';
  });

  // Again after a reload: the browser kept it.
  await page.reload();
  await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });
  await page.waitForFunction(() => document.querySelectorAll('#added-pictures li').length === 1, { timeout: 10000 });
  await leaveTitle(page, () => page.keyboard.press('Escape'));
  await click(page, ...kPage);
  await click(page, ...kPage);
  assert.deepEqual(await slots(page), [true, true, false], 'both again after the reload');

  // Removed from the help's list: the next chooser shows the served drawing alone, and so
  // does the next visit.
  await page.click('#help-button');
  await page.click('#added-pictures li button');
  assert.equal(await page.$$eval('#added-pictures li', (l) => l.length), 0);
  await page.click('#help-close');
  // The disc coloured above was kept, so page 4 (the colourings) comes before page 1 again.
  await click(page, ...kPage);
  await click(page, ...kPage);
  await page.mouse.move(...(await pagePoint(page, 600, 320)));
  await sleep(300);
  assert.equal(differences(await canvasRgb(page), page1, 29, 300), true, 'page 1 after page 3');
  await click(page, ...kPage);
  await click(page, ...kPage);
  assert.deepEqual(await slots(page), [true, false, false], 'the served drawing alone');
  await page.reload();
  await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });
  await sleep(500);
  assert.equal(await page.$$eval('#added-pictures li', (l) => l.length), 0, 'not kept any more');
  assert.deepEqual(errors, []);
  await page.close();
});
