// Writes FOLDER/index.json, the list of the picture files (.tvpic) and line drawings (PNG,
// JPEG, SVG) in FOLDER that the page fetches. `make web` runs it on build-web/pictures;
// whoever hosts the page runs it again after adding or removing pictures there.
//   node web/picture-index.mjs FOLDER
import { mkdirSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const folder = process.argv[2];
if (!folder || process.argv.length > 3) {
  console.error('usage: node web/picture-index.mjs FOLDER');
  process.exit(2);
}
try {
  mkdirSync(folder, { recursive: true });
  const names = [];
  for (const name of readdirSync(folder)) {
    if (!/\.tvpic$|\.(png|jpe?g|svg)$/i.test(name) || name.startsWith('.')) continue;
    // The page takes plain names only; one it would refuse is better left out here.
    if (!statSync(join(folder, name), { throwIfNoEntry: false })?.isFile() || /[\\\x00-\x1f\x7f]/.test(name) || Buffer.byteLength(name) > 255) {
      console.error(`picture-index: ${name}: left out, not a plain file`);
      continue;
    }
    names.push(name);
  }
  // By the names' bytes, the order the program shows them in.
  names.sort((a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)));
  writeFileSync(join(folder, 'index.json'), JSON.stringify(names, null, 1) + '\n');
  console.log(`${join(folder, 'index.json')}: ${names.length} picture${names.length === 1 ? '' : 's'}`);
} catch (e) {
  console.error(`picture-index: ${e.message}`);
  process.exit(1);
}
