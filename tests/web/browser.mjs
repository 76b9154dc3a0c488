// Debian's chromium, headless, driven by puppeteer-core, against the build served on
// 127.0.0.1. Shared by the browser test and the benches.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from '../../web/serve.mjs';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

// Starts the server and the browser; `close()` stops both and removes the profile.
export async function start(dir, { width = 1280, height = 800 } = {}) {
  const { server, url } = await serve(dir, 0);
  const profile = mkdtempSync(join(tmpdir(), 'tintavel-chromium-'));
  const args = [
    `--user-data-dir=${profile}`,
    `--window-size=${width},${height}`,
    '--no-first-run', '--no-default-browser-check', '--disable-extensions',
    '--disable-background-networking', '--disable-sync', '--metrics-recording-only',
    '--mute-audio', '--autoplay-policy=user-gesture-required',
  ];
  // The sandbox cannot start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: chromiumPath,
      headless: true,
      args,
      defaultViewport: { width, height },
      env: { ...process.env, XDG_CONFIG_HOME: profile, XDG_CACHE_HOME: profile, HOME: profile },
    });
  } catch (e) {
    server.close();
    rmSync(profile, { recursive: true, force: true });
    throw e;
  }
  const close = async () => {
    await browser.close().catch(() => { });
    server.closeAllConnections?.();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, url, close };
}

// Opens the page and waits for the program's first frame.
export async function open(browser, url, viewport) {
  const page = await browser.newPage();
  if (viewport) await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });
  return { page, errors };
}

// The page point at the centre of screen pixel (x, y).
export async function pagePoint(page, x, y) {
  return page.evaluate((x, y) => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return [r.left + (x + 0.5) * r.width / 640, r.top + (y + 0.5) * r.height / 350];
  }, x, y);
}
