// Writes the site's service worker: `node web/service-worker.mjs SITE_DIR FILE...` fills
// web/service-worker.js with the files' names and SHA-256 digests and a version made of
// them all, into SITE_DIR/service-worker.js.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [site, ...names] = process.argv.slice(2);
const files = names.map((name) => [name, createHash('sha256').update(readFileSync(join(site, name))).digest('hex')]);
const version = createHash('sha256').update(JSON.stringify(files)).digest('hex').slice(0, 16);
const template = readFileSync(new URL('./service-worker.js', import.meta.url), 'utf8');
writeFileSync(join(site, 'service-worker.js'),
              template.replace('@VERSION@', version).replace('@FILES@', JSON.stringify(files, null, 2)));
