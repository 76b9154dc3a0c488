// Pictures of one's own in the browser: a copy of the page hosted with a pictures/ folder
// shows them on page 3 as the headless runner does with the same folder, a slot opens its
// picture and a fill colours it, and every file left out gets one line on the console.
//   WEB_DIR: the built page (build-web); TINTAVEL_BIN: the native program, for its headless runner.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { start, siteWithPictures, pagePoint, sleep, dumpToRgb, canvasRgb, until, differences, leaveTitle } from './browser.mjs';

const webDir = process.env.WEB_DIR;
const runner = process.env.TINTAVEL_BIN;
const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

// Sorted by name the two refused files come first, so slot 1 is the pumpkin, slot 2 the snowman.
const files = {
  'pumpkin.tvpic': readFileSync(join(root, 'data/pictures/pumpkin.tvpic')),
  'snowman.tvpic': readFileSync(join(root, 'data/pictures/snowman.tvpic')),
  'big.tvpic': 'title Big\n' + '# '.repeat(40000) + '\n',
  'paints.tvpic': 'title Paints\nfill 100,100 4 7\n',
};
// What index.json lists beyond the files, and the console line for each file left out.
const foreign = ['../tintavel.js', 'notes.txt', 'pumpkin.tvpic'];
const complaints = [
  'tintavel: ../tintavel.js: left out, not the plain name of a file in pictures/',
  'tintavel: notes.txt: left out, not a .tvpic file',
  'tintavel: big.tvpic: left out, larger than 64 KB',
  'tintavel: paints.tvpic:2: fill would paint',
];

// The clicks after the title, and where the screen is compared with the runner's.
const kPark = [600, 320];
const steps = [
  { click: [470, 315] }, { click: [470, 315] },      // Page twice: page 3
  { dump: 'page3' },
  { click: [80, 85] },                               // slot 1, the pumpkin
  { click: [522, 75] }, { click: [256, 120] },       // the first crayon in the middle rib
  { click: [585, 115] }, { click: [150, 185] },      // orange on the left of the shell
  { dump: 'coloured' },
];

let tmp, site, browser, url, close;
before(async () => {
  assert.ok(webDir && existsSync(join(webDir, 'tintavel.wasm')), `no browser build in ${webDir} (make web)`);
  assert.ok(runner && existsSync(runner), `no native program at ${runner}`);
  tmp = mkdtempSync(join(tmpdir(), 'tintavel-web-pictures-'));
  site = siteWithPictures(webDir, tmp, files);
  const pictures = join(site, 'pictures');
  const index = JSON.parse(readFileSync(join(pictures, 'index.json'), 'utf8'));
  assert.deepEqual(index, ['big.tvpic', 'paints.tvpic', 'pumpkin.tvpic', 'snowman.tvpic']);
  writeFileSync(join(pictures, 'index.json'), JSON.stringify([...index, ...foreign]));
  ({ browser, url, close } = await start(site));
});
after(async () => {
  if (close) await close();
  if (tmp) rmSync(tmp, { recursive: true, force: true });
});

test('a page hosted with a pictures/ folder shows them on page 3 and colours them as the runner does', async () => {
  const script = ['wait 7', 'key esc', 'wait 1.5'];
  for (const s of steps) {
    if (s.click) script.push(`click ${s.click[0]} ${s.click[1]}`, 'wait 1');
    if (s.dump) script.push(`move ${kPark[0]} ${kPark[1]}`, 'wait 0.5', `dump ${join(tmp, s.dump + '.raw')}`);
  }
  writeFileSync(join(tmp, 'session.script'), script.join('\n') + '\n');
  execFileSync(runner, ['--headless', '--script', join(tmp, 'session.script'), '--pictures', join(site, 'pictures'), '--colourings', join(tmp, 'colourings')],
               { stdio: 'ignore', env: { ...process.env, XDG_DATA_HOME: join(tmp, 'no-data') } });

  const page = await browser.newPage();
  const errors = [], said = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error' && m.text().startsWith('tintavel: ')) said.push(m.text()); });
  await page.goto(url);
  await page.waitForFunction(() => Module.page && Module.page.frames > 0, { timeout: 10000 });
  await leaveTitle(page, () => page.keyboard.press('Escape'));
  for (const s of steps) {
    if (s.click) {
      await page.mouse.click(...(await pagePoint(page, ...s.click)), { delay: 60 });
      await sleep(600);
    }
    if (s.dump) {
      await page.mouse.move(...(await pagePoint(page, ...kPark)));
      const expected = dumpToRgb(readFileSync(join(tmp, s.dump + '.raw')));
      // The whole screen but the corner where the pointer waits.
      await until(`the ${s.dump} screen as the headless runner has it`, async () => {
        const shown = await canvasRgb(page);
        const top = differences(shown, expected, 0, 300);
        return top === true ? differences(shown, expected, 301, 349, 0, 540) : top;
      });
    }
    // Page 3's label, and a thumbnail drawn in each of the first two slots only.
    if (s.dump === 'page3') {
      const shown = await canvasRgb(page);
      const lit = (slot) => {
        const x0 = 48 + 88 * ((slot - 1) % 5), y0 = 56 + 80 * Math.floor((slot - 1) / 5);
        let n = 0;
        for (let y = y0; y < y0 + 56; y++) for (let x = x0; x < x0 + 64; x++) n += shown[y * 640 + x] !== 0;
        return n;
      };
      assert.deepEqual([1, 2, 3].map((slot) => lit(slot) > 100), [true, true, false]);
    }
  }
  assert.equal(said.length, complaints.length, said.join('\n'));
  for (const line of complaints) assert.ok(said.some((l) => l.startsWith(line)), `no "${line}" in\n${said.join('\n')}`);
  assert.deepEqual(errors, []);
  await page.close();
});
