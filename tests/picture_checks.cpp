/*
 * Draws a picture on the video page and judges it by reading the pixels back, so a picture's test
 * has to supply a draw function and a table of areas and little else. The whole-picture checks go
 * through draw_on_fresh_canvas, which sets the screen mode, closes the canvas edge and then draws.
 * expect_fill_stays_inside works on the page as it stands, so expect_areas_stay_inside puts the
 * drawn pixels back before each press. All of this shares one video page, and a check leaves its
 * last drawing or fill there.
 */
#include "picture_checks.h"

#include <algorithm>
#include <cstring>

#include "services/fill.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/canvas.h"

namespace {

constexpr uint8_t kOutline = 7;
constexpr uint8_t kPaint = 15;

// The limits are inclusive, and overhang widens them on all four sides: with 0, x runs 14 to 499
// and y 29 to 298; with 1, x runs 13 to 500 and y 28 to 299.
bool inside_canvas(int x, int y, int overhang) {
  return x >= 14 - overhang && x <= 499 + overhang && y >= 29 - overhang && y <= 298 + overhang;
}

// For CanvasEdge::open neither branch runs. The box is drawn in the outline colour because that is
// the boundary colour the test fills stop at.
void close_edge(CanvasEdge edge) {
  if (edge == CanvasEdge::frame) clear_canvas();
  if (edge == CanvasEdge::inner_box) draw_box(at(14, 28), at(498, 298), kOutline);
}

// Only the pixels go: the pen and colour stay where the last drawing, or the edge, left them.
void blank_canvas(CanvasEdge edge) {
  std::memset(video_page0(), 0, kPageSize);
  close_edge(edge);
}

}  // namespace

void fresh_screen() {
  set_screen_mode(9);
  set_text_grid(80, 43);
}

void draw_on_fresh_canvas(void (*draw)(), CanvasEdge edge) {
  fresh_screen();
  close_edge(edge);
  draw();
}

std::vector<uint8_t> page_pixels() { return {video_page0(), video_page0() + kPageSize}; }

void restore_pixels(const std::vector<uint8_t>& pixels) {
  std::memcpy(video_page0(), pixels.data(), kPageSize);
}

void expect_strokes(const Picture& picture, int at_least, uint8_t opening_colour,
                    int overhang) {
  SCOPED_TRACE(picture.name);
  draw_on_fresh_canvas(picture.draw, CanvasEdge::open);
  EXPECT_EQ(pixel(0, 0), opening_colour) << "the opening plot";
  int outline = 0, stray = 0, first_x = -1, first_y = -1, first_colour = -1;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint8_t c = pixel(x, y);
      if ((x == 0 && y == 0) || c == 0) continue;
      if (c == kOutline && inside_canvas(x, y, overhang)) {
        ++outline;
      } else if (stray++ == 0) {
        // Every stray pixel is counted but just the first is kept, in row order, so that one bad
        // stroke gives one readable message.
        first_x = x, first_y = y, first_colour = c;
      }
    }
  EXPECT_EQ(stray, 0) << "the first in colour " << first_colour << " at (" << first_x << ", "
                      << first_y << ")";
  EXPECT_GT(outline, at_least);
}

void expect_same_pixels_twice(const Picture& picture, CanvasEdge edge) {
  SCOPED_TRACE(picture.name);
  draw_on_fresh_canvas(picture.draw, edge);
  const std::vector<uint8_t> first = page_pixels();

  blank_canvas(edge);
  picture.draw();
  EXPECT_TRUE(page_pixels() == first) << "over the pen and colour the first drawing left";

  blank_canvas(edge);
  plot_point(at(600, 340), 0);  // as a different picture might leave them
  picture.draw();
  EXPECT_TRUE(page_pixels() == first) << "over a pen left in the corner with colour 0";

  plot_point(at(400, 300), 12);
  draw_on_fresh_canvas(picture.draw, edge);
  EXPECT_TRUE(page_pixels() == first) << "on a fresh screen";
}

void expect_fill_stays_inside(const PictureArea& a) {
  if (pixel(a.x, a.y) != 0) {
    ADD_FAILURE() << a.element << ": the seed lies on a stroke";
    return;
  }
  const std::vector<uint8_t> before = page_pixels();
  fill_area(at(a.x, a.y), kPaint, kOutline);
  // The extremes start inverted, so the first changed pixel sets all four. Comparing with the page
  // before the fill leaves the strokes out of the count.
  int filled = 0, x0 = kScreenWidth, y0 = kScreenHeight, x1 = -1, y1 = -1;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (pixel(x, y) != before[y * kScreenWidth + x]) {
        ++filled;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (filled == 0) {
    ADD_FAILURE() << a.element << ": the press filled nothing";
    return;
  }
  EXPECT_TRUE(x0 >= a.left && y0 >= a.top && x1 <= a.right && y1 <= a.bottom)
      << a.element << " leaks: filled (" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1
      << "), allowed (" << a.left << ", " << a.top << ") to (" << a.right << ", " << a.bottom
      << ")";
}

void expect_areas_stay_inside(const Picture& picture, std::span<const PictureArea> areas,
                              CanvasEdge edge) {
  SCOPED_TRACE(picture.name);
  draw_on_fresh_canvas(picture.draw, edge);
  const std::vector<uint8_t> drawn = page_pixels();
  for (const PictureArea& a : areas) {
    // Paint from the previous press would otherwise cover later seeds or alter where their fills
    // can go.
    restore_pixels(drawn);
    expect_fill_stays_inside(a);
  }
}
