// Idle CPU of the browser build: the page in headless chromium, measured over a window as a
// share of one core, for the page's renderer process and for the whole browser process tree,
// while the title's shimmer and the screen saver animate and while the chooser and the
// colouring loop wait for input.
//   node bench/web_idle_cpu.mjs [WEB_DIR] [SECONDS]     (defaults: build-web/site, 10)
// Targets, whole browser: under 0.5% while waiting, under 2% while animating. For scale,
// the same browser with an empty page is measured first; a waiting state is measured once
// it has settled (the browser itself stays busy for a few seconds after a click).
import { readFileSync, readdirSync } from 'node:fs';
import { start, open, pagePoint } from '../tests/web/browser.mjs';

const dir = process.argv[2] || 'build-web/site';
const seconds = Number(process.argv[3] || 10);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const hz = 100;  // clock ticks a second in /proc, as on every Linux we run on

function cpuTicks(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return Number(f[11]) + Number(f[12]);  // utime, stime
  } catch {
    return 0;
  }
}
function processes() {
  const all = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      const cmd = readFileSync(`/proc/${name}/cmdline`, 'utf8');
      all.push({ pid: Number(name), ppid, cmd });
    } catch { }
  }
  return all;
}
function tree(root) {
  const all = processes(), ids = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of all) if (ids.has(p.ppid) && !ids.has(p.pid)) { ids.add(p.pid); grew = true; }
  }
  return all.filter((p) => ids.has(p.pid));
}
async function measure(browserPid) {
  const procs = tree(browserPid);
  const renderers = procs.filter((p) => p.cmd.includes('--type=renderer'));
  const sum = (list) => list.reduce((t, p) => t + cpuTicks(p.pid), 0);
  const r0 = sum(renderers), a0 = sum(procs), t0 = Date.now();
  await sleep(seconds * 1000);
  const r1 = sum(renderers), a1 = sum(procs), dt = (Date.now() - t0) / 1000;
  const share = (d) => (100 * d / hz / dt).toFixed(2) + '%';
  return `renderer ${share(r1 - r0)}, whole browser ${share(a1 - a0)}`;
}

const { browser, url, close } = await start(dir);
try {
  const pid = browser.process().pid;
  const blank = await browser.newPage();
  await blank.goto('about:blank');
  await sleep(2000);
  console.log(`an empty page:     ${await measure(pid)}`);
  await blank.close();
  const { page } = await open(browser, url);
  const at = (x, y) => pagePoint(page, x, y);
  const click = async (x, y) => { await page.mouse.click(...(await at(x, y)), { delay: 60 }); await sleep(1500); };
  await sleep(4500);  // into the shimmer, which waits for a key
  console.log(`title shimmer:     ${await measure(pid)}   (target: whole browser under 2%)`);
  const blue = () => page.evaluate(() =>
    document.getElementById('screen').getContext('2d').getImageData(300, 345, 1, 1).data[2] === 170);
  while (!(await blue())) { await page.keyboard.press('Escape'); await sleep(300); }
  await sleep(5000);
  console.log(`chooser waiting:   ${await measure(pid)}   (target: whole browser under 0.5%)`);
  await click(340, 80);  // the car
  await page.mouse.move(...(await at(600, 320)));
  await sleep(5000);
  console.log(`colouring waiting: ${await measure(pid)}   (target: whole browser under 0.5%)`);
  await click(12, 12);   // the saver box
  await sleep(1000);
  console.log(`screen saver:      ${await measure(pid)}   (target: whole browser under 2%)`);
} finally {
  await close();
}
