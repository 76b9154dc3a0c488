// Idle CPU of the browser build: the page in headless chromium, measured over a window as a
// share of one core for the whole browser process tree, split by process kind, while the
// title's shimmer and the screen saver animate and while the chooser and the colouring loop
// wait for input.
//   node bench/web_idle_cpu.mjs [--seconds S] [--rounds N] [WEB_DIR...]
//   (defaults: 10 s a window, 3 rounds, build-web/site)
// Several sites (a build before and after a change, say) are measured in turn in the same
// browser, round after round, and each figure is the median of its rounds. For scale, an
// empty page and a bare page are measured in every round too: the bare page holds one
// 640x350 canvas, as large on the page as ours, and puts a rectangle the size of the
// shimmer's letters on it as often as the title presented frames in that round; and again
// the whole canvas as often as the saver presented frames.
// The saver's pace is reported beside: the sparkles it drew in its first second, counted on
// the canvas (the window draws about 250 a second).
// Targets, whole browser: under 0.5% while waiting, under 2% while animating. A waiting
// state is measured once it has settled (the browser stays busy for a few seconds after a
// click).
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { start, open, pagePoint, canvasRgb } from '../tests/web/browser.mjs';
import { serve } from '../web/serve.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i < 0 ? fallback : Number(args.splice(i, 2)[1]);
};
const seconds = option('--seconds', 10);
const rounds = option('--rounds', 3);
const sites = args.length ? args : ['build-web/site'];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const hz = 100;  // clock ticks a second in /proc, as on every Linux we run on

function stat(pid) {
  const text = readFileSync(`/proc/${pid}/stat`, 'utf8');
  return text.slice(text.lastIndexOf(')') + 2).split(' ');
}
function cpuTicks(pid) {
  try {
    const f = stat(pid);
    return Number(f[11]) + Number(f[12]);  // utime, stime
  } catch {
    return 0;
  }
}
// The browser's processes, each with its kind: browser, renderer, gpu-process, or the
// utility's service (AudioService, NetworkService, ...). Chromium rewrites its command
// lines with blanks between the arguments.
function tree(root) {
  const all = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      all.push({ pid: Number(name), ppid: Number(stat(name)[1]), cmd: readFileSync(`/proc/${name}/cmdline`, 'utf8') });
    } catch { }
  }
  const ids = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of all) if (ids.has(p.ppid) && !ids.has(p.pid)) { ids.add(p.pid); grew = true; }
  }
  return all.filter((p) => ids.has(p.pid)).map((p) => {
    const type = /--type=([^\s\0]+)/.exec(p.cmd), service = /--utility-sub-type=([^\s\0]+)/.exec(p.cmd);
    return { pid: p.pid, kind: service ? service[1].split('.').pop() : type ? type[1] : 'browser' };
  });
}
// Shares of one core over the window, in per cent: { total, by kind }, and the frames the
// page presented a second when `frames` reads its count.
async function measure(browserPid, frames) {
  const procs = tree(browserPid);
  const before = procs.map((p) => cpuTicks(p.pid));
  const f0 = frames ? await frames() : 0, t0 = Date.now();
  await sleep(seconds * 1000);
  const f1 = frames ? await frames() : 0, dt = (Date.now() - t0) / 1000;
  const by = {};
  let total = 0;
  procs.forEach((p, i) => {
    const d = (100 * (cpuTicks(p.pid) - before[i])) / hz / dt;
    by[p.kind] = (by[p.kind] || 0) + d;
    total += d;
  });
  return { total, by, fps: (f1 - f0) / dt };
}

// The bare page, redrawing every `ms` milliseconds (never, below 0): the shimmer's letters,
// or with `whole` every pixel, as the saver's palette changes do.
function barePage(ms, whole = false) {
  return `<!doctype html><html><head><meta charset="utf-8"></head>
<body style="margin:0;height:100vh;background:#000;display:grid;place-items:center">
<canvas id="c" width="640" height="350" style="width:min(100vw,100vh*4/3);image-rendering:pixelated"></canvas><script>
const g = document.getElementById('c').getContext('2d', { alpha: false });
const img = g.createImageData(640, 350);
for (let i = 0; i < img.data.length; i += 4) { img.data[i + 2] = 170; img.data[i + 3] = 255; }
g.putImageData(img, 0, 0);
let k = 0;
window.frames_ = 0;
if (${ms} > 0) setInterval(() => {
  k++;
  if (${whole}) {
    for (let i = 0; i < img.data.length; i += 4) img.data[i] = (k * 37) & 255;
    g.putImageData(img, 0, 0);
  } else {
    for (let y = 40; y < 48; y++) for (let x = 240; x < 304; x++) img.data[4 * (y * 640 + x)] = (k * 37 + x) & 255;
    g.putImageData(img, 0, 0, 240, 40, 64, 8);
  }
  window.frames_++;
}, ${ms});
</script></body></html>`;
}

const results = {};  // label: { case: [measurements] }
const note = (label, what, m) => ((results[label] ||= {})[what] ||= []).push(m);
const bareDir = mkdtempSync(join(tmpdir(), 'tintavel-bare-'));
const bare = await serve(bareDir, 0);
const servers = await Promise.all(sites.map((dir) => serve(dir, 0)));
const { browser, close } = await start(sites[0]);
try {
  const pid = browser.process().pid;
  for (let round = 0; round < rounds; round++) {
    const blank = await browser.newPage();
    await blank.goto('about:blank');
    await sleep(2000);
    note('reference', 'an empty page', await measure(pid));
    await blank.close();
    let titleFps = 0, saverFps = 0;
    for (let s = 0; s < sites.length; s++) {
      const label = sites[s];
      const { page } = await open(browser, servers[s].url);
      const frames = () => page.evaluate(() => Module.page.frames);
      const at = (x, y) => pagePoint(page, x, y);
      const click = async (x, y) => { await page.mouse.click(...(await at(x, y)), { delay: 60 }); await sleep(1500); };
      await sleep(4500);  // into the shimmer, which waits for a key
      const title = await measure(pid, frames);
      note(label, 'title shimmer', title);
      titleFps = Math.max(titleFps, title.fps);
      const blue = () => page.evaluate(() =>
        document.getElementById('screen').getContext('2d').getImageData(300, 345, 1, 1).data[2] === 170);
      while (!(await blue())) { await page.keyboard.press('Escape'); await sleep(300); }
      await sleep(5000);
      note(label, 'chooser waiting', await measure(pid, frames));
      await click(340, 80);  // the car
      await page.mouse.move(...(await at(600, 320)));
      await sleep(5000);
      note(label, 'colouring waiting', await measure(pid, frames));
      await page.mouse.click(...(await at(12, 12)), { delay: 60 });  // the saver box
      await sleep(1000);
      // Nine points a sparkle, and a quarter of them fall below the screen.
      const lit = (await canvasRgb(page)).filter((p) => p !== 0).length;
      const saver = await measure(pid, frames);
      saver.sparkles = Math.round((lit / 9) * (459 / 350));
      note(label, 'screen saver', saver);
      saverFps = Math.max(saverFps, saver.fps);
      await page.close();
    }
    const bareRun = async (what, fps, whole) => {
      writeFileSync(join(bareDir, 'index.html'), barePage(fps > 0 ? Math.round(1000 / fps) : -1, whole));
      const plain = await browser.newPage();
      await plain.goto(bare.url);
      await sleep(2000);
      note('reference', what, await measure(pid, () => plain.evaluate(() => window.frames_)));
      await plain.close();
    };
    await bareRun('a bare canvas page, redrawn as often as the title', titleFps, false);
    await bareRun('a bare canvas page, redrawn whole as often as the saver', saverFps, true);
  }
} finally {
  await close();
  for (const s of [bare, ...servers]) s.server.close();
  rmSync(bareDir, { recursive: true, force: true });
}

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const targets = { 'title shimmer': 2, 'screen saver': 2, 'chooser waiting': 0.5, 'colouring waiting': 0.5 };
console.log(`whole browser, share of one core, median of ${rounds} windows of ${seconds} s; ` +
            'by process kind; frames presented a second');
for (const [label, cases] of Object.entries(results)) {
  console.log(label);
  for (const [what, list] of Object.entries(cases)) {
    const kinds = [...new Set(list.flatMap((m) => Object.keys(m.by)))];
    const parts = kinds.map((k) => [k, median(list.map((m) => m.by[k] || 0))]).filter(([, v]) => v >= 0.05)
      .map(([k, v]) => `${k} ${v.toFixed(1)}`);
    const fps = median(list.map((m) => m.fps));
    const sparkles = list[0].sparkles === undefined ? '' : `, ${median(list.map((m) => m.sparkles))} sparkles in its first second`;
    const target = targets[what] ? `   (target: under ${targets[what]}%)` : '';
    console.log(`  ${(what + ':').padEnd(58)} ${median(list.map((m) => m.total)).toFixed(2)}%` +
                `  [${parts.join(', ')}]${fps ? `  ${fps.toFixed(1)} frames/s` : ''}${sparkles}${target}`);
  }
}
