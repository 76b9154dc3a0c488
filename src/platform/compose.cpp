/*
 * Builds the shown frame in two steps: compose_indexed copies the colour numbers and lays the
 * pointer over the copy, and compose_rgb turns these into RGB through the palette. The source
 * pixels are not changed.
 */
#include "platform/compose.h"

#include <algorithm>
#include <cstring>

namespace platform {

// Value 20 has bits 2 and 4 set: red 170, green 85, blue 0, which is 0xAA5500.
uint32_t ega_rgb(uint8_t v) {
  // Bits 0-2: blue, green, red at two thirds; bits 3-5: the same at one third.
  auto level = [&](int hi_bit, int lo_bit) {
    return ((v >> hi_bit) & 1) * 170 + ((v >> lo_bit) & 1) * 85;
  };
  uint32_t r = level(2, 5), g = level(1, 4), b = level(0, 3);
  return (r << 16) | (g << 8) | b;
}

void compose_indexed(const Display& d, uint8_t* out) {
  std::memcpy(out, d.pixels, kWidth * kHeight);
  const PointerOverlay& p = d.pointer;
  if (!p.visible) return;
  int left = p.x - p.hot_x, top = p.y - p.hot_y;
  for (int row = 0; row < 16; ++row) {
    int y = top + row;
    if (y < 0 || y >= kHeight) continue;
    for (int col = 0; col < 16; ++col) {
      int x = left + col;
      if (x < 0 || x >= kWidth) continue;
      uint16_t bit = static_cast<uint16_t>(0x8000 >> col);
      uint8_t& px = out[y * kWidth + x];
      uint8_t screen_bits = (p.screen_mask[row] & bit) ? 15 : 0;
      uint8_t pointer_bits = (p.pointer_mask[row] & bit) ? 15 : 0;
      // The screen mask keeps or clears the pixel, then the pointer mask inverts it. With both
      // bits set colour 14 becomes 1; with both clear the pixel is 0.
      px = static_cast<uint8_t>((px & screen_bits) ^ pointer_bits);
    }
  }
}

bool same_pointer(const PointerOverlay& a, const PointerOverlay& b) {
  if (!a.visible && !b.visible) return true;
  return a.visible == b.visible && a.x == b.x && a.y == b.y && a.hot_x == b.hot_x &&
         a.hot_y == b.hot_y &&
         std::equal(std::begin(a.screen_mask), std::end(a.screen_mask), b.screen_mask) &&
         std::equal(std::begin(a.pointer_mask), std::end(a.pointer_mask), b.pointer_mask);
}

void compose_rgb(const Display& d, uint32_t* out) {
  // One buffer shared by all calls, so two must not run at once.
  static uint8_t indexed[kWidth * kHeight];
  compose_indexed(d, indexed);
  uint32_t lut[16];
  for (int i = 0; i < 16; ++i) lut[i] = 0xFF000000u | ega_rgb(d.palette[i] & 63);
  for (int i = 0; i < kWidth * kHeight; ++i) out[i] = lut[indexed[i] & 15];
}

}  // namespace platform
