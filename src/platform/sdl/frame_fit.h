#pragma once
// Where the 640x350 frame goes in a window. EGA pixels are taller than wide, so the frame
// is shown at 4:3 (640x480 per unit of scale), as large as fits, centred between black
// bars; the pointer maps back through the same rectangle. Free of SDL so it can be tested.

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

namespace platform::sdl {

constexpr int kUnitWidth = 640;   // one unit of scale at 4:3
constexpr int kUnitHeight = 480;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The largest scale whose 4:3 window, with its decorations, fits the usable desktop; at
// least 1.
inline int default_scale(int usable_w, int usable_h, int border_w = 0, int border_h = 0) {
  return std::max(1, std::min((usable_w - border_w) / kUnitWidth, (usable_h - border_h) / kUnitHeight));
}

struct Size {
  int w = 0, h = 0;
};

// A window of w x h, made smaller at 4:3 when it and its decorations would not fit the
// usable desktop. Thin side borders may go off the edge; the title bar may not.
inline Size clamp_window(int w, int h, int usable_w, int usable_h, int border_h = 0) {
  int max_w = std::max(1, usable_w), max_h = std::max(1, usable_h - border_h);
  if (w <= max_w && h <= max_h) return {w, h};
  double s = std::min(static_cast<double>(max_w) / kUnitWidth, static_cast<double>(max_h) / kUnitHeight);
  return {std::max(1, static_cast<int>(kUnitWidth * s)), std::max(1, static_cast<int>(kUnitHeight * s))};
}

// The frame's rectangle in an output of out_w x out_h pixels. A whole multiple keeps every
// column the same width, so take one unless it would leave more than a tenth unused.
inline Rect fit_frame(int out_w, int out_h) {
  double s = std::min(static_cast<double>(out_w) / kUnitWidth,
                      static_cast<double>(out_h) / kUnitHeight);
  double whole = std::floor(s);
  if (whole >= 1 && whole >= 0.9 * s) s = whole;
  int w = std::max(1, static_cast<int>(std::floor(kUnitWidth * s + 1e-9)));
  int h = std::max(1, static_cast<int>(std::floor(kUnitHeight * s + 1e-9)));
  return {(out_w - w) / 2, (out_h - h) / 2, w, h};
}

// Window points and output pixels differ on high-density displays.
struct Geometry {
  int win_w = kUnitWidth, win_h = kUnitHeight;
  int out_w = kUnitWidth, out_h = kUnitHeight;
  Rect frame = fit_frame(kUnitWidth, kUnitHeight);
};

inline Geometry make_geometry(int win_w, int win_h, int out_w, int out_h) {
  Geometry g;
  g.win_w = std::max(1, win_w);
  g.win_h = std::max(1, win_h);
  g.out_w = std::max(1, out_w);
  g.out_h = std::max(1, out_h);
  g.frame = fit_frame(g.out_w, g.out_h);
  return g;
}

// The screen pixel under window point (wx, wy), taken at the point's centre. Not clamped:
// the bars and beyond give positions outside 0..639, 0..349.
inline void window_to_screen(const Geometry& g, int wx, int wy, int& x, int& y) {
  double ox = (wx + 0.5) * g.out_w / g.win_w;
  double oy = (wy + 0.5) * g.out_h / g.win_h;
  x = static_cast<int>(std::floor((ox - g.frame.x) * kWidth / g.frame.w));
  y = static_cast<int>(std::floor((oy - g.frame.y) * kHeight / g.frame.h));
}

// The window point at the centre of screen pixel (x, y).
inline void screen_to_window(const Geometry& g, int x, int y, int& wx, int& wy) {
  double ox = g.frame.x + (x + 0.5) * g.frame.w / kWidth;
  double oy = g.frame.y + (y + 0.5) * g.frame.h / kHeight;
  wx = static_cast<int>(std::floor(ox * g.win_w / g.out_w));
  wy = static_cast<int>(std::floor(oy * g.win_h / g.out_h));
}

}  // namespace platform::sdl
