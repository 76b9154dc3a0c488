#pragma once
// The 640x350 16-colour screen with two video pages, its palette and the one global
// graphics state; the raster primitives every picture, face and frame is built from.

#include <cstdint>
#include <optional>

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 350;
constexpr int kPageSize = kScreenWidth * kScreenHeight;

// A point argument: absolute (plus the viewport origin) or relative to the pen.
struct Point {
  int x = 0, y = 0;
  bool relative = false;
};
inline Point at(int x, int y) { return {x, y, false}; }
inline Point rel(int dx, int dy) { return {dx, dy, true}; }

enum class ScreenMode { Graphics, Text };

struct Viewport {
  int16_t xmin = 0, ymin = 0, xmax = 639, ymax = 349;
  int16_t ox = 0, oy = 0;
  bool origin = false;  // absolute points measured from (xmin, ymin)
  bool active = false;
};

// The pen, with 8-bit fractions in 1/256 pixel (only drawing-command moves use them).
struct Pen {
  int16_t x = 320, y = 175;
  uint8_t fx = 128, fy = 128;
};

// Scale and angle of the drawing-command language.
struct DrawCommandState {
  int scale = 0;  // 0: none; 1..255 quarters of a pixel per unit
  bool has_angle = false;
  float k = 1, p = 0, q = 0;  // rotation coefficients
};

// Start angle, end angle and aspect, given just before a circle.
struct CircleOptions {
  std::optional<float> start, end, aspect;
};

struct GraphicsState {
  Pen pen;
  uint8_t colour = 15;      // current graphics colour
  uint8_t foreground = 15;  // text foreground colour
  Viewport viewport;
  uint16_t line_style = 0xFFFF;
  CircleOptions circle;
  DrawCommandState draw;
};

struct Screen {
  uint8_t pages[2][kPageSize] = {};
  uint8_t palette[16] = {};
  ScreenMode mode = ScreenMode::Graphics;
  GraphicsState g;
};

// The one screen of the program.
Screen& screen();

extern const uint8_t kDefaultPalette[16];

// The operations.
void set_screen_mode(int mode);
void plot_point(Point p);
void plot_point(Point p, int colour);
void draw_line(Point a, Point b, int colour, int style = -1);
void draw_box(Point a, Point b, int colour);
void fill_box(Point a, Point b, int colour);
void set_viewport(int x1, int y1, int x2, int y2, int fill, int border, bool screen_coordinates);
void reset_viewport();
void clear_screen();
void copy_page(int source, int destination);

// Building blocks for the other drawing services.

// Raises "Illegal function call" when the display is in text mode.
void require_graphics();
// Resolves a point argument, makes it the pen (fractions 128) and forgets the circle options.
Pen resolve_point(Point p);
// An operation's colour: -1 is the foreground colour; low 8 bits; above 15 is 15.
uint8_t colour_argument(int colour);
inline uint8_t* video_page0() { return screen().pages[0]; }
inline bool inside_viewport(int x, int y) {
  const Viewport& v = screen().g.viewport;
  return x >= v.xmin && x <= v.xmax && y >= v.ymin && y <= v.ymax;
}
inline void set_pixel_clipped(int x, int y, uint8_t c) {
  if (inside_viewport(x, y)) screen().pages[0][y * kScreenWidth + x] = c;
}
inline uint8_t pixel(int x, int y) { return screen().pages[0][y * kScreenWidth + x]; }
// Clips the segment to the viewport and rasterises it with the quarter-pixel rule.
void clipped_line(int x1, int y1, int x2, int y2, uint8_t colour, uint16_t style = 0xFFFF);
// Resets scale, angle and the pen fractions.
void reset_draw_command_state();

// Strokes spend pixel steps, clipped ones and those an arc passes over included, from an
// allowance, and stop with DrawingAllowanceSpent when it runs out. There is none unless a
// caller sets one: pictures from files are drawn under one, so that no file can take long.
struct DrawingAllowanceSpent {};
void set_drawing_allowance(long steps);  // negative: no allowance
void spend_drawing(long steps);
