// PNG files made in memory: what libpng reads back is what was given, and a failure inside
// libpng gives nothing (and, under the sanitizers, leaks nothing).
#include "platform/png_writer.h"

#include <png.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "test_support.h"

namespace {

// What decode() recovers from one file. The colour type and bit depth are those stored in the
// file, while the bytes are already unpacked, so a 4-bit image still has one index a byte here.
struct Read {
  int width = 0, height = 0, colour_type = -1, bit_depth = 0;
  std::vector<uint8_t> bytes;  // one byte a sample, packing undone
  std::vector<png_color> palette;
  std::vector<std::pair<std::string, std::string>> texts;
  // Runs parallel to texts: entry i is libpng's compression value for texts[i], which tells tEXt
  // from iTXt.
  std::vector<int> text_kinds;
};

// Borrows the string, which has to outlive the decoding; `at` is how far libpng has read.
struct Source {
  const std::string* bytes;
  size_t at;
};

// libpng expects exactly n bytes or no return at all. On a truncated file png_error jumps to the
// setjmp in decode(), which then answers false.
void read_bytes(png_structp png, png_bytep out, png_size_t n) {
  Source* s = static_cast<Source*>(png_get_io_ptr(png));
  if (s->at + n > s->bytes->size()) png_error(png, "short");
  std::memcpy(out, s->bytes->data() + s->at, n);
  s->at += n;
}

// Plain libpng, so that the chunks themselves are seen.
bool decode(const std::string& bytes, Read& r) {
  Source src{&bytes, 0};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows;
  // An error in any libpng call below lands here, so both structs are freed on this path as well
  // as at the normal end.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &src, read_bytes);
  png_read_info(png, info);
  r.width = static_cast<int>(png_get_image_width(png, info));
  r.height = static_cast<int>(png_get_image_height(png, info));
  // Asked before png_read_update_info, which would turn a stored depth of 4 into the unpacked 8.
  r.colour_type = png_get_color_type(png, info);
  r.bit_depth = png_get_bit_depth(png, info);
  png_colorp plte = nullptr;
  int n = 0;
  // Copied, because plte points into memory that goes with info.
  if (png_get_PLTE(png, info, &plte, &n)) r.palette.assign(plte, plte + n);
  png_set_packing(png);
  // Has to follow png_set_packing, so that the row size counts unpacked samples: 7 for a 4-bit row
  // of 7 pixels, not 4.
  png_read_update_info(png, info);
  size_t row = png_get_rowbytes(png, info);
  r.bytes.resize(row * r.height);
  for (int y = 0; y < r.height; ++y) rows.push_back(r.bytes.data() + row * y);
  png_read_image(png, rows.data());
  png_read_end(png, info);
  png_textp texts = nullptr;
  int count = png_get_text(png, info, &texts, nullptr);
  for (int i = 0; i < count; ++i) {
    // libpng keeps the length of an iTXt text, whose compression value is above 0, in a field of
    // its own and leaves text_length 0.
    r.texts.emplace_back(texts[i].key, std::string(texts[i].text, texts[i].compression > 0 ? texts[i].itxt_length
                                                                                           : texts[i].text_length));
    r.text_kinds.push_back(texts[i].compression);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

TEST(PngWriter, RgbPixelsReadBackAsGiven) {
  const uint32_t pixels[] = {0xFF000000, 0xFFFFFFFF, 0xFF0000AA, 0xFFAA5500, 0xFF55FF55, 0xFF123456};
  Read r;
  ASSERT_TRUE(decode(platform::encode_png_rgb(pixels, 3, 2), r));
  EXPECT_EQ(r.width, 3);
  EXPECT_EQ(r.height, 2);
  EXPECT_EQ(r.colour_type, PNG_COLOR_TYPE_RGB);
  for (int i = 0; i < 6; ++i) {
    // Samples come as red, green, blue; the alpha byte is not stored, so 0xFFAA5500 is compared as
    // 0xAA5500.
    uint32_t got = r.bytes[i * 3] << 16 | r.bytes[i * 3 + 1] << 8 | r.bytes[i * 3 + 2];
    EXPECT_EQ(got, pixels[i] & 0xFFFFFF) << i;
  }
}

TEST(PngWriter, IndexedPixelsKeepTheirPaletteAndTexts) {
  std::vector<uint32_t> palette;
  // The shifted term sets blue apart from red: entry 1 is 0x0F0F1F, so swapped channels would
  // show.
  for (uint32_t i = 0; i < 16; ++i) palette.push_back((i * 0x0F0F0F + (i << 4)) & 0xFFFFFF);
  std::vector<uint8_t> indices;
  // Steps of 5 modulo 16 visit all 16 entries before repeating, and an odd width of 7 leaves half
  // a byte over in each packed row.
  for (int i = 0; i < 7 * 3; ++i) indices.push_back(static_cast<uint8_t>((i * 5) % 16));
  std::vector<platform::PngText> texts = {{"Picture", "page 1 number 4"}, {"Title", "Schneemann \xC3\xBC"}};
  Read r;
  ASSERT_TRUE(decode(platform::encode_png_indexed(indices.data(), 7, 3, palette, texts), r));
  EXPECT_EQ(r.width, 7);
  EXPECT_EQ(r.height, 3);
  EXPECT_EQ(r.colour_type, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(r.bit_depth, 4);
  ASSERT_EQ(r.palette.size(), 16u);
  for (size_t i = 0; i < 16; ++i)
    EXPECT_EQ(static_cast<uint32_t>(r.palette[i].red << 16 | r.palette[i].green << 8 | r.palette[i].blue),
              palette[i]) << i;
  EXPECT_EQ(r.bytes, indices);
  ASSERT_EQ(r.texts.size(), 2u);
  EXPECT_EQ(r.texts[0], std::make_pair(std::string("Picture"), std::string("page 1 number 4")));
  EXPECT_EQ(r.text_kinds[0], PNG_TEXT_COMPRESSION_NONE) << "plain ASCII as tEXt";
  EXPECT_EQ(r.texts[1], std::make_pair(std::string("Title"), std::string("Schneemann \xC3\xBC")));
  EXPECT_EQ(r.text_kinds[1], PNG_ITXT_COMPRESSION_NONE) << "UTF-8 as iTXt";
}

TEST(PngWriter, WhatCannotBeEncodedGivesNothing) {
  std::vector<uint32_t> palette(4, 0);
  std::vector<uint8_t> wide(1000001, 0);  // past libpng's width limit: its error path
  // Four palette entries allow indices 0 to 3, so 4 is the first one out of range.
  const uint8_t over[] = {0, 4};
  EXPECT_EQ(platform::encode_png_indexed(wide.data(), 1000001, 1, palette, {}), "");
  EXPECT_EQ(platform::encode_png_indexed(over, 2, 1, palette, {}), "") << "an index past the palette";
  // Only the valid index 0 is passed here, so the refusal has to come from the palette's 257
  // entries, one more than a byte can index.
  EXPECT_EQ(platform::encode_png_indexed(over, 1, 1, std::vector<uint32_t>(257, 0), {}), "");
  EXPECT_EQ(platform::encode_png_rgb(nullptr, 0, 5), "");
}

TEST(PngWriter, AFullDiskFailsTheWriteAndLeavesNoFile) {
  std::string path = temp_path("full.png");
  std::vector<uint32_t> noise(200 * 200);
  // The file must encode to more than 4096 bytes or the limit below never bites; flat colour would
  // shrink far under it.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint32_t>(i * 2654435761u);
  // Run in a child because the limit holds for the whole process, and a lowered hard limit cannot
  // ordinarily be raised again.
  std::string answer = in_child([&] {
    // By default this signal kills the process at the limit; ignored, it lets the write fail with
    // an error that write_png can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    return std::string(platform::write_png(path, noise.data(), 200, 200) ? "written" : "refused");
  });
  EXPECT_EQ(answer, "refused");
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(platform::write_png(path, noise.data(), 200, 200)) << "without the limit";
}

}  // namespace
