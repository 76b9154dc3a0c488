// The kept colourings in the browser: the same PNG files as on the desktop, kept in the
// site's IndexedDB. The program hands each colouring over as it changes (at most about once
// a second) and asks for the one under way when the page is hidden or left. The help panel
// offers them all as one .zip, and takes such a .zip or single PNGs back.
'use strict';

(function () {
  const page = Module.page;
  if (!page || page.over) return;

  const W_PICTURE = 483, H_PICTURE = 269, W_SHEET = 487, H_SHEET = 272;
  const kFormatKey = 'TINTAVEL colouring', kPictureKey = 'Picture';
  // The program's 16 colours, as the desktop's files have them.
  const PALETTE = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                   0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF];

  // PNG chunks around fflate's zlib: indexed colour, 4 bits a pixel, text chunks.
  const CRC = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  function crc32(bytes) {
    let c = 0xFFFFFFFF;
    for (const b of bytes) c = CRC[(c ^ b) & 255] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  }
  const utf8 = new TextEncoder(), latin1 = new TextDecoder('latin1'), fromUtf8 = new TextDecoder('utf-8', { fatal: true });
  const SIGNATURE = [137, 80, 78, 71, 13, 10, 26, 10];

  function chunk(type, data) {
    const out = new Uint8Array(12 + data.length), view = new DataView(out.buffer);
    view.setUint32(0, data.length);
    for (let i = 0; i < 4; i++) out[4 + i] = type.charCodeAt(i);
    out.set(data, 8);
    view.setUint32(8 + data.length, crc32(out.subarray(4, 8 + data.length)));
    return out;
  }
  function textChunk(key, value) {
    if (/^[\x20-\x7e]*$/.test(value)) return chunk('tEXt', utf8.encode(`${key}\0${value}`));
    const k = utf8.encode(key), v = utf8.encode(value), data = new Uint8Array(k.length + 5 + v.length);
    data.set(k, 0);
    data.set(v, k.length + 5);  // no compression, no language, no translated keyword
    return chunk('iTXt', data);
  }

  function encodePng(fflate, c) {
    const rowBytes = (c.width + 1) >> 1, raw = new Uint8Array((rowBytes + 1) * c.height);
    for (let y = 0; y < c.height; y++)
      for (let x = 0; x < c.width; x++)
        raw[y * (rowBytes + 1) + 1 + (x >> 1)] |= (c.pixels[y * c.width + x] & 15) << (x & 1 ? 0 : 4);
    const ihdr = new Uint8Array(13), v = new DataView(ihdr.buffer);
    v.setUint32(0, c.width);
    v.setUint32(4, c.height);
    ihdr.set([4, 3, 0, 0, 0], 8);
    const plte = new Uint8Array(48);
    PALETTE.forEach((rgb, i) => plte.set([rgb >> 16, (rgb >> 8) & 255, rgb & 255], 3 * i));
    const parts = [Uint8Array.from(SIGNATURE), chunk('IHDR', ihdr), chunk('PLTE', plte),
      textChunk(kFormatKey, '1'), textChunk(kPictureKey, c.picture), chunk('IDAT', fflate.zlibSync(raw)),
      chunk('IEND', new Uint8Array(0))];
    const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
    let at = 0;
    for (const p of parts) { out.set(p, at); at += p.length; }
    return out;
  }

  // A kept colouring from a file's bytes, or a thrown reason; as bounded as the desktop's.
  function decodePng(fflate, bytes) {
    if (bytes.length < 8 || SIGNATURE.some((b, i) => bytes[i] !== b)) throw new Error('not a PNG file');
    if (bytes.length > 1 << 20) throw new Error('too big for a kept colouring');
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.length);
    let at = 8, width = 0, height = 0, depth = 0, paletteSize = 0;
    const idat = [], texts = {};
    for (;;) {
      if (at + 12 > bytes.length) throw new Error('the file ends too soon');
      const length = view.getUint32(at), type = latin1.decode(bytes.subarray(at + 4, at + 8));
      if (at + 12 + length > bytes.length) throw new Error('the file ends too soon');
      const data = bytes.subarray(at + 8, at + 8 + length);
      if (crc32(bytes.subarray(at + 4, at + 8 + length)) !== view.getUint32(at + 8 + length))
        throw new Error(`${type}: CRC error`);
      at += 12 + length;
      if (type === 'IHDR') {
        const d = new DataView(data.buffer, data.byteOffset, 13);
        width = d.getUint32(0); height = d.getUint32(4); depth = data[8];
        if (data[9] !== 3) throw new Error('not an indexed-colour PNG');
        if (![1, 2, 4, 8].includes(depth) || data[12] !== 0) throw new Error('an unusual PNG');
        if (width > W_SHEET || height > H_SHEET) throw new Error(`larger than ${W_SHEET}x${H_SHEET}`);
      } else if (type === 'PLTE') {
        paletteSize = length / 3;
      } else if (type === 'IDAT') {
        idat.push(data);
      } else if (type === 'tEXt') {
        const zero = data.indexOf(0);
        if (zero > 0) texts[latin1.decode(data.subarray(0, zero))] = latin1.decode(data.subarray(zero + 1));
      } else if (type === 'iTXt') {
        const zero = data.indexOf(0);
        let p = zero + 3;  // past the flag and the method
        p = data.indexOf(0, p) + 1;
        p = data.indexOf(0, p) + 1;
        if (zero > 0 && data[zero + 1] === 0 && p > 0)
          texts[latin1.decode(data.subarray(0, zero))] = fromUtf8.decode(data.subarray(p));
      } else if (type === 'IEND') {
        break;
      }
    }
    if (!width) throw new Error('no header');
    if (!paletteSize) throw new Error('no palette');
    if (texts[kFormatKey] === undefined) throw new Error('a PNG, but not a kept colouring');
    if (texts[kFormatKey] !== '1') throw new Error(`a kept colouring of a later version (${texts[kFormatKey]})`);
    const picture = texts[kPictureKey] || '';
    const sheet = picture === 'page 1 number 15';
    const own = /^own [^/]+$/.test(picture), builtin = /^page [12] number ([1-9]|1[0-5])$/.test(picture);
    if (!own && !builtin) throw new Error('names no picture');
    const w = sheet ? W_SHEET : W_PICTURE, h = sheet ? H_SHEET : H_PICTURE;
    if (width !== w || height !== h) throw new Error(`${width}x${height} pixels, not ${w}x${h}`);
    const joined = new Uint8Array(idat.reduce((n, d) => n + d.length, 0));
    let j = 0;
    for (const d of idat) { joined.set(d, j); j += d.length; }
    const rowBytes = Math.ceil(width * depth / 8);
    let raw;
    try { raw = fflate.unzlibSync(joined, { out: new Uint8Array((rowBytes + 1) * height) }); }
    catch (e) { throw new Error('broken image data'); }
    if (raw.length !== (rowBytes + 1) * height) throw new Error('not enough image data');
    const rows = new Uint8Array(rowBytes * height);
    for (let y = 0; y < height; y++) {
      const filter = raw[y * (rowBytes + 1)], src = raw.subarray(y * (rowBytes + 1) + 1, (y + 1) * (rowBytes + 1));
      const row = rows.subarray(y * rowBytes, (y + 1) * rowBytes), up = y ? rows.subarray((y - 1) * rowBytes, y * rowBytes) : null;
      for (let x = 0; x < rowBytes; x++) {
        const a = x ? row[x - 1] : 0, b = up ? up[x] : 0, c = x && up ? up[x - 1] : 0;
        let p = src[x];
        if (filter === 1) p += a;
        else if (filter === 2) p += b;
        else if (filter === 3) p += (a + b) >> 1;
        else if (filter === 4) {
          const q = a + b - c, pa = Math.abs(q - a), pb = Math.abs(q - b), pc = Math.abs(q - c);
          p += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        } else if (filter !== 0) throw new Error('a broken row filter');
        row[x] = p & 255;
      }
    }
    const pixels = new Uint8Array(width * height), perByte = 8 / depth, mask = (1 << depth) - 1;
    for (let y = 0; y < height; y++)
      for (let x = 0; x < width; x++) {
        const byte = rows[y * rowBytes + Math.floor(x / perByte)];
        const v = (byte >> (8 - depth * (1 + x % perByte))) & mask;
        if (v > 15 || v >= paletteSize) throw new Error(`colour index ${v} over 15`);
        pixels[y * width + x] = v;
      }
    return { picture, width, height, pixels };
  }

  // fflate, from beside the page, only once a file is made or read. (The build's optimiser
  // reads no import(), so it is made at run time.)
  let fflatePromise = null;
  const importModule = new Function('url', 'return import(url)');
  const zlib = () => {
    if (!fflatePromise) fflatePromise = importModule(new URL('fflate.mjs', document.baseURI).href);
    return fflatePromise;
  };

  // IndexedDB: `kept` holds what page 4 shows, `removed` what was cleared and left.
  let db = null, trouble = '', asked = false;
  const records = [];  // what the program reads at start-up and after a restore, newest first
  function openDb() {
    return new Promise((resolve, reject) => {
      const r = indexedDB.open('tintavel-colourings', 1);
      r.onupgradeneeded = () => {
        r.result.createObjectStore('kept', { keyPath: 'name' });
        r.result.createObjectStore('removed', { keyPath: 'name' });
      };
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
  }
  // While a colouring is under way the program keeps the trouble in the status line, as the
  // desktop keeps it in the title; one that arises elsewhere (a restore, a colouring left) is
  // told there once.
  // The program reads the trouble as it goes: woken, it shows a change at once, even while
  // it waits for input.
  const setTrouble = (why) => {
    trouble = why;
    page.wake();
  };
  const failed = (e) => {
    const why = `Cannot keep colourings: ${e && e.message ? e.message : e}`;
    if (why === trouble) return;
    setTrouble(why);
    if (page.tell && page.activity !== 'colouring' && page.activity !== 'sheet') page.tell(why);
  };
  function store(name, mode) { return db.transaction(name, mode).objectStore(name); }
  function all(name) {
    return new Promise((resolve, reject) => {
      const r = store(name, 'readonly').getAll();
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
  }
  function put(name, record) {
    return new Promise((resolve, reject) => {
      const t = db.transaction(name, 'readwrite');
      t.objectStore(name).put(record);
      t.oncomplete = () => resolve();
      t.onerror = t.onabort = () => reject(t.error || new Error('the storage refused'));
    });
  }

  async function load(list) {
    if (!list.length) return [];
    const fflate = await zlib();
    const found = [];
    for (const r of list) {
      try {
        found.push(Object.assign({ name: r.name, changed: r.changed, bytes: r.bytes }, decodePng(fflate, new Uint8Array(r.bytes))));
      } catch (e) {
        console.warn(`TINTAVEL: ${r.name}: left out, ${e.message}`);
      }
    }
    found.sort((a, b) => b.changed - a.changed);
    return found;
  }

  // What is kept, read once the title's first frame is out: the count, 0 when there is
  // none or no storage.
  let opening = null;
  const opened = () => opening || (opening = (async () => {
    try {
      db = await openDb();
      const found = await load(await all('kept'));
      records.length = 0;
      for (const r of found) records.push(r);
    } catch (e) {
      // Said when there is a colouring to keep, not over the title; and once.
      const why = `Cannot keep colourings: ${e && e.message ? e.message : e}`;
      if (why !== trouble) console.warn(`TINTAVEL: ${why}`);
      trouble = why;
    }
    return records.length;
  })());
  page.afterFirstFrame(opened);
  // A storage refused at the start can come back (space freed, a setting changed): while a
  // colouring waits to be kept it is asked for again every few seconds, and the latest
  // colouring is kept once it is there.
  const kRetryMs = 5000;
  let waiting = null, retry = 0, lastTry = 0;
  function keepLater(...colouring) {
    waiting = colouring;
    if (retry) return;
    retry = setTimeout(async () => {
      lastTry = Date.now();
      opening = null;
      await opened();
      retry = 0;
      if (db) {
        const c = waiting;
        waiting = null;
        gallery.keep(...c);
      } else {
        keepLater(...waiting);
      }
    }, Math.max(0, lastTry + kRetryMs - Date.now()));
  }

  const gallery = {
    // Before the chooser first shows.
    open: opened,
    count: () => records.length,
    // A text into the program's memory as UTF-8, cut to `room` with its end; its length.
    copyText(text, to, room) {
      const bytes = utf8.encode(text), n = Math.min(bytes.length, room - 1);
      HEAPU8.set(bytes.subarray(0, n), to);
      HEAPU8[to + n] = 0;
      return n;
    },
    record: (i) => records[i],
    trouble: () => trouble,
    // A name no other colouring has.
    freeName(wanted) {
      const taken = new Set(records.map((r) => r.name));
      for (let n = 1; ; n++) {
        const name = n === 1 ? wanted : wanted.replace(/\.png$/, `-${n}.png`);
        if (!taken.has(name)) return name;
      }
    },
    // The program's colouring, written in the background; a failure shows in the status line.
    keep(name, picture, pixels, width, height) {
      if (!db) { keepLater(name, picture, pixels.slice(), width, height); return; }
      const c = { name, picture, width, height, pixels: pixels.slice(), changed: Date.now() };
      const i = records.findIndex((r) => r.name === name);
      if (i >= 0) records.splice(i, 1);
      records.unshift(c);
      if (!asked && navigator.storage && navigator.storage.persist) {
        asked = true;
        navigator.storage.persist().catch(() => { });
      }
      zlib().then((fflate) => {
        c.bytes = encodePng(fflate, c).buffer;
        return put('kept', { name, changed: c.changed, bytes: c.bytes });
      }).then(() => { if (trouble) setTrouble(''); }, failed);
    },
    remove(name) {
      if (!db) return;
      const i = records.findIndex((r) => r.name === name);
      const r = i >= 0 ? records.splice(i, 1)[0] : null;
      const t = db.transaction(['kept', 'removed'], 'readwrite');
      t.objectStore('kept').delete(name);
      if (r && r.bytes) t.objectStore('removed').put({ name, changed: Date.now(), bytes: r.bytes });
      t.onerror = t.onabort = () => failed(t.error || new Error('the storage refused'));
    },
  };
  page.gallery = gallery;

  // The colouring under way, whenever the page may be going away.
  const keepNow = () => { if (Module._tintavel_keep_now && !page.over) Module._tintavel_keep_now(); };
  document.addEventListener('visibilitychange', () => { if (document.hidden) keepNow(); });
  window.addEventListener('pagehide', keepNow);

  function download(blob, name) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  async function downloadAll() {
    await opened();
    keepNow();
    const fflate = await zlib();
    const files = {};
    for (const r of records) files[r.name] = new Uint8Array(r.bytes || encodePng(fflate, r).buffer);
    download(new Blob([fflate.zipSync(files, { level: 0 })], { type: 'application/zip' }), 'tintavel-colourings.zip');
  }

  async function restore(fileList) {
    await opened();
    if (!db) {
      if (page.tell) page.tell(trouble);
      return 0;
    }
    const fflate = await zlib();
    const incoming = [];
    for (const f of fileList) {
      const bytes = new Uint8Array(await f.arrayBuffer());
      if (/\.zip$/i.test(f.name)) {
        try {
          const entries = fflate.unzipSync(bytes);
          for (const name of Object.keys(entries))
            if (/\.png$/i.test(name) && !name.endsWith('/')) incoming.push({ name: name.split('/').pop(), data: entries[name] });
        } catch (e) {
          console.warn(`TINTAVEL: ${f.name}: not a zip file`);
        }
      } else {
        incoming.push({ name: f.name, data: bytes });
      }
    }
    let added = 0;
    for (const item of incoming) {
      const name = item.name, data = item.data;
      let c;
      try {
        c = decodePng(fflate, data);
      } catch (e) {
        console.warn(`TINTAVEL: ${name}: left out, ${e.message}`);
        continue;
      }
      const free = gallery.freeName(name);
      const r = Object.assign({ name: free, changed: Date.now() - records.length, bytes: data.slice().buffer }, c);
      try {
        await put('kept', { name: free, changed: r.changed, bytes: r.bytes });
      } catch (e) {
        failed(e);  // the storage, not the file: the rest would fare no better
        break;
      }
      trouble = '';
      records.push(r);
      added++;
    }
    records.sort((a, b) => b.changed - a.changed);
    if (Module._tintavel_gallery_changed) Module._tintavel_gallery_changed();
    page.wake();
    return added;
  }
  page.restoreColourings = restore;

  // The help panel's two buttons.
  const more = document.getElementById('help-more');
  if (more) {
    const section = document.createElement('p');
    const save = document.createElement('button'), take = document.createElement('button');
    const picker = document.createElement('input');
    save.type = take.type = 'button';
    save.id = 'download-colourings';
    take.id = 'restore-colourings';
    save.textContent = 'Download all colourings';
    take.textContent = 'Restore colourings';
    picker.type = 'file';
    picker.accept = '.zip,.png,application/zip,image/png';
    picker.multiple = true;
    picker.hidden = true;
    // Neither touches the storage when it fails: said a while, not kept as its trouble.
    const said = (what) => (e) => { if (page.tell) page.tell(`${what}: ${e && e.message ? e.message : e}`); };
    save.addEventListener('click', () => { downloadAll().catch(said('Cannot download the colourings')); });
    take.addEventListener('click', () => picker.click());
    picker.addEventListener('change', () => { restore(picker.files).catch(said('Cannot restore the colourings')).finally(() => { picker.value = ''; }); });
    section.append('Your colourings are kept in this browser. ', save, ' ', take, picker);
    more.append(section);
  }
})();
