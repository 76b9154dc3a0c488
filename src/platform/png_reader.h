#pragma once
// Indexed-colour PNG files from outside, read within bounds: whatever the bytes, an image
// or the reason it is refused.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct IndexedPng {
  int width = 0, height = 0;
  std::vector<uint8_t> indices;  // one a pixel, row by row
  int palette_size = 0;
  std::vector<std::pair<std::string, std::string>> texts;  // tEXt and iTXt, in file order
};

// "" with `out` filled, else why not ("not a PNG file", "not an indexed-colour PNG",
// "larger than WxH", "colour index 16 past the palette", libpng's reason for a broken one).
std::string read_indexed_png(std::string_view bytes, int max_width, int max_height, IndexedPng& out);

}  // namespace platform
