// Page load to the program's first title frame on 127.0.0.1, beside a bare page that only
// fills one 640x350 canvas on load: the time from navigation start to the first
// putImageData of each, loaded in turn in one browser with its cache and the service worker
// left out, so that every load is a first visit. The first load of a fresh browser is
// reported apart: it also starts the browser's own machinery.
//   node bench/web_load.mjs [--loads N] [WEB_DIR...]     (defaults: 15, build-web/site)
// Several sites (a build before and after a change, say) are loaded in turn, each beside
// the same bare page. Target: the program's median within 1.5 times the bare page's.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { start } from '../tests/web/browser.mjs';
import { serve } from '../web/serve.mjs';

const args = process.argv.slice(2);
const at = args.indexOf('--loads');
const loads = at < 0 ? 15 : Number(args.splice(at, 2)[1]);
const sites = args.length ? args : ['build-web/site'];

const bareDir = mkdtempSync(join(tmpdir(), 'tintavel-bare-'));
writeFileSync(join(bareDir, 'index.html'), `<!doctype html><html><head><meta charset="utf-8"></head>
<body style="margin:0;background:#000"><canvas id="c" width="640" height="350"></canvas><script>
const g = document.getElementById('c').getContext('2d', { alpha: false });
const img = g.createImageData(640, 350);
for (let i = 0; i < img.data.length; i += 4) { img.data[i + 2] = 170; img.data[i + 3] = 255; }
g.putImageData(img, 0, 0);
window.firstFrameMs = performance.now();
</script></body></html>`);
const bare = await serve(bareDir, 0);
const servers = await Promise.all(sites.map((dir) => serve(dir, 0)));
const { browser, close } = await start(sites[0]);
try {
  const load = async (where, read) => {
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setBypassServiceWorker', { bypass: true });
    await page.setCacheEnabled(false);
    await page.goto(where);
    await page.waitForFunction(read, { timeout: 10000 });
    const ms = await page.evaluate(read);
    await page.close();
    return ms;
  };
  const ours = () => (window.Module && Module.page && Module.page.frames > 0 ? Module.page.firstFrameMs : 0);
  const theirs = () => window.firstFrameMs || 0;
  const first = await load(servers[0].url, ours);
  const times = { bare: [] };
  for (const dir of sites) times[dir] = [];
  for (let i = 0; i < loads; i++) {
    times.bare.push(await load(bare.url, theirs));
    for (let s = 0; s < sites.length; s++) times[sites[s]].push(await load(servers[s].url, ours));
  }
  const median = (list) => list.sort((a, b) => a - b)[Math.floor(list.length / 2)];
  const range = (list) => `${list[0].toFixed(0)}-${list[list.length - 1].toFixed(0)} ms`;
  const b = median(times.bare);
  console.log(`first frame, median of ${loads}: a bare canvas page ${b.toFixed(0)} ms (${range(times.bare)})`);
  for (const dir of sites) {
    const p = median(times[dir]);
    console.log(`  ${dir}: ${p.toFixed(0)} ms (${range(times[dir])}), ${(p / b).toFixed(2)} times the bare page` +
                '   (target: within 1.5 times)');
  }
  console.log(`a fresh browser's first load of ${sites[0]}: ${first.toFixed(0)} ms`);
} finally {
  await close();
  for (const s of [bare, ...servers]) s.server.close();
  rmSync(bareDir, { recursive: true, force: true });
}
