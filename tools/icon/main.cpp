// Renders the program's icon from its one SVG drawing, at build time:
//   tintavel-icon SVG SIZE OUT.png             transparent, the drawing filling the square
//   tintavel-icon SVG SIZE OUT.png --maskable  on a full-bleed background, the drawing
//                                              inside the middle 80% that masks keep
//   tintavel-icon SVG SIZE OUT.cpp             the pixels as a C++ table for the window
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

bool ends_with(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The surface's premultiplied pixels as straight 0xAARRGGBB words, row by row.
bool write_table(cairo_surface_t* surface, int size, const std::string& path) {
  std::ofstream out(path);
  out << "// Made by tintavel-icon from data/icon/tintavel.svg.\n"
         "#include <cstdint>\n\n"
         "extern const int kIconSize = " << size << ";\n"
         "extern const uint32_t kIconPixels[] = {\n";
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  char word[16];
  for (int y = 0; y < size; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < size; ++x) {
      uint32_t p = row[x], a = p >> 24;
      auto straight = [&](int shift) { return a ? ((p >> shift & 255) * 255 + a / 2) / a : 0; };
      uint32_t v = a << 24 | straight(16) << 16 | straight(8) << 8 | straight(0);
      std::snprintf(word, sizeof word, "0x%08x,", v);
      out << word << ((x + 1) % 8 ? " " : "\n");
    }
  }
  out << "};\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5 || (argc == 5 && std::strcmp(argv[4], "--maskable") != 0)) {
    std::fprintf(stderr, "usage: tintavel-icon SVG SIZE OUT.png [--maskable] | SVG SIZE OUT.cpp\n");
    return 2;
  }
  const int size = std::atoi(argv[2]);
  const std::string out = argv[3];
  const bool maskable = argc == 5;
  if (size < 16 || size > 1024) return 2;

  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(argv[1], &error);
  if (!svg) {
    std::fprintf(stderr, "tintavel-icon: %s: %s\n", argv[1], error ? error->message : "unreadable");
    return 1;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle where{0, 0, static_cast<double>(size), static_cast<double>(size)};
  if (maskable) {
    // A mask may cut away everything outside the middle circle of 80% of the square.
    cairo_set_source_rgb(cr, 1.0, 0.96, 0.80);
    cairo_paint(cr);
    where = {size * 0.2, size * 0.2, size * 0.6, size * 0.6};
  }
  bool ok = rsvg_handle_render_document(svg, cr, &where, &error);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (!ok) {
    std::fprintf(stderr, "tintavel-icon: %s\n", error ? error->message : "cannot render");
  } else if (ends_with(out, ".cpp")) {
    ok = write_table(surface, size, out);
  } else {
    ok = cairo_surface_write_to_png(surface, out.c_str()) == CAIRO_STATUS_SUCCESS;
  }
  if (!ok) std::fprintf(stderr, "tintavel-icon: cannot write %s\n", out.c_str());
  cairo_surface_destroy(surface);
  g_object_unref(svg);
  return ok ? 0 : 1;
}
