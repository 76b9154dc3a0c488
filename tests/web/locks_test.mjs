// The locks in the browser come from the page's address: Quit, Ctrl+S and every Print do
// nothing but say so in the tab's title, and Ctrl+Alt held on the Quit button lets a parent past.
//   WEB_DIR: the built site (build-web/site).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { start, open, pagePoint, sleep, until, leaveTitle } from './browser.mjs';

const webDir = process.env.WEB_DIR;
let browser, url, close;
before(async () => {
  assert.ok(webDir && existsSync(join(webDir, 'index.html')), `no browser build in ${webDir} (make web)`);
  ({ browser, url, close } = await start(webDir));
});
after(async () => { if (close) await close(); });

test('?lock-quit&lock-save: Quit and Ctrl+S do nothing, and Ctrl+Alt held lets Quit ask', async () => {
  const { page, errors } = await open(browser, url + '?lock-quit&lock-save', { width: 1024, height: 768 });
  const title = () => page.evaluate(() => document.title);
  const activity = () => page.evaluate(() => Module.page.activity);
  const click = async (x, y) => {
    await page.mouse.click(...(await pagePoint(page, x, y)), { delay: 60 });
    await sleep(400);
  };
  const titleSays = (text) => until(`the title says ${text}`, async () => (await title()) === `TINTAVEL - ${text}` || await title());
  const becomes = (what) => until(`the program is at ${what}`, async () => (await activity()) === what || await activity());
  await leaveTitle(page, () => page.keyboard.press('Escape'));

  await click(40, 315);  // Quit in the chooser, which would end at once
  await titleSays('Quit is locked');
  assert.equal(await activity(), 'chooser');

  await click(340, 80);  // the car
  await becomes('colouring');
  await page.evaluate(() => { window.saves = 0; Module.page.save = () => { window.saves++; }; });
  await page.keyboard.down('Control');
  await page.keyboard.press('s');
  await page.keyboard.up('Control');
  await titleSays('Saving is locked');
  assert.equal(await page.evaluate(() => window.saves), 0);

  await click(40, 318);  // Quit while colouring: no prompt
  await titleSays('Quit is locked');
  assert.equal(await activity(), 'colouring');

  await page.keyboard.down('Control');
  await page.keyboard.down('Alt');
  await click(40, 318);
  await page.keyboard.up('Alt');
  await page.keyboard.up('Control');
  await becomes('prompt');
  await click(200, 200);  // YES
  await becomes('closing');
  assert.deepEqual(errors, []);
  await page.close();
});

// ?lock-print: Ctrl+P, the bar's Print and a finger's Print print nothing and say so.
test('?lock-print: no way of printing prints, and each says so', async () => {
  const { page, errors } = await open(browser, url + '?lock-print', { width: 1024, height: 768 });
  await page.evaluate(() => { window.printDialogs = 0; window.print = () => { window.printDialogs++; }; });
  const title = () => page.evaluate(() => document.title);
  const locked = async (how) => {
    await until(`${how}: the title says printing is locked`,
                async () => (await title()) === 'TINTAVEL - Printing is locked' || await title());
    // Said again for the next try, once the title has gone back to the hint.
    await until(`${how}: the title back to the hint`, async () => (await title()) !== 'TINTAVEL - Printing is locked', 8000);
  };
  const ctrlP = async () => {
    await page.keyboard.down('Control');
    await page.keyboard.press('p');
    await page.keyboard.up('Control');
  };
  await leaveTitle(page, () => page.keyboard.press('Escape'));
  await page.mouse.move(...(await pagePoint(page, 80, 85)));  // the house's slot
  await sleep(200);
  await ctrlP();
  await locked('Ctrl+P in the chooser');

  await page.mouse.click(...(await pagePoint(page, 340, 80)), { delay: 60 });  // the car
  await until('colouring', async () => (await page.evaluate(() => Module.page.activity)) === 'colouring' || 'not yet');
  await ctrlP();
  await locked('Ctrl+P while colouring');
  await page.click('#print');
  await locked('the bar\'s Print');

  // Once a finger is seen, the Print among the touch buttons, which takes the bar's place.
  await page.evaluate(() => Module.page.fingerSeen());
  const print = await page.waitForFunction(() => [...document.querySelectorAll('#buttons button')]
    .find((b) => b.textContent === 'Print' && b.getClientRects().length));
  assert.equal(await page.$eval('#print', (b) => b.getClientRects().length), 0, 'the bar\'s Print is still there');
  await print.click();
  await locked('the finger\'s Print');

  assert.equal(await page.evaluate(() => window.printDialogs), 0);
  assert.equal(await page.$$eval('#print-sheet figure', (f) => f.length), 0);
  assert.deepEqual(errors, []);
  await page.close();
});
