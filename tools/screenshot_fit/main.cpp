// A headless screenshot (640x350, the screen's own pixels) as the window shows it, 640x480
// with the tall pixels kept crisp: `tintavel-screenshot-fit IN.png OUT.png`.
#include <cairo.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tintavel-screenshot-fit IN.png OUT.png\n");
    return 2;
  }
  cairo_surface_t* in = cairo_image_surface_create_from_png(argv[1]);
  if (cairo_surface_status(in) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "tintavel-screenshot-fit: cannot read %s\n", argv[1]);
    return 1;
  }
  const int w = cairo_image_surface_get_width(in), h = cairo_image_surface_get_height(in);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, w * 3 / 4);
  cairo_t* cr = cairo_create(out);
  cairo_scale(cr, 1.0, (w * 3.0 / 4) / h);
  cairo_set_source_surface(cr, in, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(out, argv[2]) == CAIRO_STATUS_SUCCESS;
  if (!ok) std::fprintf(stderr, "tintavel-screenshot-fit: cannot write %s\n", argv[2]);
  cairo_surface_destroy(out);
  cairo_surface_destroy(in);
  return ok ? 0 : 1;
}
