// Debian's chromium, headless, driven by puppeteer-core, against the build served on
// 127.0.0.1; and the canvas read as the headless runner's dumps are. Shared by the browser
// tests and the benches.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serve } from '../../web/serve.mjs';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';
export const firefoxPath = process.env.FIREFOX || '/usr/bin/firefox-esr';

// Starts the server and the browser (Debian's chromium, or with `firefox` its Firefox ESR
// over WebDriver BiDi); `close()` stops both and removes the profile. With `noStore` the
// server forbids every HTTP cache, and `server` can be stopped early.
export async function start(dir, { width = 1280, height = 800, firefox = false, noStore = false } = {}) {
  const { server, url } = await serve(dir, 0, { noStore });
  const profile = mkdtempSync(join(tmpdir(), firefox ? 'tintavel-firefox-' : 'tintavel-chromium-'));
  const env = { ...process.env, XDG_CONFIG_HOME: profile, XDG_CACHE_HOME: profile, HOME: profile };
  let options;
  if (firefox) {
    options = {
      browser: 'firefox', executablePath: firefoxPath, headless: true, userDataDir: profile, env,
      defaultViewport: { width, height },
      extraPrefsFirefox: { 'media.autoplay.default': 0, 'media.volume_scale': '0.0' },
    };
  } else {
    const args = [
      `--user-data-dir=${profile}`,
      `--window-size=${width},${height}`,
      '--no-first-run', '--no-default-browser-check', '--disable-extensions',
      '--disable-background-networking', '--disable-sync', '--metrics-recording-only',
      '--mute-audio', '--autoplay-policy=user-gesture-required',
    ];
    // The sandbox cannot start as root.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    options = { executablePath: chromiumPath, headless: true, args, defaultViewport: { width, height }, env };
  }
  let browser;
  try {
    browser = await puppeteer.launch(options);
  } catch (e) {
    server.close();
    rmSync(profile, { recursive: true, force: true });
    throw e;
  }
  const stopServer = () => {
    server.closeAllConnections?.();
    server.close();
  };
  const close = async () => {
    await browser.close().catch(() => { });
    stopServer();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, url, close, stopServer };
}

// A copy of the built page in `dir`/site, hosted with a pictures/ folder of `files` (name:
// contents) and the index.json the site's own tool lists them in. Returns the copy's folder.
export function siteWithPictures(webDir, dir, files) {
  const site = join(dir, 'site'), pictures = join(site, 'pictures');
  mkdirSync(pictures, { recursive: true });
  for (const f of ['index.html', 'page.css', 'tintavel.js', 'tintavel.wasm', 'fflate.mjs']) copyFileSync(join(webDir, f), join(site, f));
  for (const [name, contents] of Object.entries(files)) writeFileSync(join(pictures, name), contents);
  const indexer = fileURLToPath(new URL('../../web/picture-index.mjs', import.meta.url));
  execFileSync(process.execPath, [indexer, pictures], { stdio: 'ignore' });
  return site;
}

// Opens the page and waits for the program's first frame.
export async function open(browser, url, viewport) {
  const page = await browser.newPage();
  if (viewport) await page.setViewport(viewport);
  const errors = [], warnings = [];
  page.on('pageerror', (e) => errors.push(e.message));
  watchConsole(page, warnings);
  await page.goto(url);
  await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });
  return { page, errors, warnings };
}

// The console's warnings and errors, into `into`; but not chromium's advice on reading a
// canvas back often, which only the tests' own reading of the screen brings.
export function watchConsole(page, into) {
  page.on('console', (m) => {
    if (!['warn', 'warning', 'error'].includes(m.type()) || m.text().includes('willReadFrequently')) return;
    into.push(m.text());
  });
}

// The page point at the centre of screen pixel (x, y).
export async function pagePoint(page, x, y) {
  return page.evaluate((x, y) => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return [r.left + (x + 0.5) * r.width / 640, r.top + (y + 0.5) * r.height / 350];
  }, x, y);
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A click on screen pixel (x, y), held as a hand holds it, then time for the program to act.
export async function clickScreen(page, x, y) {
  await page.mouse.click(...(await pagePoint(page, x, y)), { delay: 60 });
  await sleep(600);
}

// The screen as the user sees it, 0xRRGGBB per pixel, from a headless dump.
function egaRgb(v) {
  const level = (hi, lo) => ((v >> hi) & 1) * 170 + ((v >> lo) & 1) * 85;
  return (level(2, 5) << 16) | (level(1, 4) << 8) | level(0, 3);
}
export function dumpToRgb(bytes) {
  const palette = bytes.subarray(640 * 350, 640 * 350 + 16);
  const rgb = new Uint32Array(640 * 350);
  for (let i = 0; i < rgb.length; i++) rgb[i] = egaRgb(palette[bytes[i] & 15]);
  return rgb;
}

// The canvas comes over as base64 of its RGB bytes: as a list of numbers it is megabytes of
// the driver's protocol, which takes seconds in Firefox on a busy machine.
export async function canvasRgb(page, x = 0, y = 0, w = 640, h = 350) {
  const bytes = Buffer.from(await page.evaluate((x, y, w, h) => {
    const d = document.getElementById('screen').getContext('2d').getImageData(x, y, w, h).data;
    const rgb = new Uint8Array(d.length / 4 * 3);
    for (let i = 0, j = 0; i < d.length; i += 4, j += 3) { rgb[j] = d[i]; rgb[j + 1] = d[i + 1]; rgb[j + 2] = d[i + 2]; }
    let text = '';
    for (let i = 0; i < rgb.length; i += 0x8000) text += String.fromCharCode(...rgb.subarray(i, i + 0x8000));
    return btoa(text);
  }, x, y, w, h), 'base64');
  const out = new Uint32Array(w * h);
  for (let i = 0; i < out.length; i++) out[i] = (bytes[3 * i] << 16) | (bytes[3 * i + 1] << 8) | bytes[3 * i + 2];
  return out;
}
export const pixel = async (page, x, y) => (await canvasRgb(page, x, y, 1, 1))[0];

export async function until(what, check, ms = 8000) {
  const end = Date.now() + ms;
  for (;;) {
    const r = await check();
    if (r === true) return;
    if (Date.now() > end) assert.fail(`${what}: ${r}`);
    await sleep(100);
  }
}

// The rows from `top` to `bottom` (by default the canvas and the palette panel), columns
// `left` to `right`, against the runner's dump, which has no pointer.
export function differences(shown, expected, top = 29, bottom = 300, left = 0, right = 639) {
  let count = 0, first = '';
  for (let y = top; y <= bottom; y++)
    for (let x = left; x <= right; x++) {
      const i = y * 640 + x;
      if (shown[i] !== expected[i]) {
        if (!count) first = `first at (${x}, ${y}): ${shown[i].toString(16)} instead of ${expected[i].toString(16)}`;
        count++;
      }
    }
  return count ? `${count} pixels differ, ${first}` : true;
}

// Leaves the title with one `press`, made once the title waits for a key ("Press ANY key to
// Start" in grey on row 40). A key pressed sooner cuts one of its pauses short, or waits in
// the keyboard's buffer for whatever reads keys next: the pen, the timer's minutes.
export async function leaveTitle(page, press) {
  await until('the title waiting for a key', async () =>
    (await canvasRgb(page, 240, 312, 200, 8)).includes(0xaaaaaa) || 'not yet', 60000);
  await press();
  await until('the chooser after the title', async () =>
    (await pixel(page, 300, 345)) === 0x0000aa || 'the title is still showing', 20000);
}
