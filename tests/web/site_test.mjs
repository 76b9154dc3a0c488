// The site as a whole in headless chromium: installable, started a second time with its
// server gone, and opened from the disk.
//   WEB_DIR: the built site (build-web/site).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { start, open, pagePoint, sleep, pixel, until, leaveTitle, watchConsole } from './browser.mjs';

const webDir = process.env.WEB_DIR;
assert.ok(webDir && existsSync(join(webDir, 'service-worker.js')), `no browser build in ${webDir} (make web)`);

const serviceWorkerReady = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.ready;
  return registration.active.scriptURL;
});
// Asks for the site's service worker again and waits, as long as a busy machine takes, until
// the one that brings has installed or failed: true when none waits or installs.
const updateWorker = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update().catch(() => { });
  for (const end = Date.now() + 60000; registration.installing && Date.now() < end;)
    await new Promise((r) => setTimeout(r, 100));
  return !registration.waiting && !registration.installing;
});
// The caches of the site's builds (beside them, the pictures/ folder's).
const siteCaches = (page) => page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith('tintavel-site-')));

// The browser's own cache cannot serve anything here: the server forbids it, so only the
// page's service worker can start it once the server is gone.
test('once seen, the page installs, and starts and colours with its server stopped', async () => {
  const { browser, url, close, stopServer } = await start(webDir, { noStore: true });
  try {
    const { page: first, errors: firstErrors, warnings: firstWarnings } = await open(browser, url);
    assert.match(await serviceWorkerReady(first), /service-worker\.js$/);
    const cdp = await first.createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    assert.deepEqual(firstErrors, []);
    assert.deepEqual(firstWarnings, []);
    await first.close();

    stopServer();
    const { page, errors, warnings } = await open(browser, url);
    await leaveTitle(page, () => page.keyboard.press('Escape'));
    const click = async (x, y) => { await page.mouse.click(...(await pagePoint(page, x, y)), { delay: 60 }); await sleep(400); };
    await click(340, 80);   // the car
    await click(550, 75);   // light green
    await click(380, 190);  // the rear side window
    await until('the fill without a server', async () => (await pixel(page, 385, 195)) === 0x55ff55 || 'not filled');
    assert.deepEqual(errors, []);
    assert.deepEqual(warnings, []);
  } finally {
    await close();
  }
});

// A new build replaces the old one whole: while its files are only half uploaded its
// service worker fails to install and the old build goes on; once all are there it takes
// over, and the old build's cache goes.
test('a new build never mixes its files with the old one\'s', async () => {
  const site = mkdtempSync(join(tmpdir(), 'tintavel-web-site-'));
  cpSync(webDir, site, { recursive: true });
  const { browser, url, close } = await start(site, { noStore: true });
  try {
    const { page: old } = await open(browser, url);
    await serviceWorkerReady(old);
    const [oldCache] = await siteCaches(old);
    await old.close();

    // The next build's service worker, with one of its files not yet uploaded: the page
    // still starts with the old build's page and script.
    const worker = readFileSync(join(site, 'service-worker.js'), 'utf8');
    const css = readFileSync(join(site, 'page.css'), 'utf8') + '\n/* the next build */\n';
    const { createHash } = await import('node:crypto');
    const digest = (text) => createHash('sha256').update(text).digest('hex');
    const next = worker.replace(/const kVersion = '[0-9a-f]+'/, "const kVersion = 'next'")
      .replace(digest(readFileSync(join(site, 'page.css'))), digest(css));
    assert.notEqual(next, worker);
    writeFileSync(join(site, 'service-worker.js'), next);
    const { page: half } = await open(browser, url);
    // An install that fails leaves nothing waiting or installing.
    assert.equal(await updateWorker(half), true, 'the half-uploaded build does not install');
    assert.deepEqual(await siteCaches(half), [oldCache]);
    assert.equal(await half.evaluate(async () => (await fetch('page.css').then((r) => r.text())).includes('the next build')), false);
    await half.close();

    // The upload complete: the new build installs, and takes over once no old page is open.
    writeFileSync(join(site, 'page.css'), css);
    const { page: updating } = await open(browser, url);
    await updateWorker(updating);
    await updating.close();
    // The waiting build takes over once no page of the old one is open; on a busy machine
    // that can come after the next page opened under the old one, which then holds it
    // back: such a page is closed, and one opened again a moment later.
    let renewed = null;
    await until('the new build in use', async () => {
      if (renewed) {
        await renewed.close();
        await sleep(500);
      }
      ({ page: renewed } = await open(browser, url));
      return (await renewed.evaluate(async () => (await fetch('page.css').then((r) => r.text())).includes('the next build'))) ||
        'the old page.css is still served';
    }, 60000);
    assert.deepEqual(await siteCaches(renewed), ['tintavel-site-next']);
    await renewed.close();
  } finally {
    await close();
    rmSync(site, { recursive: true, force: true });
  }
});

test('opened as a file, the page says how to serve it and nothing else, whatever is pressed', async () => {
  const { browser, close } = await start(webDir);
  try {
    const page = await browser.newPage();
    const errors = [], warnings = [];
    page.on('pageerror', (e) => errors.push(e.message));
    watchConsole(page, warnings);
    await page.goto(pathToFileURL(join(webDir, 'index.html')).href);
    await page.waitForSelector('#end', { visible: true, timeout: 5000 });
    assert.match(await page.$eval('#end-message', (e) => e.textContent), /has to come from a web server.*http\.server/);
    assert.equal(await page.$eval('#again', (e) => e.hidden), true, 'no Play again, which could not work');
    assert.equal(await page.$eval('#loading', (e) => e.hidden), true);
    for (const key of ['Escape', 'Enter', ' ', 'a']) await page.keyboard.press(key);
    await page.mouse.click(...(await pagePoint(page, 340, 80)));
    await sleep(500);
    assert.deepEqual(errors, []);
    assert.deepEqual(warnings, []);
    await page.close();
  } finally {
    await close();
  }
});
