#pragma once
// The page's kept colourings (web/gallery.js): page 4 from the site's storage, and the store
// every colouring is kept in from then on. Before the program starts.
void open_page_gallery();
