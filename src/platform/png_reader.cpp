/*
 * Decodes a palette PNG held in memory into one index byte a pixel, plus its text entries. After a
 * signature check, decode drives libpng, which fetches its input through take and reports errors
 * through failed; that one jumps back into decode, which releases libpng's structures and returns
 * false. A Decoding record carries the read position, the results and the error text between them.
 * The texts are copied while libpng's structures are alive, the pixels afterwards, and the indices
 * are checked against the palette last.
 */
#include "platform/png_reader.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// As in the writer, libpng's longjmp must cross nothing with a destructor: all libpng
// calls are in decode(), over this plain record, and the caller copies out of it.
struct Decoding {
  const unsigned char* bytes;
  size_t size, at;
  int max_width, max_height;
  char why[200];
  png_uint_32 width, height;
  int colour_type, bit_depth, palette_size;
  unsigned char* pixels;  // malloc'd, width * height
  png_textp texts;        // into libpng's memory, valid until the struct is destroyed
  int text_count;
};

void take(png_structp png, png_bytep out, png_size_t n) {
  Decoding* d = static_cast<Decoding*>(png_get_io_ptr(png));
  // `at` never passes `size`, so the subtraction cannot wrap, whereas at + n might.
  if (n > d->size - d->at) png_error(png, "the file ends too soon");
  std::memcpy(out, d->bytes + d->at, n);
  d->at += n;
}

void failed(png_structp png, png_const_charp message) {
  Decoding* d = static_cast<Decoding*>(png_get_error_ptr(png));
  // One byte less than the buffer: the record starts zeroed, so the last byte stays 0 and ends
  // even a cut message.
  std::strncpy(d->why, message, sizeof d->why - 1);
  // libpng requires that an error handler does not return.
  png_longjmp(png, 1);
}

void no_warning(png_structp, png_const_charp) {}

// Reads header, pixels and texts; `finish` is called with libpng's structures still alive.
bool decode(Decoding* d, void (*finish)(Decoding*, void*), void* into) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, d, failed, no_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // Errors raised below land here. `png` and `info` are not changed after this point, so their
  // values still hold after the jump; `pixels` is left for the caller to free.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  // Must come before png_read_info, which then refuses a larger header before memory for the
  // pixels is asked for. The next call caps a single chunk's memory at 1 MiB.
  png_set_user_limits(png, static_cast<png_uint_32>(d->max_width), static_cast<png_uint_32>(d->max_height));
  png_set_chunk_malloc_max(png, 1 << 20);
  png_set_read_fn(png, d, take);
  png_read_info(png, info);
  d->width = png_get_image_width(png, info);
  d->height = png_get_image_height(png, info);
  d->colour_type = png_get_color_type(png, info);
  d->bit_depth = png_get_bit_depth(png, info);
  if (d->colour_type != PNG_COLOR_TYPE_PALETTE) png_error(png, "not an indexed-colour PNG");
  png_colorp plte = nullptr;
  if (!png_get_PLTE(png, info, &plte, &d->palette_size)) png_error(png, "no palette");
  // Spreads 1, 2 or 4-bit indices to one byte each without scaling them: a 4-bit row of 10 pixels
  // goes from 5 bytes to 10.
  if (d->bit_depth < 8) png_set_packing(png);
  png_read_update_info(png, info);
  // The buffer below has `width` bytes a row, so a longer row would be written past its end.
  if (png_get_rowbytes(png, info) != d->width) png_error(png, "an unexpected row size");
  d->pixels = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(d->width) * d->height));
  if (!d->pixels) png_error(png, "out of memory");
  for (png_uint_32 y = 0; y < d->height; ++y) png_read_row(png, d->pixels + static_cast<size_t>(y) * d->width, nullptr);
  // Reads on to the end of the file, so that texts stored after the pixels are found too.
  png_read_end(png, info);
  d->text_count = png_get_text(png, info, &d->texts, nullptr);
  // Has to run before the destroy call, which frees the memory `texts` points into. It may use C++
  // objects because it makes no libpng calls that could jump over them.
  finish(d, into);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

void copy_texts(Decoding* d, void* into) {
  auto& texts = *static_cast<std::vector<std::pair<std::string, std::string>>*>(into);
  for (int i = 0; i < d->text_count; ++i) {
    const png_text& t = d->texts[i];
    // libpng keeps the length of an iTXt entry in a field of its own; the compression value tells
    // which kind this is.
    size_t length = t.compression >= PNG_ITXT_COMPRESSION_NONE ? t.itxt_length : t.text_length;
    texts.emplace_back(t.key, std::string(t.text ? t.text : "", t.text ? length : 0));
  }
}

}  // namespace

std::string read_indexed_png(std::string_view bytes, int max_width, int max_height, IndexedPng& out) {
  // The size is tested first because the comparison reads 8 bytes. `at` still starts at 0, as
  // libpng reads the signature again itself.
  if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0)
    return "not a PNG file";
  Decoding d{};
  d.bytes = reinterpret_cast<const unsigned char*>(bytes.data());
  d.size = bytes.size();
  d.max_width = max_width;
  d.max_height = max_height;
  std::vector<std::pair<std::string, std::string>> texts;
  bool ok = decode(&d, copy_texts, &texts);
  // An empty `why` after a failure means that libpng's structures could not be created.
  std::string why = ok ? "" : d.why[0] ? d.why : "out of memory";
  if (ok) {
    out.width = static_cast<int>(d.width);
    out.height = static_cast<int>(d.height);
    out.palette_size = d.palette_size;
    out.indices.assign(d.pixels, d.pixels + static_cast<size_t>(d.width) * d.height);
    out.texts = std::move(texts);
    // The file's bit depth can allow more indices than the palette has entries: 4 bits reach 15,
    // so with 10 colours an index of 12 is refused. `out` is already filled by then, so callers
    // must go by the returned text.
    for (uint8_t i : out.indices)
      if (i >= out.palette_size) {
        why = "colour index " + std::to_string(i) + " past the palette";
        break;
      }
  }
  // Runs after success and failure alike; the pointer is null if decoding stopped before the
  // allocation, and free() accepts that.
  std::free(d.pixels);
  return why;
}

}  // namespace platform
