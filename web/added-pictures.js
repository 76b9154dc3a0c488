// Pictures added in the page: an "Add pictures" button in the help (and files dropped on the page) takes
// line drawings (PNG, JPEG, SVG) and picture files (.tvpic). They are kept in the browser's
// own storage (IndexedDB), so they are there again after a reload, shown on page 3 beside
// the pictures/ folder's, and listed in the help panel, each with a way to remove it.
// The pictures/ folder's images come through here too. The browser decodes an image; the
// program converts it as on the desktop, and says at
// once whether it takes it. Runs after page.js, in the program's scope (HEAPU8).
'use strict';

(function () {
  const page = Module.page;
  const kMostBytes = 64 * 1024 * 1024, kMostPictureFile = 64 * 1024;
  const kMostSide = 12000, kMostPixels = 50e6;
  // An SVG is drawn at three times the canvas interior, as the screen shows it.
  const kSvgWidth = 3 * 486, kSvgHeight = 3 * 270 * 1920 / 1400;
  const say = (name, why) => console.error(`tintavel: ${name}: ${why}`);
  const utf8 = new TextEncoder();

  // --- storage: one record a picture, by its file's name ---
  let opened = null;
  function db() {
    if (!opened) {
      opened = new Promise((resolve, reject) => {
        const r = indexedDB.open('tintavel', 1);
        r.onupgradeneeded = () => r.result.createObjectStore('pictures', { keyPath: 'name' });
        r.onsuccess = () => resolve(r.result);
        r.onerror = () => reject(r.error);
      });
    }
    return opened;
  }
  async function stored(mode, act) {
    const d = await db();
    return new Promise((resolve, reject) => {
      const t = d.transaction('pictures', mode);
      const r = act(t.objectStore('pictures'));
      t.oncomplete = () => resolve(r && r.result);
      t.onerror = () => reject(t.error);
      t.onabort = () => reject(t.error || new Error('the browser would not keep it'));
    });
  }

  // --- decoding, with the limits looked at in the header first ---
  function kindOf(name) {
    const n = name.toLowerCase();
    if (n.endsWith('.tvpic')) return 'tvpic';
    if (n.endsWith('.png')) return 'image/png';
    if (n.endsWith('.jpg') || n.endsWith('.jpeg')) return 'image/jpeg';
    if (n.endsWith('.svg')) return 'image/svg+xml';
    return '';
  }
  function headerSize(kind, b) {
    const be = (at, n) => { let v = 0; for (let i = 0; i < n; i++) v = v * 256 + b[at + i]; return v; };
    if (kind === 'image/png' && b.length >= 24 && String.fromCharCode(...b.subarray(12, 16)) === 'IHDR')
      return [be(16, 4), be(20, 4)];
    if (kind === 'image/jpeg') {
      for (let at = 2; at + 9 < b.length && b[at] === 0xFF;) {
        const m = b[at + 1];
        if (m >= 0xC0 && m <= 0xCF && m !== 0xC4 && m !== 0xC8 && m !== 0xCC) return [be(at + 7, 2), be(at + 5, 2)];
        at += 2 + be(at + 2, 2);
      }
    }
    return null;
  }
  function tooLarge(w, h) {
    if (w > kMostSide || h > kMostSide) return `the image is ${w} x ${h} pixels; at most 12000 pixels a side are taken`;
    if (w * h > kMostPixels) return `the image is ${w} x ${h} pixels; at most 50 million pixels are taken`;
    return '';
  }
  function pixels(source, width, height) {
    const sheet = document.createElement('canvas');
    sheet.width = width;
    sheet.height = height;
    const c = sheet.getContext('2d', { willReadFrequently: true });
    c.drawImage(source, 0, 0, width, height);
    return { width, height, data: c.getImageData(0, 0, width, height).data };
  }
  async function decode(kind, bytes) {
    const size = headerSize(kind, bytes);
    if (size && tooLarge(...size)) throw new Error(tooLarge(...size));
    const blob = new Blob([bytes], { type: kind });
    if (kind === 'image/svg+xml') {
      // Drawn as an image, an SVG loads nothing from elsewhere.
      const img = new Image();
      img.src = URL.createObjectURL(blob);
      try {
        await img.decode();
      } catch (e) {
        throw new Error('the SVG drawing cannot be read');
      } finally {
        URL.revokeObjectURL(img.src);
      }
      const w = img.naturalWidth, h = img.naturalHeight;
      if (!(w > 0 && h > 0)) throw new Error('the SVG drawing gives no size (width and height, or a viewBox)');
      const scale = Math.min(kSvgWidth / w, kSvgHeight / h);
      return pixels(img, Math.max(1, Math.round(w * scale)), Math.max(1, Math.round(h * scale)));
    }
    let bitmap;
    try {
      bitmap = await createImageBitmap(blob, { premultiplyAlpha: 'none' });
    } catch (e) {
      throw new Error(`the ${kind === 'image/png' ? 'PNG' : 'JPEG'} image is damaged or cut short`);
    }
    const why = tooLarge(bitmap.width, bitmap.height);
    if (why) throw new Error(why);
    const image = pixels(bitmap, bitmap.width, bitmap.height);
    bitmap.close();
    return image;
  }

  // --- the program's side: it answers at once, and page 3 takes the picture later ---
  let giving = null;
  Module.addedPictures = {
    rows: (y, count, to) => HEAPU8.set(giving.data.subarray(y * giving.width * 4, (y + count) * giving.width * 4), to),
    // An image of the pictures/ folder, for the program to take next: 0 when decoded,
    // else the length of the reason, put in the program's buffer.
    decode: async (name, bytes) => {
      try {
        giving = await decode(kindOf(name), bytes);
        return 0;
      } catch (e) {
        const why = utf8.encode(e.message);
        put(why);
        return why.length;
      }
    },
    size: (to) => {
      HEAP32[to >> 2] = giving.width;
      HEAP32[(to >> 2) + 1] = giving.height;
    },
    done: () => { giving = null; },
  };
  function put(bytes) {
    const at = Module._tintavel_picture_buffer(bytes.length);
    HEAPU8.set(bytes, at);
  }
  function offer(name, text, image) {
    const n = utf8.encode(name);
    const all = new Uint8Array(n.length + (text ? text.length : 0));
    all.set(n);
    if (text) all.set(text, n.length);
    put(all);
    giving = image;
    const length = Module._tintavel_add_picture(n.length, text ? text.length : 0, image ? image.width : 0,
                                                image ? image.height : 0);
    giving = null;
    page.wake();  // page 3 in view shows it at once
    if (!length) return '';
    const at = Module._tintavel_picture_buffer(length);
    return new TextDecoder().decode(HEAPU8.slice(at, at + length));
  }
  // The program runs once its first frame is out; it can be asked from then on.
  const started = new Promise((resolve) => page.afterFirstFrame(resolve));

  // Why the file is not taken, or '' when page 3 will show it.
  async function take(name, bytes) {
    const kind = kindOf(name);
    if (!kind) return 'not a picture: page 3 takes .tvpic, .png, .jpg, .jpeg and .svg files';
    if (bytes.length > (kind === 'tvpic' ? kMostPictureFile : kMostBytes))
      return `the file is larger than ${kind === 'tvpic' ? '64 KB' : '64 MB'}`;
    let image = null;
    try {
      if (kind !== 'tvpic') image = await decode(kind, bytes);
    } catch (e) {
      return e.message;
    }
    await started;
    if (page.over) return 'the program has ended';
    return offer(name, kind === 'tvpic' ? bytes : null, image);
  }

  // --- the help panel's list ---
  const names = [];
  const help = document.getElementById('help-more');
  const section = document.createElement('div');
  section.id = 'added-pictures';
  section.innerHTML = '<p>Add pictures: line drawings (PNG, JPEG or SVG) and picture files, also dropped ' +
    'on the page, go on page 3, and this browser keeps them for the next visit.</p><ul></ul>';
  const list = section.querySelector('ul');
  help.appendChild(section);
  function showList() {
    list.replaceChildren(...names.map((name) => {
      const item = document.createElement('li');
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.textContent = 'Remove';
      remove.dataset.name = name;
      remove.addEventListener('click', () => forget(name));
      item.append(name + ' ', remove);
      return item;
    }));
    list.hidden = names.length === 0;
  }
  function tell(text) {
    if (page.tell) page.tell(text);
  }

  async function add(file) {
    const name = file.name;
    if (names.includes(name)) {
      say(name, 'left out, a picture of that name is added already');
      tell(`${name}: a picture of that name is added already`);
      return;
    }
    let bytes;
    try {
      if (file.size > kMostBytes) throw new Error('the file is larger than 64 MB');
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (e) {
      say(name, e.message);
      tell(`${name}: ${e.message}`);
      return;
    }
    const why = await take(name, bytes);
    if (why) {
      say(name, why);
      tell(`${name}: ${why}`);
      return;
    }
    names.push(name);
    showList();
    try {
      await stored('readwrite', (s) => s.put({ name, bytes, added: Date.now() }));
      tell(`Added ${name} to page 3`);
    } catch (e) {
      say(name, `kept for now, but not for the next visit (${e.message})`);
      tell(`${name}: kept for now, but not for the next visit`);
    }
  }

  async function forget(name) {
    const at = names.indexOf(name);
    if (at < 0) return;
    names.splice(at, 1);
    showList();
    const n = utf8.encode(name);
    put(n);
    Module._tintavel_remove_picture(n.length);
    page.wake();
    try {
      await stored('readwrite', (s) => s.delete(name));
    } catch (e) {
      say(name, `cannot be removed from the browser's storage (${e.message})`);
    }
    tell(`Removed ${name}`);
  }

  // What was added on an earlier visit, in the order it was added.
  async function restore() {
    let kept = [];
    try {
      kept = (await stored('readonly', (s) => s.getAll())) || [];
    } catch (e) {
      say('added pictures', `the browser's storage cannot be read (${e.message})`);
      return;
    }
    kept.sort((a, b) => a.added - b.added);
    for (const k of kept) {
      const why = await take(k.name, new Uint8Array(k.bytes));
      if (why) {
        say(k.name, `left out, ${why}`);
        continue;
      }
      names.push(k.name);
    }
    showList();
  }

  // --- the controls ---
  const input = document.createElement('input');
  input.type = 'file';
  input.multiple = true;
  input.accept = '.png,.jpg,.jpeg,.svg,.tvpic,image/png,image/jpeg,image/svg+xml';
  input.hidden = true;
  input.id = 'add-pictures-file';
  const button = document.createElement('button');
  button.type = 'button';
  button.id = 'add-pictures';
  button.textContent = 'Add pictures';
  button.title = 'Add line drawings (PNG, JPEG, SVG) or picture files to page 3';
  button.addEventListener('click', () => input.click());
  input.addEventListener('change', async () => {
    for (const f of [...input.files]) await add(f);
    input.value = '';
  });
  // In the help, beside the list: the bar under the screen has no room to spare on a phone.
  section.insertBefore(button, list);
  section.appendChild(input);
  // Files dropped anywhere on the page.
  window.addEventListener('dragover', (ev) => {
    if (ev.dataTransfer && [...ev.dataTransfer.types].includes('Files')) ev.preventDefault();
  });
  window.addEventListener('drop', async (ev) => {
    if (!ev.dataTransfer || !ev.dataTransfer.files.length) return;
    ev.preventDefault();
    for (const f of [...ev.dataTransfer.files]) await add(f);
  });

  // Read once the title's first frame is out, as the program takes them only then.
  if (window.indexedDB) page.afterFirstFrame(restore);
  showList();
})();
