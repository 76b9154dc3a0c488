/*
 * Builds the enlarged RGB image of a picture for saving or printing, and the stem of its file
 * name. print_image only swaps in the print palette and then goes through picture_image, so both
 * scale alike.
 */
#include "platform/picture_image.h"

#include "platform/compose.h"

namespace platform {
namespace {

constexpr int kPixelWidth = 2;

}  // namespace

Image picture_image(const Display& d, const Area& area) {
  Image img;
  // An area reaching outside the screen gives an empty image, so callers must check for width 0.
  if (area.w <= 0 || area.h <= 0 || area.x < 0 || area.y < 0 || area.x + area.w > kWidth ||
      area.y + area.h > kHeight)
    return img;
  img.width = area.w * kPixelWidth;
  // Adding 175, half of 350, rounds to nearest: 200 rows give 192175 / 350 = 549.
  img.height = (area.h * kPixelWidth * 480 + 175) / 350;
  img.rgb.resize(static_cast<size_t>(img.width) * img.height);
  uint32_t lut[16];
  for (int i = 0; i < 16; ++i) lut[i] = 0xFF000000u | ega_rgb(d.palette[i] & 63);
  for (int oy = 0; oy < img.height; ++oy) {
    // The source row under the output row's centre, as the window's nearest scaling takes it.
    int y = area.y + (2 * oy + 1) * area.h / (2 * img.height);
    const uint8_t* src = d.pixels + y * kWidth + area.x;
    uint32_t* out = img.rgb.data() + static_cast<size_t>(oy) * img.width;
    for (int ox = 0; ox < img.width; ++ox) out[ox] = lut[src[ox / kPixelWidth] & 15];
  }
  return img;
}

// In either ink, colour 0 becomes white and colour 7 black; Outline turns the other fourteen
// white.
std::array<uint8_t, 16> print_palette(const uint8_t* palette, Ink ink) {
  constexpr uint8_t kBlack = 0, kWhite = 63;  // EGA values
  std::array<uint8_t, 16> p;
  for (int i = 0; i < 16; ++i) p[i] = ink == Ink::Outline ? kWhite : palette[i] & 63;
  p[0] = kWhite;
  p[7] = kBlack;
  return p;
}

Image print_image(const PrintJob& job) {
  if (!job.pixels || !job.palette) return {};
  // Must outlive the picture_image call, since the Display only points to it.
  const std::array<uint8_t, 16> paper = print_palette(job.palette, job.ink);
  Display d;
  d.pixels = job.pixels;
  d.palette = paper.data();
  return picture_image(d, job.area);
}

std::string picture_file_stem(const std::string& picture, const std::tm& when) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &when);
  return (picture.empty() ? std::string("picture") : picture) + "-" + stamp;
}

}  // namespace platform
