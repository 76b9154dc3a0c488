/*
 * Turns the bytes of a PNG, JPEG or SVG file into rows of RGBA handed to the caller's callbacks,
 * or into a sentence saying why not. decode_image picks a decoder by the file's name; PNG and JPEG
 * then check the leading bytes and the size, while an SVG has its text searched before librsvg
 * parses it. libpng and libjpeg report failure by longjmp to a setjmp in the decoder, which frees
 * the library's state and returns the message left by the error callback. Rows may already have
 * gone out by then, so a caller should keep them only when the result is empty.
 */
#include "platform/image_decode.h"
#include "platform/image_kind.h"

#include <cairo.h>
#include <jpeglib.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/printable_name.h"

namespace platform {
namespace {

// A library's message, as one line.
std::string said(const GError* error) {
  // A GLib call can fail without filling in its error, so null is taken too. The text is copied
  // here, which lets the caller free the error afterwards.
  std::string m = error ? error->message : "no reason given";
  while (!m.empty() && std::isspace(static_cast<unsigned char>(m.back()))) m.pop_back();
  return printable_name(m);
}

// Empty when the size is acceptable. The sides are tested first, which keeps the product at 144
// million at most, within even a 32-bit long. 10000 x 6000 passes the side test but is refused for
// its 60 million pixels.
std::string too_large(long width, long height) {
  if (width > kMostImageSide || height > kMostImageSide)
    return "the image is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; at most 12000 pixels a side are taken";
  if (width * height > kMostImagePixels)
    return "the image is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; at most 50 million pixels are taken";
  if (width < 1 || height < 1) return "the image has no pixels";
  return "";
}

// --- PNG ---

struct PngInput {
  std::string_view bytes;
  // Bytes already handed to libpng; never more than bytes.size(), so the subtraction in
  // png_read_bytes cannot wrap.
  size_t at = 0;
  char message[160] = "";
  jmp_buf jump;
};

// libpng requires that an error handler does not return. The message is copied into PngInput
// first, cut to fit, because it has to outlast the jump.
void png_failed(png_structp png, png_const_charp message) {
  auto* in = static_cast<PngInput*>(png_get_error_ptr(png));
  std::snprintf(in->message, sizeof in->message, "%s", message);
  std::longjmp(in->jump, 1);
}

// Replaces libpng's default, which prints warnings to stderr; decoding simply goes on.
void png_warned(png_structp, png_const_charp) {}

void png_read_bytes(png_structp png, png_bytep to, png_size_t n) {
  auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
  // png_error does not return, so the copy below runs only when all n bytes are there.
  if (in->bytes.size() - in->at < n) png_error(png, "the file ends early");
  std::memcpy(to, in->bytes.data() + in->at, n);
  in->at += n;
}

// Interlaced rows come in seven passes, so such an image is held whole: only a small one.
constexpr long kMostInterlacedPixels = 20'000'000;

std::string decode_png(std::string_view bytes, const ImageSize& size, const ImageRow& row) {
  if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8))
    return "the file is not a PNG image";
  // The header is the first chunk: its size is looked at before libpng reads on.
  auto big_endian = [&](size_t at) {
    // PNG stores numbers with the highest byte first: 00 00 02 80 gives 2 * 256 + 128 = 640.
    long v = 0;
    for (size_t i = at; i < at + 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[i]);
    return v;
  };
  // After the 8-byte signature come the chunk's length at 8, its type at 12, the width at 16 and
  // the height at 20. A file that does not match is left for libpng to reject, and the size is
  // tested again once libpng has read it.
  if (bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
    if (std::string why = too_large(big_endian(16), big_endian(20)); !why.empty()) return why;
  PngInput in;
  in.bytes = bytes;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &in, png_failed, png_warned);
  if (!png) return "out of memory";
  png_infop info = png_create_info_struct(png);
  // Everything with a destructor is made before the jump point.
  std::vector<png_byte> pixels;
  std::vector<png_bytep> rows;
  std::string refusal;
  // Every png_error from here on comes back to this branch, including the ones raised below in
  // this function. `info` may still be null then, which png_destroy_read_struct accepts.
  if (setjmp(in.jump)) {
    png_destroy_read_struct(&png, &info, nullptr);
    return std::string("the PNG image is damaged or cut short (") + in.message + ")";
  }
  if (!info) png_error(png, "out of memory");
  png_set_read_fn(png, &in, png_read_bytes);
  // Text and colour profiles are not looked at: none may cost much memory either.
  png_set_chunk_malloc_max(png, 1u << 20);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
  refusal = too_large(width, height);
  // Held whole at four bytes a pixel, 20 million pixels already take 80 MB.
  if (refusal.empty() && interlace != PNG_INTERLACE_NONE && static_cast<long>(width) * height > kMostInterlacedPixels)
    refusal = "the interlaced image has more than 20 million pixels; save it without interlacing";
  if (!refusal.empty()) {
    png_destroy_read_struct(&png, &info, nullptr);
    return refusal;
  }
  // These steps bring every PNG layout to 8-bit RGBA. A 2-bit grey sample of 1, for instance, is
  // widened to 85, copied into red, green and blue, and given alpha 255. Transparency from a tRNS
  // chunk becomes real alpha, so the opaque filler is added only where there is neither a tRNS
  // chunk nor an alpha channel.
  if (depth == 16) png_set_strip_16(png);
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  // Seven passes for an interlaced image, otherwise one. It has to be asked before
  // png_read_update_info, which fixes the row layout from all the transforms set so far.
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // The buffers below are sized at four bytes a pixel, so any other row length would let libpng
  // write past them.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected pixel layout");
  size(static_cast<int>(width), static_cast<int>(height));
  if (passes == 1) {
    pixels.resize(static_cast<size_t>(width) * 4);
    for (png_uint_32 y = 0; y < height; ++y) {
      png_read_row(png, pixels.data(), nullptr);
      row(pixels.data());
    }
  } else {
    pixels.resize(static_cast<size_t>(width) * height * 4);
    rows.resize(height);
    // Pointers into `pixels`, which must not be resized after this.
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels.data() + static_cast<size_t>(y) * width * 4;
    png_read_image(png, rows.data());
    for (png_uint_32 y = 0; y < height; ++y) row(rows[y]);
  }
  // Reads on to the end chunk, so a file cut off after its last pixel is still refused.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return "";
}

// --- JPEG ---

struct JpegErrors {
  // Must stay the first member: libjpeg hands back a pointer to the manager, and the callbacks
  // cast it to the whole struct.
  jpeg_error_mgr manager;
  char message[JMSG_LENGTH_MAX] = "";
  jmp_buf jump;
};

void jpeg_failed(j_common_ptr c) {
  auto* e = reinterpret_cast<JpegErrors*>(c->err);
  (*c->err->format_message)(c, e->message);
  std::longjmp(e->jump, 1);
}

// libjpeg only warns of a file cut short or of damaged data, and makes up the rest: such a
// file is refused like any other that cannot be read.
void jpeg_warned(j_common_ptr c, int level) {
  // Warnings come with level -1; trace messages, at 0 and above, are dropped.
  if (level < 0) jpeg_failed(c);
}

// A progressive JPEG can hold any number of scans, each redoing the whole image.
constexpr int kMostScans = 200;
// libjpeg calls this while it works, so the scan limit also holds inside jpeg_start_decompress,
// where a progressive file's scans are read in.
void jpeg_progress(j_common_ptr c) {
  if (c->is_decompressor && reinterpret_cast<j_decompress_ptr>(c)->input_scan_number > kMostScans) {
    auto* e = reinterpret_cast<JpegErrors*>(c->err);
    std::snprintf(e->message, sizeof e->message, "more than %d scans", kMostScans);
    std::longjmp(e->jump, 1);
  }
}

std::string decode_jpeg(std::string_view bytes, const ImageSize& size, const ImageRow& row) {
  if (bytes.size() < 3 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
    return "the file is not a JPEG image";
  jpeg_decompress_struct c;
  JpegErrors e;
  jpeg_progress_mgr progress{};
  std::vector<JSAMPLE> pixels;
  // The error manager and the jump point must both be ready before jpeg_create_decompress, which
  // can itself fail through error_exit.
  c.err = jpeg_std_error(&e.manager);
  e.manager.error_exit = jpeg_failed;
  e.manager.emit_message = jpeg_warned;
  if (setjmp(e.jump)) {
    jpeg_destroy_decompress(&c);
    return std::string("the JPEG image is damaged or cut short (") + e.message + ")";
  }
  jpeg_create_decompress(&c);
  // Set after jpeg_create_decompress, which clears the struct except for a few fields such as
  // `err`.
  progress.progress_monitor = jpeg_progress;
  c.progress = &progress;
  // A progressive image keeps all its coefficients; the pixel limit keeps them under this.
  c.mem->max_memory_to_use = 400L << 20;
  // The source reads straight from `bytes` without a copy, so they must stay alive until decoding
  // ends.
  jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&c, TRUE);
  std::string refusal = too_large(c.image_width, c.image_height);
  // libjpeg has no conversion from CMYK or YCCK to the RGBA asked for below.
  if (refusal.empty() && c.jpeg_color_space != JCS_GRAYSCALE && c.jpeg_color_space != JCS_YCbCr &&
      c.jpeg_color_space != JCS_RGB)
    refusal = "the JPEG image is in printing colours (CMYK); save it in RGB or grey";
  if (!refusal.empty()) {
    jpeg_destroy_decompress(&c);
    return refusal;
  }
  // A libjpeg-turbo extension that writes four bytes a pixel with alpha 255, so no row needs
  // repacking.
  c.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&c);
  size(static_cast<int>(c.output_width), static_cast<int>(c.output_height));
  pixels.resize(static_cast<size_t>(c.output_width) * 4);
  while (c.output_scanline < c.output_height) {
    JSAMPROW line = pixels.data();
    // Stopping short of the last row does not pass for success: jpeg_finish_decompress then raises
    // an error.
    if (jpeg_read_scanlines(&c, &line, 1) != 1) break;
    row(pixels.data());
  }
  jpeg_finish_decompress(&c);
  jpeg_destroy_decompress(&c);
  return "";
}

// --- SVG ---

// What an SVG refers to outside itself: an href or a url() that is not a part of the same
// file (#name), an XInclude, a style sheet import. Empty if none. An image held in the file
// (data:) counts too: it would be decoded without the limits an image file has.
std::string outside_reference(std::string_view svg) {
  // The value starting at `at`, without its quote or surrounding blanks before it: `url( '#a')`
  // gives `#a`. It is cut at 80 characters, which is enough to judge it and keeps the refusal
  // short.
  auto value_at = [&](size_t at) {
    while (at < svg.size() && std::isspace(static_cast<unsigned char>(svg[at]))) ++at;
    if (at < svg.size() && (svg[at] == '"' || svg[at] == '\'')) ++at;
    while (at < svg.size() && std::isspace(static_cast<unsigned char>(svg[at]))) ++at;
    size_t end = at;
    while (end < svg.size() && svg[end] != '"' && svg[end] != '\'' && svg[end] != ')' && end - at < 80) ++end;
    return svg.substr(at, end - at);
  };
  auto outside = [](std::string_view v) { return v.substr(0, 1) != "#"; };
  // Searching for the bare letters finds `xlink:href` as well; a match with no '=' after it is
  // passed over.
  for (size_t at = svg.find("href"); at != std::string_view::npos; at = svg.find("href", at + 4)) {
    size_t eq = at + 4;
    while (eq < svg.size() && std::isspace(static_cast<unsigned char>(svg[eq]))) ++eq;
    if (eq >= svg.size() || svg[eq] != '=') continue;
    const std::string_view v = value_at(eq + 1);
    if (outside(v)) return std::string(v);
  }
  for (size_t at = svg.find("url("); at != std::string_view::npos; at = svg.find("url(", at + 4)) {
    const std::string_view v = value_at(at + 4);
    if (outside(v)) return std::string(v);
  }
  // An XInclude goes by href, caught above; a style sheet may import by a plain string.
  if (svg.find("@import") != std::string_view::npos) return "@import";
  return "";
}

// An SVG is drawn to fit three times the canvas interior, as the screen shows it, so that
// the conversion still finds its thinnest lines.
constexpr double kSvgWidth = 3 * 486.0, kSvgHeight = 3 * 270.0 * 1920.0 / 1400.0;

std::string decode_svg(std::string_view bytes, const ImageSize& size, const ImageRow& row) {
  if (bytes.find("<!ENTITY") != std::string_view::npos)
    return "the drawing declares XML entities, which a picture has no use for";
  if (std::string other = outside_reference(bytes); !other.empty())
    return other.substr(0, 5) == "data:"
               ? "the drawing holds an image of another kind, which is not loaded: an SVG picture draws with lines"
               : "the drawing refers to another file or address (" + printable_name(other) +
                     "), which is not loaded: an SVG picture holds all it draws";
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
  if (!svg) {
    std::string why = "the SVG drawing cannot be read (" + said(error) + ")";
    if (error) g_error_free(error);
    return why;
  }
  double w = 0, h = 0;
  // Without a usable width and height the viewBox stands in. Only its proportions matter, since
  // the drawing is rescaled anyway.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg, &w, &h) || w <= 0 || h <= 0) {
    gboolean has_width, has_height, has_box;
    RsvgLength lw, lh;
    RsvgRectangle box;
    rsvg_handle_get_intrinsic_dimensions(svg, &has_width, &lw, &has_height, &lh, &has_box, &box);
    w = has_box ? box.width : 0;
    h = has_box ? box.height : 0;
  }
  // Written as a negation so that a NaN is refused too. The ratio limit stops a sliver from being
  // stretched into a meaningless strip.
  if (!(w > 0 && h > 0) || w / h > 1e4 || h / w > 1e4) {
    g_object_unref(svg);
    return "the SVG drawing gives no size (width and height, or a viewBox)";
  }
  // The smaller ratio makes both sides fit: a 200 x 100 drawing is scaled by 1458 / 200 = 7.29 to
  // 1458 x 729. At a ratio near 10000 to 1 the short side would round to 0, hence the minimum of
  // 1.
  const double scale = std::min(kSvgWidth / w, kSvgHeight / h);
  const int width = std::max(1, static_cast<int>(w * scale + 0.5)), height = std::max(1, static_cast<int>(h * scale + 0.5));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // On white, so that every pixel comes out opaque and needs no unpremultiplying.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
  std::string refusal;
  if (!drawn) {
    refusal = "the SVG drawing cannot be drawn (" + said(error) + ")";
    if (error) g_error_free(error);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (refusal.empty()) {
    // Called only once drawing has succeeded, so a failed SVG sends out neither size nor rows.
    size(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
      // Rows are found by cairo's stride, which is in bytes. Each pixel is a 32-bit word with red
      // in bits 16 to 23, so the shifts hold for either byte order.
      const auto* px = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = 0; x < width; ++x) {
        rgba[x * 4 + 0] = (px[x] >> 16) & 0xFF;
        rgba[x * 4 + 1] = (px[x] >> 8) & 0xFF;
        rgba[x * 4 + 2] = px[x] & 0xFF;
        rgba[x * 4 + 3] = 255;
      }
      row(rgba.data());
    }
  }
  cairo_surface_destroy(surface);
  g_object_unref(svg);
  return refusal;
}

}  // namespace

// Exactly 64 MB is still accepted. The name alone picks the decoder, so a JPEG named .png is
// refused by the PNG signature check rather than tried as a JPEG.
std::string decode_image(std::string_view name, std::string_view bytes, const ImageSize& size, const ImageRow& row) {
  if (bytes.size() > kMostImageBytes) return "the file is larger than 64 MB";
  switch (image_kind(name)) {
    case ImageKind::Png: return decode_png(bytes, size, row);
    case ImageKind::Jpeg: return decode_jpeg(bytes, size, row);
    case ImageKind::Svg: return decode_svg(bytes, size, row);
    case ImageKind::None: break;
  }
  return "not a PNG, JPEG or SVG image";
}

}  // namespace platform
