#pragma once
// PNG files made in memory, so that they reach the disk through the crash-safe writer.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct PngText {
  std::string key;    // Latin-1 keyword, 1 to 79 characters
  std::string value;  // UTF-8; stored as tEXt when plain ASCII, else as iTXt
};

// 0xAARRGGBB pixels as an 8-bit RGB PNG. Empty on failure.
std::string encode_png_rgb(const uint32_t* pixels, int width, int height);

// One byte a pixel, each an index into `palette` (0xRRGGBB, at most 256 entries), as an
// indexed PNG with that palette (4 bits a pixel for up to 16) and the text chunks. Empty
// on failure.
std::string encode_png_indexed(const uint8_t* indices, int width, int height,
                               const std::vector<uint32_t>& palette, const std::vector<PngText>& texts);

// encode_png_rgb written to `path` through the crash-safe writer, replacing what is there.
// False on any failure.
bool write_png(const std::string& path, const uint32_t* pixels, int width, int height);

}  // namespace platform
