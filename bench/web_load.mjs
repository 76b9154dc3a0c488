// Page load to the program's first title frame, on 127.0.0.1: the time from navigation
// start to the first putImageData, over several loads in one browser (the first load of a
// fresh browser is reported apart: it also starts the browser's own machinery).
//   node bench/web_load.mjs [WEB_DIR] [LOADS]     (defaults: build-web, 15)
// Target: under 150 ms.
import { start, open } from '../tests/web/browser.mjs';

const dir = process.argv[2] || 'build-web';
const loads = Number(process.argv[3] || 15);
const { browser, url, close } = await start(dir);
try {
  const times = [];
  for (let i = 0; i <= loads; i++) {
    const { page } = await open(browser, url);
    times.push(await page.evaluate(() => Module.page.firstFrameMs));
    await page.close();
  }
  const first = times.shift();
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(`first title frame: median ${median.toFixed(0)} ms over ${loads} loads ` +
              `(${times[0].toFixed(0)}-${times[times.length - 1].toFixed(0)} ms); ` +
              `a fresh browser's first load ${first.toFixed(0)} ms   (target: under 150 ms)`);
} finally {
  await close();
}
