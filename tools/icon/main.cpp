// Renders the paint-pail pointer as the desktop icon: `tintavel-icon SIZE OUT.png [maskable]`.
// A maskable icon keeps the pail inside the middle that every launcher's mask leaves.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/png_writer.h"
#include "workspace/pointer_shape.h"

int main(int argc, char** argv) {
  const bool maskable = argc == 4 && std::string(argv[3]) == "maskable";
  if (argc != 3 && !maskable) {
    std::fprintf(stderr, "usage: tintavel-icon SIZE OUT.png [maskable]\n");
    return 2;
  }
  int size = std::atoi(argv[1]);
  if (size < 16 || size > 1024) return 2;
  std::string table = pointer_shape_table();
  std::vector<uint32_t> px(static_cast<size_t>(size) * size);
  const uint32_t blue = 0xFF0000AA, white = 0xFFFFFFFF, yellow = 0xFFFFFF55;
  int cell = (maskable ? size * 5 / 8 : size) / 16, margin = (size - cell * 16) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      int row = (y - margin) / cell, col = (x - margin) / cell;
      uint32_t c = blue;
      if (y >= margin && x >= margin && row < 16 && col < 16) {
        unsigned bits = static_cast<unsigned char>(table[32 + 2 * row]) |
                        static_cast<unsigned char>(table[33 + 2 * row]) << 8;
        if (bits & (0x8000u >> col)) c = white;
        else if (row >= 6 && row <= 14 && col >= 4 && col <= 11) c = yellow;  // the paint inside
      }
      px[static_cast<size_t>(y) * size + x] = c;
    }
  return platform::write_png(argv[2], px.data(), size, size) ? 0 : 1;
}
