#include "services/circle.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "services/errors.h"

namespace {

// The aspect factor in 256ths and the axis it shortens; the radius stays the longer axis.
struct Aspect {
  int f = 187;
  bool shortens_x = false;
};

Aspect aspect_factor(std::optional<float> aspect) {
  if (!aspect) return {};
  float a = *aspect;
  if (std::isnan(a)) throw illegal_function_call();
  if (a > 1) return {static_cast<int>(std::lrint(256.0f / a)), true};
  // Aspects of 0 or below are never asked for; squash them flat rather than mirror.
  if (a <= 0) return {0, false};
  return {static_cast<int>(std::lrint(256.0f * a)), false};
}

// One end of an arc: its arc position, and whether a radius line runs to it.
struct ArcEnd {
  int position = 0;
  bool radius_line = false;
  bool drawn = false;
};

// The arc position of an angle 0..2pi: R45 per eighth of a turn plus the sine or cosine
// part within the eighth, in single precision as the figures were designed with.
int arc_position(float t, int r, int r45) {
  int n = static_cast<int>(t * 1.2732395f);
  int m = n + 1;
  int base = (m & ~1) * r45;
  float v = (m & 2) ? std::fabs(std::cos(t)) : std::fabs(std::sin(t));
  if (m % 2 == 0) v = -v;
  return static_cast<int>(std::lrint(static_cast<float>(base) + v * static_cast<float>(r)));
}

ArcEnd arc_end(std::optional<float> angle, int omitted, int r, int r45) {
  if (!angle) return {omitted, false};
  float a = *angle;
  if (!(std::fabs(a) <= 6.2831855f)) throw illegal_function_call();
  return {arc_position(std::fabs(a), r, r45), a < 0};
}

}  // namespace

void draw_circle(Point centre, float radius, int colour, CircleOptions options) {
  require_graphics();
  const Pen c = resolve_point(centre);
  GraphicsState& g = screen().g;
  g.circle = options;

  if (colour < -1) throw illegal_function_call();
  if (!(radius >= 0)) throw illegal_function_call();
  float rounded = std::nearbyint(radius);
  if (rounded >= 32768.0f) throw overflow_error();
  const int r = static_cast<int>(rounded);
  const int r45 = static_cast<int>(std::lrint(static_cast<float>(r) * 0.70710677f));
  const Aspect aspect = aspect_factor(g.circle.aspect);
  const bool whole = !g.circle.start && !g.circle.end;
  ArcEnd start = arc_end(g.circle.start, 0, r, r45);
  ArcEnd end = arc_end(g.circle.end, 8 * r45, r, r45);

  const uint8_t col = colour_argument(colour);
  g.colour = col;

  const bool through_zero = end.position < start.position;
  auto in_arc = [&](int pos) {
    if (through_zero) return pos <= end.position || pos >= start.position;
    return pos >= start.position && pos <= end.position;
  };
  auto put = [&](int dx, int dy, int pos) {
    int x = c.x + dx, y = c.y + dy;
    if (!whole) {
      if (!in_arc(pos)) return;
      bool line = false;
      for (ArcEnd* e : {&start, &end}) {
        if (e->radius_line && !e->drawn && e->position == pos) {
          e->drawn = true;
          line = true;
          clipped_line(x, y, c.x, c.y, col);
        }
      }
      if (line) return;
    }
    set_pixel_clipped(x, y, col);
  };
  auto s = [&](int v) { return (v * aspect.f + 128) / 256; };

  // The loop below runs about r45 times and visits eight points each time, arc or not.
  spend_drawing(8L * (r45 + 2));
  const int q1 = 2 * r45, q2 = 4 * r45, q3 = 6 * r45, q4 = 8 * r45;
  int x = 0, y = r, d = 1 - r;
  for (;;) {
    const int a = x, b = y;
    if (aspect.shortens_x) {
      put(s(b), -a, a);
      put(s(a), -b, q1 - a);
      put(-s(a), -b, q1 + a);
      put(-s(b), -a, q2 - a);
      put(-s(b), a, q2 + a);
      put(-s(a), b, q3 - a);
      put(s(a), b, q3 + a);
      put(s(b), a, q4 - a);
    } else {
      put(b, -s(a), a);
      put(a, -s(b), q1 - a);
      put(-a, -s(b), q1 + a);
      put(-b, -s(a), q2 - a);
      put(-b, s(a), q2 + a);
      put(-a, s(b), q3 - a);
      put(a, s(b), q3 + a);
      put(b, s(a), q4 - a);
    }
    if (x >= y) break;
    if (d >= 0) {
      d += 2 - 2 * y;
      --y;
    }
    d += 2 * x + 3;
    ++x;
  }
}
