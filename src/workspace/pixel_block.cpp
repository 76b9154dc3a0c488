/*
 * Copies rectangles of colour numbers off the screen and merges them back under a rule. Both
 * functions need graphics mode and check their arguments first, throwing the same error for bad
 * ones. A block owns its pixels, so one capture can be put many times.
 */
#include "workspace/pixel_block.h"

#include <algorithm>

#include "services/errors.h"
#include "services/screen.h"

namespace {
bool on_screen(int x, int y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }
}  // namespace

PixelBlock capture_block(int x1, int y1, int x2, int y2) {
  require_graphics();
  if (!on_screen(x1, y1) || !on_screen(x2, y2)) throw illegal_function_call();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  PixelBlock b;
  // Both corners belong to the block: x from 160 to 310 gives a width of 151, not 150.
  b.width = x2 - x1 + 1;
  b.height = y2 - y1 + 1;
  b.pixels.reserve(static_cast<size_t>(b.width) * b.height);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) b.pixels.push_back(pixel(x, y));
  return b;
}

void put_block(int x, int y, const PixelBlock& block, PutRule rule) {
  require_graphics();
  // Checked before anything is written, so a failed put leaves the screen as it was.
  if (block.width <= 0 || block.height <= 0 ||
      block.pixels.size() != static_cast<size_t>(block.width) * block.height)
    throw illegal_function_call();
  // A block larger than the screen makes the limit negative, so no position passes.
  if (x < 0 || y < 0 || x > kScreenWidth - block.width || y > kScreenHeight - block.height)
    throw illegal_function_call();
  uint8_t* page = video_page0();
  for (int j = 0; j < block.height; ++j) {
    uint8_t* row = page + (y + j) * kScreenWidth + x;
    for (int i = 0; i < block.width; ++i) {
      uint8_t c = block.at(i, j) & 15;
      switch (rule) {
        case PutRule::Replace: row[i] = c; break;
        case PutRule::InvertedReplace: row[i] = 15 - c; break;
        case PutRule::And: row[i] &= c; break;
        case PutRule::Or: row[i] |= c; break;
        // Putting the same block twice restores the screen: 5 ^ 3 is 6, and 6 ^ 3 is 5.
        case PutRule::Xor: row[i] ^= c; break;
      }
    }
  }
}
