// Printing in the page: a Print control beside the others, Ctrl+P (which the program answers
// with the picture as it is, or in the chooser the blank outline under the pointer), and a
// colouring book from the help panel. What is printed goes into a sheet that only the
// print style sheet shows, fitted to the paper; the browser's print does the rest.
'use strict';

var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  const style = document.createElement('style');
  style.textContent = `
    #print-sheet { display: none; }
    @media print {
      @page { size: landscape; margin: 12mm; }
      body { background: #fff !important; }
      body > *:not(#print-sheet) { display: none !important; }
      #print-sheet { display: block !important; }
      #print-sheet figure { margin: 0; height: 100vh; display: flex; flex-direction: column;
        align-items: center; justify-content: center; break-after: page; }
      #print-sheet figure:last-child { break-after: auto; }
      #print-sheet img { max-width: 100%; max-height: calc(100vh - 3em); object-fit: contain;
        image-rendering: pixelated; }
      #print-sheet figcaption { font: 9pt sans-serif; color: #444; margin-top: 0.6em; }
    }`;
  document.head.appendChild(style);
  const sheet = document.createElement('div');
  sheet.id = 'print-sheet';
  document.body.appendChild(sheet);

  function dataUrl(rgba, width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').putImageData(new ImageData(rgba, width, height), 0, 0);
    return canvas.toDataURL('image/png');
  }
  function words(name) { return name.replace(/-/g, ' '); }
  function figure(rgba, width, height, caption) {
    const f = document.createElement('figure');
    const img = document.createElement('img');
    img.src = dataUrl(rgba, width, height);
    img.alt = caption;
    const c = document.createElement('figcaption');
    c.textContent = caption;
    f.append(img, c);
    return f;
  }
  // The print dialog once the pictures have loaded, or they may print blank.
  function printSheet() {
    const images = [...sheet.querySelectorAll('img')];
    Promise.all(images.map((img) => img.decode().catch(() => {}))).then(() => {
      printing.printed++;
      window.print();
    });
  }

  let book = [];
  const printing = {
    printed: 0,  // how many times the page asked the browser to print (for the tests)
    // The program's answer to Ctrl+P: no pixels where there is nothing to print.
    picture(rgba, width, height, name) {
      if (!width || !height) return;
      const day = new Date().toLocaleDateString(undefined, { day: 'numeric', month: 'long', year: 'numeric' });
      sheet.replaceChildren(figure(rgba, width, height, `${words(name)} - ${day}`));
      printSheet();
    },
    bookPage(rgba, width, height, name) { book.push(figure(rgba, width, height, words(name))); },
    bookDone() {
      sheet.replaceChildren(...book);
      book = [];
      printSheet();
    },
  };
  Module.printing = printing;

  const button = document.createElement('button');
  button.id = 'print';
  button.type = 'button';
  button.title = 'Print (Ctrl+P)';
  button.textContent = 'Print';
  button.addEventListener('click', () => {
    if (!Module._web_print_command) return;
    Module._web_print_command();
    if (Module.page && Module.page.wake) Module.page.wake();
  });
  const controls = document.getElementById('controls');
  if (controls) controls.append(button);

  // The help panel's colouring book: every outline, one to a page, each with its name.
  const help = document.getElementById('help-more');
  if (help) {
    const p = document.createElement('p');
    p.append('Ctrl+P or Print prints the picture being coloured; in the chooser, the blank ' +
             'outline of the picture under the pointer. A colouring book has every picture on a ' +
             'page of its own. ');
    const book = document.createElement('button');
    book.id = 'print-book';
    book.type = 'button';
    book.textContent = 'Print a colouring book';
    book.addEventListener('click', () => { if (Module._web_book) Module._web_book(); });
    p.append(book);
    help.append(p);
  }
})();
