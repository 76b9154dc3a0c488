/*
 * Finds the rectangle in which two indexed frames differ, then checks that scaling that rectangle
 * onto an old window gives the same pixels as scaling the whole new frame. The rectangle goes from
 * changed_rect, in frame coordinates, through scaled_rect, which gives window coordinates, to
 * scale_into. A generated pattern supplies the frames.
 */
#include "platform/sdl/frame_scale.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform::sdl;
using platform::kHeight;
using platform::kWidth;

// Neighbours differ by 7 across and 3 down, modulo 16, so a pixel scaled from the column or row
// next door shows up as a wrong value.
std::vector<uint8_t> pattern() {
  std::vector<uint8_t> f(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) f[y * kWidth + x] = static_cast<uint8_t>((x * 7 + y * 3) % 16);
  return f;
}

const uint32_t kLut[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Redrawing only what changed must leave the window as a whole redraw would, at every size.
TEST(FrameScale, RedrawnPartMatchesTheWholeFrameScaledAtEverySize) {
  struct Case {
    int w, h;
  } sizes[] = {{640, 480}, {1280, 960}, {1248, 936}, {533, 400}, {1440, 1080}};
  std::vector<uint8_t> before = pattern(), after = before;
  // XOR with 5 alters each pixel of the block yet keeps it within 0 to 15, a valid kLut index.
  // Columns 201 to 262 give the width 62, rows 100 to 139 the height 40.
  for (int y = 100; y < 140; ++y)
    for (int x = 201; x < 263; ++x) after[y * kWidth + x] ^= 5;
  Rect changed = changed_rect(before.data(), kLut, after.data(), kLut);
  EXPECT_EQ(changed.x, 201);
  EXPECT_EQ(changed.y, 100);
  EXPECT_EQ(changed.w, 62);
  EXPECT_EQ(changed.h, 40);
  for (const Case& c : sizes) {
    ScaleMap map = make_scale_map(c.w, c.h);
    std::vector<uint32_t> whole(c.w * c.h), part(c.w * c.h);
    scale_into(map, after.data(), kLut, {0, 0, c.w, c.h}, whole.data(), c.w);
    scale_into(map, before.data(), kLut, {0, 0, c.w, c.h}, part.data(), c.w);
    Rect out = scaled_rect(map, changed);
    // The target pointer is the rectangle's own top left corner, while the stride stays the full
    // window width.
    scale_into(map, after.data(), kLut, out, part.data() + out.y * c.w + out.x, c.w);
    EXPECT_EQ(part, whole) << c.w << "x" << c.h;
  }
}

TEST(FrameScale, ChangedRectIsEmptyForTheSameFrameAndWholeForANewPalette) {
  std::vector<uint8_t> f = pattern();
  EXPECT_EQ(changed_rect(f.data(), kLut, f.data(), kLut).w, 0);
  uint32_t other[16];
  for (int i = 0; i < 16; ++i) other[i] = kLut[i];
  other[3] = 99;
  Rect r = changed_rect(f.data(), kLut, f.data(), other);
  EXPECT_EQ(r.w, kWidth);
  EXPECT_EQ(r.h, kHeight);
  f[kWidth * kHeight - 1] ^= 1;  // the last pixel alone
  // The temporary vector lives until the end of this statement, so its data pointer holds for the
  // call.
  r = changed_rect(pattern().data(), kLut, f.data(), kLut);
  EXPECT_EQ(r.x, kWidth - 1);
  EXPECT_EQ(r.y, kHeight - 1);
  EXPECT_EQ(r.w, 1);
  EXPECT_EQ(r.h, 1);
}

}  // namespace
