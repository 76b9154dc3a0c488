// Debian's chromium, headless, driven by puppeteer-core, against the build served on
// 127.0.0.1; and the canvas read as the headless runner's dumps are. Shared by the browser
// tests and the benches.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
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

export async function canvasRgb(page) {
  return new Uint32Array(await page.evaluate(() => {
    const d = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 350).data;
    const out = new Array(640 * 350);
    for (let i = 0; i < out.length; i++) out[i] = (d[4 * i] << 16) | (d[4 * i + 1] << 8) | d[4 * i + 2];
    return out;
  }));
}
export const pixel = async (page, x, y) => (await canvasRgb(page))[y * 640 + x];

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

// Leaves the title with `press` (a key each time) until the chooser's blue shows.
export async function leaveTitle(page, press) {
  await until('the chooser after the title', async () => {
    if (await pixel(page, 300, 345) === 0x0000aa) return true;
    await press();
    await sleep(300);
    return 'the title is still showing';
  }, 20000);
}
