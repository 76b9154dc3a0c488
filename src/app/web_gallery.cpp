// The page's kept colourings (web/gallery.js, in the site's IndexedDB) as the program's
// gallery and store.
#include "app/web_gallery.h"

#include <emscripten.h>

#include <string>
#include <vector>

#include "pictures/kept_colourings.h"
#include "workspace/keeping.h"

EM_ASYNC_JS(int, js_gallery_open, (), { return await Module.page.gallery.open(); });
EM_JS(int, js_gallery_count, (), { return Module.page.gallery.count(); });
EM_JS(int, js_gallery_text, (int i, int which, char* to, int room), {
  const r = Module.page.gallery.record(i);
  return Module.page.gallery.copyText(which ? r.picture : r.name, to, room);
});
EM_JS(int, js_gallery_size, (int i, int which), {
  const r = Module.page.gallery.record(i);
  return which ? r.height : r.width;
});
EM_JS(double, js_gallery_changed, (int i), { return Module.page.gallery.record(i).changed; });
EM_JS(void, js_gallery_pixels, (int i, uint8_t* to), { HEAPU8.set(Module.page.gallery.record(i).pixels, to); });
EM_JS(int, js_gallery_free_name, (const char* wanted, char* to, int room), {
  return Module.page.gallery.copyText(Module.page.gallery.freeName(UTF8ToString(wanted)), to, room);
});
EM_JS(void, js_gallery_keep, (const char* name, const char* picture, const uint8_t* pixels, int w, int h), {
  Module.page.gallery.keep(UTF8ToString(name), UTF8ToString(picture), HEAPU8.subarray(pixels, pixels + w * h), w, h);
});
EM_JS(void, js_gallery_remove, (const char* name), { Module.page.gallery.remove(UTF8ToString(name)); });
EM_JS(int, js_gallery_trouble, (char* to, int room), {
  return Module.page.gallery.copyText(Module.page.gallery.trouble(), to, room);
});

namespace {

std::string text(int i, int which) {
  char buf[512];
  int n = js_gallery_text(i, which, buf, sizeof buf);
  return std::string(buf, static_cast<size_t>(n));
}

// The page checked each record as the desktop checks a file; here it is only read in.
std::vector<KeptColouring> gallery_records() {
  std::vector<KeptColouring> found;
  const int count = js_gallery_count();
  for (int i = 0; i < count; ++i) {
    KeptColouring c;
    c.name = text(i, 0);
    if (!parse_kept_picture(text(i, 1), c.picture)) continue;
    c.width = js_gallery_size(i, 0);
    c.height = js_gallery_size(i, 1);
    const CanvasArea a = kept_area(c.picture.sheet());
    if (c.width != a.w || c.height != a.h) continue;
    c.pixels.resize(static_cast<size_t>(c.width) * c.height);
    js_gallery_pixels(i, c.pixels.data());
    c.changed = js_gallery_changed(i);
    found.push_back(std::move(c));
  }
  return found;
}

void read_gallery() { set_kept_colourings(gallery_records()); }

}  // namespace

void open_page_gallery() {
  // The page reads its storage once the title's first frame is out; the chooser is the
  // first to want what it found.
  find_kept_colourings_with([] {
    return js_gallery_open() > 0 ? gallery_records() : std::vector<KeptColouring>();
  });
  ColouringStore s;
  s.write = [](KeptColouring& c, bool is_new) {
    if (is_new) {
      char buf[512];
      int n = js_gallery_free_name(c.name.c_str(), buf, sizeof buf);
      c.name.assign(buf, static_cast<size_t>(n));
    }
    js_gallery_keep(c.name.c_str(), describe_kept_picture(c.picture).c_str(), c.pixels.data(), c.width, c.height);
    return std::string();
  };
  s.remove = [](const std::string& name) {
    js_gallery_remove(name.c_str());
    return std::string();
  };
  s.trouble = [] {
    char buf[512];
    int n = js_gallery_trouble(buf, sizeof buf);
    return std::string(buf, static_cast<size_t>(n));
  };
  set_colouring_store(std::move(s));
}

extern "C" {

// The page is hidden or left: what waits is kept now.
EMSCRIPTEN_KEEPALIVE void tintavel_keep_now() { keep_now(); }

// Colourings were restored into the page's storage.
EMSCRIPTEN_KEEPALIVE void tintavel_gallery_changed() { read_gallery(); }

}  // extern "C"
