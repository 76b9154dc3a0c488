// Page load to the program's first title frame on 127.0.0.1, beside a bare page that only
// fills one 640x350 canvas on load: the time from navigation start to the first
// putImageData of each, loaded in turn in one browser with its cache and the service worker
// left out, so that every load is a first visit. The first load of a fresh browser is
// reported apart: it also starts the browser's own machinery.
//   node bench/web_load.mjs [--loads N] [--phases] [WEB_DIR...]   (defaults: 15, build-web/site)
// Several sites (a build before and after a change, say) are loaded in turn, each beside
// the same bare page. Target: the program's median within 1.5 times the bare page's.
// With --phases each site's loads also say when, on their way to the first frame, the
// program's files were in, the page was parsed (its script run) and the program compiled
// and instantiated (medians, since the navigation began).
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { start } from '../tests/web/browser.mjs';
import { serve } from '../web/serve.mjs';

const args = process.argv.slice(2);
const at = args.indexOf('--loads');
const loads = at < 0 ? 15 : Number(args.splice(at, 2)[1]);
const phases = args.includes('--phases');
if (phases) args.splice(args.indexOf('--phases'), 1);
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
  const load = async (where, read, phasesOf) => {
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setBypassServiceWorker', { bypass: true });
    await page.setCacheEnabled(false);
    if (phasesOf) await page.evaluateOnNewDocument(watchPhases);
    await page.goto(where);
    await page.waitForFunction(read, { timeout: 10000 });
    const ms = await page.evaluate(read);
    if (phasesOf) phasesOf.push(await page.evaluate(readPhases));
    await page.close();
    return ms;
  };
  // Run in the page before its own scripts.
  const watchPhases = () => {
    const seen = window.loadPhases = {};
    const at = (what) => { if (!(what in seen)) seen[what] = performance.now(); };
    for (const name of ['compileStreaming', 'compile', 'instantiate']) {
      const f = WebAssembly[name];
      WebAssembly[name] = function (...args) {
        const p = f.apply(this, args);
        p.then(() => at(name === 'instantiate' ? 'instantiated' : 'compiled'), () => { });
        return p;
      };
    }
    document.addEventListener('DOMContentLoaded', () => at('page parsed'));
  };
  const readPhases = () => {
    const got = { ...window.loadPhases };
    for (const e of performance.getEntriesByType('resource')) {
      const file = e.name.split('/').pop();
      if (/^tintavel\.(js|wasm)$/.test(file)) got[`${file} in`] = e.responseEnd;
    }
    return got;
  };
  const ours = () => (window.Module && Module.page && Module.page.frames > 0 ? Module.page.firstFrameMs : 0);
  const theirs = () => window.firstFrameMs || 0;
  const first = await load(servers[0].url, ours);
  const times = { bare: [] }, phasesOf = {};
  for (const dir of sites) { times[dir] = []; phasesOf[dir] = []; }
  for (let i = 0; i < loads; i++) {
    times.bare.push(await load(bare.url, theirs));
    for (let s = 0; s < sites.length; s++) times[sites[s]].push(await load(servers[s].url, ours, phases && phasesOf[sites[s]]));
  }
  const median = (list) => list.sort((a, b) => a - b)[Math.floor(list.length / 2)];
  const range = (list) => `${list[0].toFixed(0)}-${list[list.length - 1].toFixed(0)} ms`;
  const b = median(times.bare);
  console.log(`first frame, median of ${loads}: a bare canvas page ${b.toFixed(0)} ms (${range(times.bare)})`);
  for (const dir of sites) {
    const p = median(times[dir]);
    console.log(`  ${dir}: ${p.toFixed(0)} ms (${range(times[dir])}), ${(p / b).toFixed(2)} times the bare page` +
                '   (target: within 1.5 times)');
    if (!phases) continue;
    const order = ['tintavel.js in', 'tintavel.wasm in', 'page parsed', 'compiled', 'instantiated'];
    console.log('    ' + order.map((what) => {
      const list = phasesOf[dir].map((x) => x[what]).filter((v) => v !== undefined);
      return list.length ? `${what} ${median(list).toFixed(1)}` : `${what} -`;
    }).join(', ') + ` ms, first frame ${p.toFixed(1)} ms`);
  }
  console.log(`a fresh browser's first load of ${sites[0]}: ${first.toFixed(0)} ms`);
} finally {
  await close();
  for (const s of [bare, ...servers]) s.server.close();
  rmSync(bareDir, { recursive: true, force: true });
}
