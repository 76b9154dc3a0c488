// The kept colourings in the browser: a colouring is on page 4 after a reload and opens pixel
// for pixel; "Download all colourings" gives a .zip of them; with the site's storage cleared
// they are gone, and "Restore colourings" with that .zip brings them back.
//   WEB_DIR: the built page (build-web/site).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { start, pagePoint, sleep, canvasRgb, pixel, until, leaveTitle, watchConsole, clickScreen as click } from './browser.mjs';

const webDir = process.env.WEB_DIR;
const kPage = [470, 315];
const kHint = 'Your colourings: pick one to go on';

let tmp, browser, url, close;
before(async () => {
  assert.ok(webDir && existsSync(join(webDir, 'tintavel.wasm')), `no browser build in ${webDir} (make web)`);
  tmp = mkdtempSync(join(tmpdir(), 'tintavel-web-gallery-'));
  ({ browser, url, close } = await start(webDir));
});
after(async () => {
  if (close) await close();
  if (tmp) rmSync(tmp, { recursive: true, force: true });
});

// The canvas inside its frame, as a colouring keeps it.
async function canvasInterior(page) {
  await page.mouse.move(...(await pagePoint(page, 600, 320)));
  await sleep(300);
  const shown = await canvasRgb(page);
  const out = [];
  for (let y = 29; y < 29 + 269; y++) out.push(...shown.subarray(y * 640 + 15, y * 640 + 15 + 483));
  return out;
}

const status = (page) => page.$eval('#status', (e) => e.textContent);

// From the chooser's page 1: the Page button until page 4 shows, or false when it never does.
async function toPage4(page) {
  for (let i = 0; i < 4; i++) {
    if (await status(page) === kHint) return true;
    await click(page, ...kPage);
  }
  return await status(page) === kHint;
}

async function fresh(page) {
  await page.goto(url);
  await page.waitForFunction(() => Module.page && Module.page.frames > 0 && Module.page.gallery, { timeout: 10000 });
  await leaveTitle(page, () => page.keyboard.press('Escape'));
}

test('a colouring is kept across a reload, downloaded, and restored after the storage is cleared', async () => {
  const page = await browser.newPage();
  const errors = [], warnings = [];
  page.on('pageerror', (e) => errors.push(e.message));
  watchConsole(page, warnings);
  await fresh(page);
  assert.equal(await toPage4(page), false, 'no page 4 before anything is kept');

  await click(page, 340, 80);   // the car
  await click(page, 522, 75);   // the first crayon
  await click(page, 380, 190);  // the rear side window
  await click(page, 250, 140);  // the sky, within the second: kept when the page is left
  const left = await canvasInterior(page);
  await until('the fills', async () => (await pixel(page, 250, 140)) !== 0 || 'the sky is still black');

  await fresh(page);  // a reload: pagehide keeps what waits
  assert.ok(await toPage4(page), 'page 4 after the reload');
  await click(page, 60, 80);
  assert.deepEqual(await canvasInterior(page), left, 'opened pixel for pixel as it was left');

  // Download all: one zip, with the PNG in it.
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: tmp });
  await page.click('#help-button');
  await page.click('#download-colourings');
  let zip = '';
  await until('the download', async () => {
    zip = readdirSync(tmp).find((f) => f.endsWith('.zip')) || '';
    return !!zip || 'no zip yet';
  });
  const bytes = readFileSync(join(tmp, zip));
  assert.equal(bytes.readUInt32LE(0), 0x04034b50, 'a zip file');
  assert.ok(bytes.includes(Buffer.from('.png')), 'holding a PNG');
  await page.keyboard.press('Escape');

  // The browser clears the site's storage: the gallery is gone.
  await cdp.send('Storage.clearDataForOrigin', { origin: new URL(url).origin, storageTypes: 'indexeddb' });
  await fresh(page);
  assert.equal(await toPage4(page), false, 'no page 4 once the storage is cleared');

  // Restore from the zip: page 4 is back and opens the same colouring.
  await page.click('#help-button');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#restore-colourings')]);
  await chooser.accept([join(tmp, zip)]);
  await page.waitForFunction(() => Module.page.gallery.count() === 1, { timeout: 8000 });
  await page.keyboard.press('Escape');
  await sleep(300);
  assert.ok(await toPage4(page), 'page 4 after the restore');
  await click(page, 60, 80);
  assert.deepEqual(await canvasInterior(page), left, 'the restored colouring opens as it was');

  // After a reload too: the restore went into the storage.
  await fresh(page);
  assert.ok(await toPage4(page), 'page 4 after the restore and a reload');
  assert.deepEqual(errors, []);
  assert.deepEqual(warnings, []);
  await page.close();
});

// The storage refused (a private window) or full (the quota): the status line says so, the
// fills go on, and once the storage takes a colouring again (asked again while one waits,
// when it was refused at the start) the line is the hint once more and the colouring kept.
test('a storage that fails is told in the status line and the colouring goes on', async () => {
  for (const failure of ['refused at open', 'full at each put']) {
    const context = await browser.createBrowserContext();  // a storage of its own
    const page = await context.newPage();
    const errors = [], said = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => { if (m.text().includes('Cannot keep colourings')) said.push(m.text()); });
    // Failing until the test lets it work, and across reloads from then on.
    await page.evaluateOnNewDocument((failure) => {
      window.storageFails = !sessionStorage.getItem('storage works');
      if (failure === 'refused at open') {
        const open = indexedDB.open.bind(indexedDB);
        indexedDB.open = (...args) => {
          if (window.storageFails) throw new DOMException('The user denied permission to access the database.', 'InvalidStateError');
          return open(...args);
        };
        return;
      }
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (window.storageFails) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        return put.apply(this, args);
      };
    }, failure);
    await fresh(page);
    await click(page, 340, 80);   // the car
    await click(page, 522, 75);   // the first crayon
    await click(page, 380, 190);  // the rear side window
    await until(`${failure}: the fill`, async () => (await pixel(page, 380, 190)) !== 0 || 'the window is still black');
    await until(`${failure}: the message`, async () => (await status(page)).startsWith('Cannot keep colourings: ') || await status(page));
    await sleep(1200);
    await click(page, 250, 140);  // the sky, a second later: another write that fails
    await until(`${failure}: the second fill`, async () => (await pixel(page, 250, 140)) !== 0 || 'the sky is still black');
    assert.match(await status(page), /^Cannot keep colourings: /, `${failure}: still said`);
    assert.equal(said.filter((t) => t.startsWith('tintavel:')).length, 1, `${failure}: said once: ${said}`);

    await page.evaluate(() => { window.storageFails = false; sessionStorage.setItem('storage works', '1'); });
    await sleep(1200);
    await click(page, 300, 250);  // the road: kept this time
    await until(`${failure}: the hint again`, async () =>
      (await status(page)) === 'Pick a crayon, then an area' || await status(page), 12000);
    await fresh(page);
    assert.ok(await toPage4(page), `${failure}: kept once the storage took it`);
    assert.deepEqual(errors, [], failure);
    await page.close();
    await context.close();
  }
});
