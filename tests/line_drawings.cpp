/*
 * Makes test pictures and counts the areas that their lines enclose. A drawing is a list of shapes
 * in page pixels, which is either rasterised and then packed as PNG or JPEG, or written out
 * directly as SVG. The resulting bytes can be put through the picture reader to get an outline.
 * Areas are counted by one flood fill over a mask of open cells, which is built from pixels or
 * from an outline, so counts from before and after a conversion can be compared. Pixels passed
 * between the functions are not premultiplied; cairo's premultiplied words stay inside the
 * functions that use its surfaces.
 */
#include "line_drawings.h"

#include <cairo.h>
#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "pictures/image_picture.h"
#include "pictures/line_art.h"
#include "platform/image_decode.h"

Drawing colouring_page(int width, int height, double scale_strokes) {
  Drawing d;
  d.width = width;
  d.height = height;
  // Laid out on 1000 x 1000 units, centred on the page at one scale.
  const double s = std::min(width, height) / 1000.0, ox = (width - 1000 * s) / 2, oy = (height - 1000 * s) / 2;
  // Maps units to page pixels: even entries are x, odd ones y. A circle's third entry is its
  // radius, which is scaled but not shifted. On a 2000 x 1000 page the scale is 1 and the x offset
  // 500, so the circle 200, 200, 150 becomes 700, 200, 150. Only the stroke takes scale_strokes,
  // so the geometry stays the same for any line width.
  auto add = [&](Shape::Kind kind, std::vector<double> p, double stroke) {
    for (size_t i = 0; i < p.size(); ++i)
      p[i] = kind == Shape::Kind::Circle && i == 2 ? p[i] * s : p[i] * s + (i % 2 ? oy : ox);
    d.shapes.push_back({kind, p, stroke * s * scale_strokes});
  };
  add(Shape::Kind::Circle, {200, 200, 150}, 5);
  add(Shape::Kind::Circle, {200, 200, 70}, 5);
  add(Shape::Kind::Polygon, {400, 350, 550, 60, 700, 350}, 4);
  std::vector<double> star;
  // Ten corners 36 degrees apart, with radii 130 and 55 in turn. y grows downwards, so the start
  // at -90 degrees is the top point, at (850, 70).
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 55 : 130;
    star.push_back(850 + r * std::cos(a));
    star.push_back(200 + r * std::sin(a));
  }
  add(Shape::Kind::Polygon, star, 4);
  // A long thin figure of thin diagonal strokes.
  add(Shape::Kind::Polygon, {80, 450, 430, 800, 470, 760, 120, 410}, 1.5);
  // Four lines each way, 100 units apart, close a grid of nine cells. The outer lines end exactly
  // on each other, and the square caps fill the corners.
  for (int i = 0; i < 4; ++i) {
    add(Shape::Kind::Line, {550, 450.0 + 100 * i, 850, 450.0 + 100 * i}, 4);
    add(Shape::Kind::Line, {550.0 + 100 * i, 450, 550.0 + 100 * i, 750}, 4);
  }
  std::vector<double> pentagon;
  // Five corners 72 degrees apart, the first at the top.
  for (int i = 0; i < 5; ++i) {
    pentagon.push_back(250 + 80 * std::cos(-M_PI / 2 + i * 2 * M_PI / 5));
    pentagon.push_back(900 + 80 * std::sin(-M_PI / 2 + i * 2 * M_PI / 5));
  }
  add(Shape::Kind::Polygon, pentagon, 4);
  // A disc cut in four by two thin diagonals.
  add(Shape::Kind::Circle, {800, 880, 100}, 4);
  // Half the side of a square whose corners lie 103 units from the centre, about 72.8. The
  // circle's stroke reaches out to 102, so at normal stroke width the diagonals cross it
  // completely and seal the four quarters.
  const double k = 103 / std::sqrt(2.0);
  add(Shape::Kind::Line, {800 - k, 880 - k, 800 + k, 880 + k}, 1.5);
  add(Shape::Kind::Line, {800 - k, 880 + k, 800 + k, 880 - k}, 1.5);
  return d;
}

Rgba render(const Drawing& d) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, d.width, d.height);
  cairo_t* cr = cairo_create(surface);
  // A new cairo image surface starts fully transparent, so skipping the white page leaves only the
  // lines with any alpha.
  if (!d.transparent) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
  }
  cairo_set_source_rgb(cr, d.grey, d.grey, d.grey);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  for (const Shape& s : d.shapes) {
    const std::vector<double>& p = s.points;
    cairo_set_line_width(cr, s.stroke);
    if (s.kind == Shape::Kind::Circle) {
      // Starts the arc without a line leading to it from an earlier point.
      cairo_new_sub_path(cr);
      cairo_arc(cr, p[0], p[1], p[2], 0, 2 * M_PI);
      cairo_close_path(cr);
    } else {
      cairo_move_to(cr, p[0], p[1]);
      // The first pair was used by the move. A Line stays open, while a Polygon is joined back to
      // its first point.
      for (size_t i = 2; i + 1 < p.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
      if (s.kind == Shape::Kind::Polygon) cairo_close_path(cr);
    }
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  // cairo may still hold pending drawing, so the surface must be flushed before its memory is
  // read.
  cairo_surface_flush(surface);
  Rgba out{d.width, d.height, std::vector<uint8_t>(static_cast<size_t>(d.width) * d.height * 4)};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // The row length in bytes is cairo's choice and may exceed width * 4, so rows are found by
  // stride.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x) {
      // A pixel is one native-endian 32-bit word with alpha on top, then red, green and blue.
      // Shifting the word works in either byte order; reading single bytes would not.
      const uint32_t v = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
      const int a = v >> 24;
      uint8_t* o = &out.pixels[(static_cast<size_t>(y) * d.width + x) * 4];
      for (int c = 0; c < 3; ++c) {
        const int premultiplied = (v >> (16 - 8 * c)) & 0xFF;
        // Undoes the premultiplication, rounded to nearest: 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. Alpha 0 has no colour to recover and would divide by zero, so it gives 0.
        o[c] = static_cast<uint8_t>(a ? std::min(255, (premultiplied * 255 + a / 2) / a) : 0);
      }
      o[3] = static_cast<uint8_t>(a);
    }
  // `data` points into the surface, so this has to come after the copy.
  cairo_surface_destroy(surface);
  return out;
}

std::string png_bytes(const Rgba& image) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
      const uint32_t a = p[3];
      // cairo wants colours multiplied by alpha, and its PNG writer divides them out again. Adding
      // 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      auto pre = [&](int c) { return static_cast<uint32_t>((p[c] * a + 127) / 255); };
      reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride)[x] =
          (a << 24) | (pre(0) << 16) | (pre(1) << 8) | pre(2);
    }
  // Tells cairo that the pixels were changed behind its back, before it reads them for the PNG.
  cairo_surface_mark_dirty(surface);
  std::string out;
  // cairo may hand over the file in several pieces, so each one is appended. The callback is a
  // plain function pointer and cannot capture, so the string travels as the closure.
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* bytes, unsigned int n) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(bytes), n);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  cairo_surface_destroy(surface);
  return out;
}

std::string jpeg_bytes(const Rgba& image, int quality) {
  jpeg_compress_struct c;
  jpeg_error_mgr errors;
  // The error handler must be in place before jpeg_create_compress, which may already report
  // through it. The standard handler ends the process on a fatal error.
  c.err = jpeg_std_error(&errors);
  jpeg_create_compress(&c);
  // With a null buffer and size 0 the library allocates the memory and enlarges it as needed;
  // freeing it is left to the caller.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &buffer, &size);
  c.image_width = image.width;
  c.image_height = image.height;
  c.input_components = 4;
  // Lets libjpeg-turbo take four-byte pixels directly. The colour space must be set before
  // jpeg_set_defaults, which chooses its settings from it.
  c.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  jpeg_start_compress(&c, TRUE);
  // JPEG has no transparency: what is see-through is shown over white.
  std::vector<uint8_t> row(static_cast<size_t>(image.width) * 4);
  // jpeg_write_scanlines advances next_scanline, and that is what ends the loop.
  while (c.next_scanline < c.image_height) {
    const uint8_t* p = &image.pixels[static_cast<size_t>(c.next_scanline) * image.width * 4];
    for (int x = 0; x < image.width * 4; x += 4) {
      // Black at alpha 128 becomes 255 - 128 * 255 / 255 = 127, and at alpha 0 it becomes 255,
      // plain white.
      for (int k = 0; k < 3; ++k) row[x + k] = static_cast<uint8_t>(255 - p[x + 3] * (255 - p[x + k]) / 255);
      row[x + 3] = 255;
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  // Writes out the remaining data and sets the final buffer and size, so the copy must wait for
  // it. Destroying the compressor does not free the buffer.
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::string out(reinterpret_cast<char*>(buffer), size);
  free(buffer);
  return out;
}

// The view box equals the size in pixels, so shape coordinates go in unchanged, rounded to two
// decimals. Caps and colours match those of render.
std::string svg_text(const Drawing& d) {
  std::string s = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                  std::to_string(d.width) + "\" height=\"" + std::to_string(d.height) + "\" viewBox=\"0 0 " +
                  std::to_string(d.width) + " " + std::to_string(d.height) + "\">\n";
  if (!d.transparent) s += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  char colour[16];
  // Truncates: a grey of 0.5 gives 127, written as #7f7f7f.
  std::snprintf(colour, sizeof colour, "#%02x%02x%02x", int(d.grey * 255), int(d.grey * 255), int(d.grey * 255));
  for (const Shape& sh : d.shapes) {
    const std::vector<double>& p = sh.points;
    char head[160];
    std::snprintf(head, sizeof head, " fill=\"none\" stroke=\"%s\" stroke-width=\"%.2f\" stroke-linecap=\"square\"",
                  colour, sh.stroke);
    if (sh.kind == Shape::Kind::Circle) {
      char c[120];
      std::snprintf(c, sizeof c, "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\"", p[0], p[1], p[2]);
      s += c + std::string(head) + "/>\n";
    } else {
      std::string points;
      for (size_t i = 0; i + 1 < p.size(); i += 2) {
        char xy[48];
        std::snprintf(xy, sizeof xy, "%s%.2f,%.2f", i ? " " : "", p[i], p[i + 1]);
        points += xy;
      }
      s += std::string(sh.kind == Shape::Kind::Polygon ? "<polygon" : "<polyline") + " points=\"" + points + "\"" +
           head + "/>\n";
    }
  }
  return s + "</svg>\n";
}

namespace {

// 4-connected parts of `open` cells that do not reach the edge, of at least `least` cells.
int enclosed(const std::vector<uint8_t>& open, int width, int height, int least) {
  // Cells are marked when they are pushed, not when popped, so each goes on the stack at most
  // once.
  std::vector<uint8_t> seen(open.size(), 0);
  std::vector<int> stack;
  int count = 0;
  for (int start = 0; start < width * height; ++start) {
    if (!open[start] || seen[start]) continue;
    int size = 0;
    bool edge = false;
    seen[start] = 1;
    stack.push_back(start);
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      ++size;
      const int x = at % width, y = at / width;
      // The fill goes on after touching the edge. Stopping here would leave the rest of the part
      // unseen, and a later start could count it as an enclosed one.
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) edge = true;
      // -1 stands for no neighbour. The x tests keep a step left or right from wrapping into the
      // next row of the flat array.
      const int next[4] = {x > 0 ? at - 1 : -1, x < width - 1 ? at + 1 : -1, y > 0 ? at - width : -1,
                           y < height - 1 ? at + width : -1};
      for (int n : next)
        if (n >= 0 && open[n] && !seen[n]) {
          seen[n] = 1;
          stack.push_back(n);
        }
    }
    if (!edge && size >= least) ++count;
  }
  return count;
}

}  // namespace

int closed_areas(const Rgba& image, int least) {
  std::vector<uint8_t> open(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i < open.size(); ++i) {
    const uint8_t* p = &image.pixels[i * 4];
    // The weights add up to 256, so white comes out as exactly 255.
    const int l = (77 * p[0] + 150 * p[1] + 29 * p[2] + 128) >> 8;
    // Lays the pixel over white before the threshold. Black at alpha 127 gives 128 and is open; at
    // alpha 128 it gives 127 and is a line.
    open[i] = 255 - p[3] * (255 - l) / 255 >= 128;
  }
  return enclosed(open, image.width, image.height, least);
}

int closed_areas(const std::vector<uint8_t>& outline, int least) {
  std::vector<uint8_t> open(outline.size());
  // The outline must hold kOutlineWidth * kOutlineHeight cells, because the fill indexes by those
  // sizes and not by the vector's own.
  for (size_t i = 0; i < open.size(); ++i) open[i] = !outline[i];
  return enclosed(open, kOutlineWidth, kOutlineHeight, least);
}

// `why` is overwritten on every call, and an empty result means that the reader refused the file.
// The decoder is set before the read.
std::vector<uint8_t> convert(const std::string& name, const std::string& bytes, std::string& why) {
  set_image_file_decoder(platform::decode_image);
  PictureRefusal refusal;
  std::optional<OwnPicture> p = read_image_file(name, bytes, refusal);
  why = refusal.reason;
  return p ? p->outline : std::vector<uint8_t>{};
}
