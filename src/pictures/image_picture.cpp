/*
 * Image files become own pictures in three steps: the bytes are read up to a limit, a replaceable
 * decoder hands over rows of pixels, and LineArt reduces them to an outline. The outline then
 * yields the thumbnail and is what gets drawn on the canvas. The decoder is shared state that must
 * be set before read_image_file is called, whereas read_image_picture takes its own.
 */
#include "pictures/image_picture.h"

#include <fcntl.h>

#include <cctype>
#include <memory>

#include "pictures/line_art.h"
#include "platform/bounded_file.h"
#include "platform/image_kind.h"
#include "services/screen.h"

namespace {

// 64 * 1,048,576 = 67,108,864 bytes.
constexpr size_t kMostBytes = 64u << 20;

// A static inside a function is built on first use, so the decoder can be set however early the
// program does it.
ImageFileDecoder& file_decoder() {
  static ImageFileDecoder decoder;
  return decoder;
}

}  // namespace

bool is_image_name(std::string_view name) {
  return platform::image_kind(name) != platform::ImageKind::None;
}

// The size callback creates the LineArt and the row callback feeds it, so the size must come
// first; rows before it are ignored.
std::optional<OwnPicture> read_image_picture(std::string_view name, const ImageDecode& decode,
                                             PictureRefusal& refusal) {
  std::unique_ptr<LineArt> art;
  const std::string why = decode([&](int width, int height) { art = std::make_unique<LineArt>(width, height); },
                                 [&](const uint8_t* rgba) {
                                   if (art) art->add_row(rgba);
                                 });
  // A decoder may report success without ever telling a size, and then there is nothing to finish.
  if (!why.empty() || !art) {
    refusal = {0, why.empty() ? "the image has no pixels" : why};
    return std::nullopt;
  }
  // An empty outline means refusal, with the reason already placed in `refusal`.
  std::vector<uint8_t> outline = art->finish(refusal.reason);
  if (outline.empty()) {
    refusal.line = 0;
    return std::nullopt;
  }
  return image_picture_of(name, std::move(outline));
}

OwnPicture image_picture_of(std::string_view name, std::vector<uint8_t> outline) {
  OwnPicture picture;
  picture.outline = std::move(outline);
  picture.name = name;
  picture.title = title_from_file_name(picture.name);
  // As a drawn picture's: a block of 8x8 canvas pixels is lit if it holds any outline.
  picture.thumbnail.assign(kThumbnailWidth * kThumbnailHeight, 0);
  // The outline pixel at x 20, y 9 lights column 20 / 8 = 2 of row 9 / 8 = 1.
  for (int y = 0; y < kOutlineHeight; ++y)
    for (int x = 0; x < kOutlineWidth; ++x)
      if (picture.outline[y * kOutlineWidth + x]) picture.thumbnail[y / 8 * kThumbnailWidth + x / 8] = 1;
  return picture;
}

void set_image_file_decoder(ImageFileDecoder decoder) { file_decoder() = std::move(decoder); }

std::string read_image_bytes(const std::string& path, std::string& bytes) {
  return platform::refusal_of(platform::read_bounded_file(AT_FDCWD, path, kMostBytes, platform::Links::Follow, bytes),
                              "an image file", "the file is larger than 64 MB");
}

std::optional<OwnPicture> read_image_file(std::string_view name, std::string_view bytes, PictureRefusal& refusal) {
  if (!file_decoder()) {
    refusal = {0, "images cannot be read here"};
    return std::nullopt;
  }
  return read_image_picture(
      name, [&](const ImageSizeFn& size, const ImageRowFn& row) { return file_decoder()(name, bytes, size, row); },
      refusal);
}

void draw_image_outline(const std::vector<uint8_t>& outline) {
  uint8_t* page = video_page0();
  // The outline's corner (0, 0) lands on screen pixel (14, 29).
  for (int y = 0; y < kOutlineHeight; ++y)
    for (int x = 0; x < kOutlineWidth; ++x)
      if (outline[y * kOutlineWidth + x]) page[(y + 29) * kScreenWidth + x + 14] = 7;
}
