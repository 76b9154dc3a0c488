#pragma once
// The page's kept colourings (web/gallery.js): page 4 from the site's storage, and the store
// every colouring is kept in from then on. Before the program starts; the storage itself is
// read once the title's first frame is out.
void open_page_gallery();
