/*
 * Encodes pixels with libpng into memory rather than into a file. The two public encoders check
 * their input, lay out row pointers and fill a Request; run() owns the output Buffer and passes
 * both to encode(), during which libpng hands its output to append() piece by piece. A libpng
 * error jumps back into encode() and comes out as an empty string, the same answer as for refused
 * input. The pixels, palette and texts are borrowed, so they must outlive the call to run().
 */
#include "platform/png_writer.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

#include "platform/safe_write.h"

namespace platform {
namespace {

// libpng reports errors by longjmp, which must not cross anything with a destructor: the
// output is a plain malloc'd buffer and all libpng calls sit in encode(), whose locals are
// all trivially destructible. The callers own the rows.
struct Buffer {
  unsigned char* data;
  size_t size, capacity;
};

// Growing to twice the need keeps reallocations rare: the first 8 bytes reserve 16. When realloc
// fails, the old block still belongs to b->data, so run() can free it after png_error has jumped
// out.
void append(png_structp png, png_bytep bytes, png_size_t length) {
  Buffer* b = static_cast<Buffer*>(png_get_io_ptr(png));
  if (b->size + length > b->capacity) {
    size_t capacity = (b->size + length) * 2;
    void* grown = std::realloc(b->data, capacity);
    if (!grown) png_error(png, "out of memory");
    b->data = static_cast<unsigned char*>(grown);
    b->capacity = capacity;
  }
  std::memcpy(b->data + b->size, bytes, length);
  b->size += length;
}

void no_flush(png_structp) {}

// The callers say what failed; libpng's own words would only repeat it on stderr.
void failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void no_warning(png_structp, png_const_charp) {}

struct Request {
  int width, height, colour_type, bit_depth;
  png_bytepp rows;
  png_colorp palette;
  int palette_size;
  png_textp texts;
  int text_count;
};

bool encode(const Request* q, Buffer* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, no_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // setjmp gives 0 when first called; a later libpng error returns here with 1, and both structs
  // are freed on that path too.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, append, no_flush);
  png_set_IHDR(png, info, q->width, q->height, q->bit_depth, q->colour_type, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (q->palette) png_set_PLTE(png, info, q->palette, q->palette_size);
  if (q->text_count) png_set_text(png, info, q->texts, q->text_count);
  png_write_info(png, info);
  // The rows hold one index per byte even at 4 bits a pixel; this makes libpng pack two into each
  // byte.
  if (q->bit_depth < 8) png_set_packing(png);
  png_write_image(png, q->rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

std::string run(Request& q, std::vector<png_bytep>& rows) {
  q.rows = rows.data();
  Buffer out{nullptr, 0, 0};
  std::string bytes;
  if (encode(&q, &out)) bytes.assign(reinterpret_cast<const char*>(out.data), out.size);
  // Freed here, outside encode(), so that a half-written buffer goes too; free accepts the null of
  // an encode that wrote nothing.
  std::free(out.data);
  return bytes;
}

// Control characters fail as well, so a value with a line break is stored as iTXt.
bool plain_ascii(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

}  // namespace

std::string encode_png_rgb(const uint32_t* pixels, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  std::vector<png_byte> rgb(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    // The top byte is dropped: 0xFF112233 gives 0x11, 0x22, 0x33.
    rgb[i * 3] = static_cast<png_byte>(pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<png_byte>(pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<png_byte>(pixels[i]);
  }
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) rows[y] = rgb.data() + static_cast<size_t>(y) * width * 3;
  Request q{width, height, PNG_COLOR_TYPE_RGB, 8, nullptr, nullptr, 0, nullptr, 0};
  return run(q, rows);
}

std::string encode_png_indexed(const uint8_t* indices, int width, int height,
                               const std::vector<uint32_t>& palette, const std::vector<PngText>& texts) {
  if (width <= 0 || height <= 0 || palette.empty() || palette.size() > 256) return {};
  // Every index must name a palette entry: with 3 colours, an index of 3 refuses the whole
  // picture.
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i)
    if (indices[i] >= palette.size()) return {};
  std::vector<png_color> plte;
  for (uint32_t c : palette)
    plte.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
  std::vector<png_text> chunks;
  for (const PngText& t : texts) {
    png_text chunk{};
    // The chunk points into the caller's strings without copying them; `texts` is not changed
    // before run() returns.
    chunk.key = const_cast<char*>(t.key.c_str());
    chunk.text = const_cast<char*>(t.value.c_str());
    if (plain_ascii(t.value)) {
      chunk.compression = PNG_TEXT_COMPRESSION_NONE;
      chunk.text_length = t.value.size();
    } else {
      chunk.compression = PNG_ITXT_COMPRESSION_NONE;
      chunk.itxt_length = t.value.size();
    }
    chunks.push_back(chunk);
  }
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    rows[y] = const_cast<png_bytep>(indices + static_cast<size_t>(y) * width);
  // With 16 colours the highest index is 15, which still fits 4 bits; a 17th colour needs 8.
  Request q{width, height, PNG_COLOR_TYPE_PALETTE, palette.size() <= 16 ? 4 : 8, nullptr, plte.data(), static_cast<int>(plte.size()),
            chunks.data(), static_cast<int>(chunks.size())};
  return run(q, rows);
}

bool write_png(const std::string& path, const uint32_t* pixels, int width, int height) {
  std::string bytes = encode_png_rgb(pixels, width, height);
  // Failed encoding stops here, before an existing file at `path` is touched.
  return !bytes.empty() && write_file_safely(path, bytes, Replace::Allowed).empty();
}

}  // namespace platform
