/*
 * Draws a picture twice over the same cleared screen and gathers what would spoil colouring it.
 * The first pass keeps the surroundings intact and is used to measure fillable areas and stray
 * colours inside the canvas. The page is then restored and the second pass lets strokes run
 * outside, where they show up as differences from the saved page. The verdict and the report lines
 * are worked out from the collected counts alone.
 */
#include "picture_check.h"

#include <algorithm>
#include <cstring>

#include "services/screen.h"
#include "workspace/canvas.h"

namespace {

// Both edges are inclusive, so the interior is 486 by 270 pixels.
constexpr int kLeft = 14, kTop = 29, kRight = 499, kBottom = 298;
constexpr int kSmall = 30;

bool inside(int x, int y) { return x >= kLeft && x <= kRight && y >= kTop && y <= kBottom; }

// The areas a click fills: 4-connected runs of anything but the outline colour, as the fill
// spreads, inside the canvas interior.
void measure_areas(const uint8_t* page, PictureCheck& c) {
  // Shared by all starting points, so a pixel already counted in one area cannot start or join
  // another.
  std::vector<uint8_t> seen(kPageSize, 0);
  std::vector<int> stack;
  for (int y = kTop; y <= kBottom; ++y)
    for (int x = kLeft; x <= kRight; ++x) {
      const int start = y * kScreenWidth + x;
      if (seen[start] || page[start] == 7) continue;
      int pixels = 0;
      // Pixels are marked when pushed, not when popped; otherwise one reached from two neighbours
      // would be stacked and counted twice.
      seen[start] = 1;
      stack.push_back(start);
      while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        ++pixels;
        const int px = at % kScreenWidth, py = at / kScreenWidth;
        const int next[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& n : next) {
          // Keeps the spread from leaving the canvas, and comes before the index is formed.
          if (!inside(n[0], n[1])) continue;
          const int i = n[1] * kScreenWidth + n[0];
          if (seen[i] || page[i] == 7) continue;
          seen[i] = 1;
          stack.push_back(i);
        }
      }
      ++c.areas;
      c.largest = std::max(c.largest, pixels);
      // The first area sets the minimum outright, as the initial 0 would otherwise win every
      // comparison.
      c.smallest = c.areas == 1 ? pixels : std::min(c.smallest, pixels);
      // The scan runs row by row, so (x, y) is the leftmost pixel of the area's top row. An area
      // of 29 pixels is listed, one of 30 is not.
      if (pixels < kSmall) c.small.push_back({x, y, pixels});
    }
}

}  // namespace

// Pen dots do not count against a picture. Two areas are the least because a canvas without any
// colour 7 is already one area of 131220 pixels.
bool PictureCheck::fit() const {
  for (int n : other_colours)
    if (n) return false;
  return outside == 0 && small.empty() && areas >= 2;
}

PictureCheck check_picture(const OwnPicture& picture) {
  PictureCheck c;
  clear_canvas();
  // Taken after the canvas is cleared, so it serves both as the start of the second pass and as
  // the reference for finding changed pixels.
  std::vector<uint8_t> before(video_page0(), video_page0() + kPageSize);

  // What the child sees: the program keeps everything outside the canvas as it was.
  draw_own_picture(picture, Outside::Kept);
  measure_areas(video_page0(), c);
  for (int y = kTop; y <= kBottom; ++y)
    for (int x = kLeft; x <= kRight; ++x)
      if (pixel(x, y) != 0 && pixel(x, y) != 7) ++c.other_colours[pixel(x, y)];

  // Without this the second pass would draw over the first. Its result stays on the page for the
  // caller to save.
  std::memcpy(video_page0(), before.data(), kPageSize);
  draw_own_picture(picture, Outside::Drawn);
  // A plot at a point outside the canvas only places the pen, as the built-in pictures open.
  std::vector<uint8_t> pen_dot(kPageSize, 0);
  for (const OwnPicture::Call& call : picture.calls) {
    const std::vector<std::string>& w = call.call.words;
    if (w[0] != "plot") continue;
    const Point p = scene_point(w[1]);
    // Relative points are skipped, since their place depends on the pen. The screen bounds must
    // hold before the point is used as an index.
    if (!p.relative && p.x >= 0 && p.x < kScreenWidth && p.y >= 0 && p.y < kScreenHeight && !inside(p.x, p.y))
      pen_dot[p.y * kScreenWidth + p.x] = 1;
  }
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      // Only changed pixels count, so a stroke in the colour already there goes unnoticed.
      if (inside(x, y) || pixel(x, y) == before[y * kScreenWidth + x]) continue;
      if (pen_dot[y * kScreenWidth + x]) {
        c.dots.push_back({x, y});
        continue;
      }
      // The first stray pixel sets both corners, or the zero defaults would stretch the box to (0,
      // 0). Pixels (8, 12) and (5, 20) give (5, 12) to (8, 20).
      if (c.outside++ == 0) {
        c.outside_x0 = c.outside_x1 = x;
        c.outside_y0 = c.outside_y1 = y;
      }
      c.outside_x0 = std::min(c.outside_x0, x), c.outside_x1 = std::max(c.outside_x1, x);
      c.outside_y0 = std::min(c.outside_y0, y), c.outside_y1 = std::max(c.outside_y1, y);
    }
  return c;
}

std::vector<std::string> report_lines(const PictureCheck& c) {
  std::vector<std::string> out;
  auto point = [](int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
  if (c.outside)
    out.push_back("strokes outside the canvas: " + std::to_string(c.outside) + " pixels, within " +
                  point(c.outside_x0, c.outside_y0) + " to " + point(c.outside_x1, c.outside_y1) +
                  "; the canvas is x 14 to 499, y 29 to 298");
  else
    out.push_back("strokes outside the canvas: none");
  if (!c.dots.empty())
    out.push_back("dots outside the canvas, not shown, as a plot that only moves the pen: " +
                  std::to_string(c.dots.size()) + ", the first at " + point(c.dots[0].x, c.dots[0].y));
  std::string colours;
  for (int i = 0; i < 16; ++i)
    if (c.other_colours[i])
      colours += (colours.empty() ? "" : ", ") + std::to_string(i) + " (" + std::to_string(c.other_colours[i]) +
                 " pixels)";
  out.push_back("colours other than 7: " + (colours.empty() ? std::string("none") : colours + "; fills run over them"));
  if (c.small.empty()) {
    out.push_back("areas smaller than 30 pixels: none");
  } else {
    std::string where;
    // Lists at most 12 places but still gives the full count: 15 small areas end with "and 3
    // more".
    const size_t shown = std::min<size_t>(c.small.size(), 12);
    for (size_t i = 0; i < shown; ++i)
      where += (i ? ", " : "") + point(c.small[i].x, c.small[i].y) + " " + std::to_string(c.small[i].pixels);
    if (shown < c.small.size()) where += " and " + std::to_string(c.small.size() - shown) + " more";
    out.push_back("areas smaller than 30 pixels: " + std::to_string(c.small.size()) + ", at " + where);
  }
  out.push_back("areas a click can fill: " + std::to_string(c.areas) + ", the largest " + std::to_string(c.largest) +
                " pixels, the smallest " + std::to_string(c.smallest));
  // Covers a canvas wholly in colour 7, with no areas, as well as one left as a single area.
  if (c.areas < 2) out.push_back("nothing to colour: the picture closes no area");
  out.push_back(c.fit() ? "fit to colour" : "not fit to colour");
  return out;
}
