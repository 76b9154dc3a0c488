#include "platform/sdl/frame_scale.h"

#include <algorithm>
#include <cstring>

namespace platform::sdl {

ScaleMap make_scale_map(int w, int h) {
  ScaleMap m;
  m.w = std::max(1, w);
  m.h = std::max(1, h);
  m.col.resize(m.w);
  m.row.resize(m.h);
  // Sampled at each output pixel's centre.
  for (int x = 0; x < m.w; ++x) m.col[x] = std::min(kWidth - 1, static_cast<int>((2 * x + 1) * int64_t{kWidth} / (2 * m.w)));
  for (int y = 0; y < m.h; ++y) m.row[y] = std::min(kHeight - 1, static_cast<int>((2 * y + 1) * int64_t{kHeight} / (2 * m.h)));
  return m;
}

Rect changed_rect(const uint8_t* a, const uint32_t* lut_a, const uint8_t* b, const uint32_t* lut_b) {
  // A palette change nearly always reaches across the screen; finding out costs about
  // as much as drawing it all.
  if (std::memcmp(lut_a, lut_b, 16 * sizeof(uint32_t)) != 0) return {0, 0, kWidth, kHeight};
  int x0 = kWidth, x1 = -1, y0 = kHeight, y1 = -1;
  for (int y = 0; y < kHeight; ++y) {
    const uint8_t* ra = a + y * kWidth;
    const uint8_t* rb = b + y * kWidth;
    if (std::memcmp(ra, rb, kWidth) == 0) continue;
    int first = 0, last = kWidth - 1;
    while (ra[first] == rb[first]) ++first;
    while (ra[last] == rb[last]) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

namespace {
// The output span [first, end) whose sources lie in [lo, hi].
void span(const std::vector<int>& map, int lo, int hi, int& first, int& end) {
  first = static_cast<int>(std::lower_bound(map.begin(), map.end(), lo) - map.begin());
  end = static_cast<int>(std::upper_bound(map.begin(), map.end(), hi) - map.begin());
}
}  // namespace

Rect scaled_rect(const ScaleMap& map, const Rect& src) {
  if (src.w <= 0 || src.h <= 0) return {};
  int x0, x1, y0, y1;
  span(map.col, src.x, src.x + src.w - 1, x0, x1);
  span(map.row, src.y, src.y + src.h - 1, y0, y1);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

void scale_into(const ScaleMap& map, const uint8_t* frame, const uint32_t* lut, const Rect& out,
                uint32_t* pixels, int pitch) {
  // Two pixels a look-up where every output column is a source column.
  uint32_t pairs[256][2];
  bool one_to_one = map.w == kWidth;
  if (one_to_one)
    for (int i = 0; i < 256; ++i) {
      pairs[i][0] = lut[i & 15];
      pairs[i][1] = lut[i >> 4];
    }
  for (int y = 0; y < out.h; ++y) {
    uint32_t* dst = pixels + static_cast<size_t>(y) * pitch;
    int src_row = map.row[out.y + y];
    // Rows that repeat one source row are copies of the one above.
    if (y > 0 && src_row == map.row[out.y + y - 1]) {
      std::memcpy(dst, dst - pitch, out.w * sizeof(uint32_t));
      continue;
    }
    const uint8_t* src = frame + src_row * kWidth;
    if (one_to_one) {
      src += out.x;
      int x = 0;
      for (; x + 1 < out.w; x += 2) std::memcpy(dst + x, pairs[(src[x] & 15) | (src[x + 1] & 15) << 4], 8);
      if (x < out.w) dst[x] = lut[src[x] & 15];
      continue;
    }
    const int* col = map.col.data() + out.x;
    for (int x = 0; x < out.w; ++x) dst[x] = lut[src[col[x]] & 15];
  }
}

}  // namespace platform::sdl
