/*
 * Keeps the program's one screen and paints colour numbers, one byte per pixel, into page 0. The
 * drawing operations check the mode, settle the colour, turn each point into screen coordinates by
 * way of the pen, and clip the result to the viewport. Points must be resolved in argument order,
 * because a relative one is measured from where the last one left the pen. Lines and box edges go
 * through clipped_line to raster; filled areas are written row by row.
 */
#include "services/screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "services/errors.h"
#include "services/text.h"

Screen& screen() {
  static Screen s;
  return s;
}

const uint8_t kDefaultPalette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

void require_graphics() {
  if (screen().mode != ScreenMode::Graphics) throw illegal_function_call();
}

// The test for -1 comes before the mask, which would turn it into 255 and so into 15. Other values
// wrap first and are capped after: 256 gives 0, 16 gives 15.
uint8_t colour_argument(int colour) {
  if (colour == -1) return screen().g.foreground;
  int c = colour & 0xFF;
  return static_cast<uint8_t>(c > 15 ? 15 : c);
}

// The pen is held in screen coordinates, so only absolute points add the viewport origin. With the
// origin at (100, 50), absolute (10, 10) gives (110, 60), and relative (5, 0) after it gives (115,
// 60). A point outside the viewport still moves the pen.
Pen resolve_point(Point p) {
  GraphicsState& g = screen().g;
  int16_t x, y;
  if (p.relative) {
    x = static_cast<int16_t>(g.pen.x + p.x);
    y = static_cast<int16_t>(g.pen.y + p.y);
  } else {
    x = static_cast<int16_t>(p.x + g.viewport.ox);
    y = static_cast<int16_t>(p.y + g.viewport.oy);
  }
  g.pen = Pen{x, y, 128, 128};
  g.circle = CircleOptions{};
  return g.pen;
}

void reset_draw_command_state() {
  GraphicsState& g = screen().g;
  g.draw = DrawCommandState{};
  g.pen.fx = g.pen.fy = 128;
}

namespace {
long drawing_left = -1;
}

void set_drawing_allowance(long steps) { drawing_left = steps; }

void spend_drawing(long steps) {
  if (drawing_left < 0) return;
  drawing_left -= steps;
  if (drawing_left < 0) {
    // A negative remainder would mean no limit, so it goes back to 0, and later strokes throw too
    // until a new allowance is set.
    drawing_left = 0;
    throw DrawingAllowanceSpent{};
  }
}

static void reset_viewport_state() {
  screen().g.viewport = Viewport{};
  reset_draw_command_state();
}

// Mode 9 blanks both pages and starts the graphics state afresh; the branch for mode 0 resets only
// the mode and palette before telling the text side. Another mode throws before anything changes.
void set_screen_mode(int mode) {
  Screen& s = screen();
  if (mode == 9) {
    s.mode = ScreenMode::Graphics;
    std::memset(s.pages, 0, sizeof s.pages);
    std::memcpy(s.palette, kDefaultPalette, sizeof s.palette);
    s.g = GraphicsState{};
    reset_viewport_state();
    s.g.pen = Pen{};
    text_mode_changed(80, 25);
  } else if (mode == 0) {
    s.mode = ScreenMode::Text;
    std::memcpy(s.palette, kDefaultPalette, sizeof s.palette);
    text_mode_changed(80, 25);
  } else {
    throw illegal_function_call();
  }
}

void plot_point(Point p) { plot_point(p, -1); }

void plot_point(Point p, int colour) {
  require_graphics();
  uint8_t c = colour_argument(colour);
  screen().g.colour = c;
  Pen pen = resolve_point(p);
  set_pixel_clipped(pen.x, pen.y, c);
}

// The line rasteriser: the minor-axis step is taken once the exact line lies a quarter
// of a pixel or more beyond the current row or column.
static void raster(int xa, int ya, int xb, int yb, uint8_t colour, uint16_t style) {
  // With x only growing, a styled line starts its pattern at the left end; a vertical one starts
  // at its first point.
  if (xb < xa) {
    std::swap(xa, xb);
    std::swap(ya, yb);
  }
  uint16_t mask = style;
  // The top bit of the mask decides each pixel, and the mask turns one bit per step, drawn or not:
  // 0xCCCC draws two and skips two.
  auto put = [&](int x, int y) {
    if (mask != 0xFFFF) {
      bool on = (mask & 0x8000) != 0;
      mask = static_cast<uint16_t>((mask << 1) | (mask >> 15));
      if (!on) return;
    }
    set_pixel_clipped(x, y, colour);
  };
  int dx = xb - xa, ady = std::abs(yb - ya), sy = yb > ya ? 1 : -1;
  // The stroke is paid for before its first pixel, so one beyond the allowance draws nothing.
  spend_drawing(std::max(dx, ady) + 1L);
  int x = xa, y = ya;
  if (dx == 0) {
    for (int i = 0; i <= ady; ++i, y += sy) put(x, y);
  } else if (ady < dx) {
    // e is 4 * dx times the distance of the exact line past a quarter pixel at the next column,
    // which keeps the test in integers. From (0, 0) to (4, 1) it starts at 0, so y steps at once
    // and the second pixel is (1, 1).
    long e = 4L * ady - dx;
    for (int i = 0; i <= dx; ++i) {
      put(x, y);
      if (e >= 0) {
        y += sy;
        e += 4L * (ady - dx);
      } else {
        e += 4L * ady;
      }
      ++x;
    }
  } else {
    long e = 4L * dx - ady;
    for (int i = 0; i <= ady; ++i) {
      put(x, y);
      if (e >= 0) {
        ++x;
        e += 4L * (dx - ady);
      } else {
        e += 4L * dx;
      }
      y += sy;
    }
  }
}

// num / den rounded to the nearest integer, halves away from zero.
static long round_div(long num, long den) {
  if (den < 0) num = -num, den = -den;
  long q = (2 * std::labs(num) + den) / (2 * den);
  return num < 0 ? -q : q;
}

void clipped_line(int x1, int y1, int x2, int y2, uint8_t colour, uint16_t style) {
  const Viewport& v = screen().g.viewport;
  auto code = [&](long x, long y) {
    int c = 0;
    if (x < v.xmin) c |= 1;
    if (x > v.xmax) c |= 2;
    if (y < v.ymin) c |= 4;
    if (y > v.ymax) c |= 8;
    return c;
  };
  long ax = x1, ay = y1, bx = x2, by = y2;
  int ca = code(ax, ay), cb = code(bx, by);
  while (ca | cb) {
    if (ca & cb) return;
    bool move_a = ca != 0;
    long &px = move_a ? ax : bx, &py = move_a ? ay : by;
    long qx = move_a ? bx : ax, qy = move_a ? by : ay;
    int c = move_a ? ca : cb;
    // The other end is not beyond this edge, or the loop would have returned, so the divisor
    // cannot be 0. With xmin 0, the line from (-10, 0) to (10, 5) meets the edge at y = 5 * 10 /
    // 20, rounded to 3.
    if (c & 1) {
      py += round_div((qy - py) * (v.xmin - px), qx - px);
      px = v.xmin;
    } else if (c & 2) {
      py += round_div((qy - py) * (v.xmax - px), qx - px);
      px = v.xmax;
    } else if (c & 4) {
      px += round_div((qx - px) * (v.ymin - py), qy - py);
      py = v.ymin;
    } else {
      px += round_div((qx - px) * (v.ymax - py), qy - py);
      py = v.ymax;
    }
    (move_a ? ca : cb) = code(px, py);
  }
  raster(static_cast<int>(ax), static_cast<int>(ay), static_cast<int>(bx), static_cast<int>(by),
         colour, style);
}

void draw_line(Point a, Point b, int colour, int style) {
  require_graphics();
  uint8_t c = colour_argument(colour);
  screen().g.colour = c;
  Pen pa = resolve_point(a);
  Pen pb = resolve_point(b);
  clipped_line(pa.x, pa.y, pb.x, pb.y, c, static_cast<uint16_t>(style));
}

void draw_box(Point a, Point b, int colour) {
  require_graphics();
  uint8_t c = colour_argument(colour);
  screen().g.colour = c;
  Pen pa = resolve_point(a);
  Pen pb = resolve_point(b);
  clipped_line(pa.x, pa.y, pb.x, pa.y, c);
  clipped_line(pb.x, pa.y, pb.x, pb.y, c);
  clipped_line(pb.x, pb.y, pa.x, pb.y, c);
  clipped_line(pa.x, pb.y, pa.x, pa.y, c);
}

static void fill_rect(int x1, int y1, int x2, int y2, uint8_t c) {
  const Viewport& v = screen().g.viewport;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Without this test a rectangle wholly to the left or right would leave the clamping with a
  // negative width, which memset takes as a huge size.
  if (x2 < v.xmin || x1 > v.xmax || y2 < v.ymin || y1 > v.ymax) return;
  x1 = std::max<int>(x1, v.xmin), x2 = std::min<int>(x2, v.xmax);
  y1 = std::max<int>(y1, v.ymin), y2 = std::min<int>(y2, v.ymax);
  for (int y = y1; y <= y2; ++y) std::memset(&screen().pages[0][y * kScreenWidth + x1], c, x2 - x1 + 1);
}

void fill_box(Point a, Point b, int colour) {
  require_graphics();
  uint8_t c = colour_argument(colour);
  screen().g.colour = c;
  Pen pa = resolve_point(a);
  Pen pb = resolve_point(b);
  fill_rect(pa.x, pa.y, pb.x, pb.y, c);
}

// Columns 100 to 199 give 100 + 100 / 2 = 150. A viewport in screen coordinates keeps the centre
// of the whole screen.
static void pen_to_viewport_centre() {
  const Viewport& v = screen().g.viewport;
  Pen& pen = screen().g.pen;
  if (v.active && v.origin) {
    pen.x = static_cast<int16_t>(v.xmin + (v.xmax - v.xmin + 1) / 2);
    pen.y = static_cast<int16_t>(v.ymin + (v.ymax - v.ymin + 1) / 2);
  } else {
    pen.x = 320;
    pen.y = 175;
  }
  pen.fx = pen.fy = 128;
}

void set_viewport(int x1, int y1, int x2, int y2, int fill, int border, bool screen_coordinates) {
  require_graphics();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2 || x1 < 0 || x2 > 639 || y1 < 0 || y2 > 349) throw illegal_function_call();
  GraphicsState& g = screen().g;
  // The full-screen viewport stands in while painting, so the old one cannot clip the new area.
  if (fill != -1) {
    g.viewport = Viewport{};
    uint8_t c = colour_argument(fill);
    fill_rect(x1, y1, x2, y2, c);
    g.colour = c;
  }
  if (border != -1) {
    g.viewport = Viewport{};
    uint8_t c = colour_argument(border);
    // The border runs one pixel outside the area, so a side at the screen edge, as with x1 = 0, is
    // clipped away.
    clipped_line(x1 - 1, y1 - 1, x2 + 1, y1 - 1, c);
    clipped_line(x2 + 1, y1 - 1, x2 + 1, y2 + 1, c);
    clipped_line(x2 + 1, y2 + 1, x1 - 1, y2 + 1, c);
    clipped_line(x1 - 1, y2 + 1, x1 - 1, y1 - 1, c);
    g.colour = c;
  }
  Viewport v;
  v.xmin = static_cast<int16_t>(x1), v.ymin = static_cast<int16_t>(y1);
  v.xmax = static_cast<int16_t>(x2), v.ymax = static_cast<int16_t>(y2);
  if (!screen_coordinates) v.ox = v.xmin, v.oy = v.ymin, v.origin = true;
  v.active = true;
  g.viewport = v;
  reset_draw_command_state();
  // The centre is worked out from g.viewport, so the new one must be stored first.
  pen_to_viewport_centre();
}

void reset_viewport() {
  require_graphics();
  reset_viewport_state();
  pen_to_viewport_centre();
}

// Only page 0 is cleared, and with an active viewport only the area inside it.
void clear_screen() {
  Screen& s = screen();
  if (s.mode == ScreenMode::Graphics) {
    const Viewport& v = s.g.viewport;
    if (v.active) {
      for (int y = v.ymin; y <= v.ymax; ++y)
        std::memset(&s.pages[0][y * kScreenWidth + v.xmin], 0, v.xmax - v.xmin + 1);
    } else {
      std::memset(s.pages[0], 0, kPageSize);
    }
    reset_draw_command_state();
    pen_to_viewport_centre();
    s.g.colour = s.g.foreground;
  }
  text_screen_cleared();
}

void copy_page(int source, int destination) {
  if (source < 0 || source > 1 || destination < 0 || destination > 1) throw illegal_function_call();
  require_graphics();
  if (source == destination) return;
  std::memcpy(screen().pages[destination], screen().pages[source], kPageSize);
}
