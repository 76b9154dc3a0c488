/*
 * Checks draw_circle by the exact pixels it lights. Circle::draw() resets the screen, draws round
 * a fixed centre in colour 7 and returns the lit pixels as a set of offsets, so the tests can
 * compare figures by union, mirror image and membership. Angles run anticlockwise from the right
 * while y grows downwards, so points above the centre have negative y. Tests that need a viewport,
 * another centre or another colour call draw_circle directly, because draw() would reset their
 * preparation. The later tests cover the pen, colour and aspect left behind, and the errors.
 */
#include "services/circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "services/draw_commands.h"
#include "services/errors.h"
#include "services/screen.h"
#include "services/text.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr int kCx = 320, kCy = 175;

// Lit pixels as offsets from the centre.
Pixels lit_offsets() {
  Pixels out;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (pixel(x, y) != 0) out.insert({x - kCx, y - kCy});
  return out;
}

// Reflects the points in both axes. The set merges duplicates from points on an axis: {5, 0} gives
// two points, {5, -1} gives four. Applied to a complete figure it returns the same set only if
// that figure is symmetric.
Pixels mirrored(const Pixels& quadrant) {
  Pixels out;
  for (auto [x, y] : quadrant)
    for (int sx : {-1, 1})
      for (int sy : {-1, 1}) out.insert({sx * x, sy * y});
  return out;
}

// Leaving out the aspect means 1.0, a figure equally wide and high in pixels. To test an omitted
// aspect, pass std::nullopt explicitly.
CircleOptions arc(std::optional<float> start, std::optional<float> end, std::optional<float> aspect = 1.0f) {
  return CircleOptions{start, end, aspect};
}

class Circle : public ::testing::Test {
 protected:
  void SetUp() override {
    set_screen_mode(9);
    set_text_grid(80, 43);
  }
  Pixels draw(float radius, CircleOptions options) {
    // Resetting here lets one test draw several figures and compare them, since each result then
    // holds the pixels of its own call only. It also drops a viewport set earlier.
    SetUp();
    draw_circle(at(kCx, kCy), radius, 7, options);
    return lit_offsets();
  }
};

struct ExtentCase {
  float radius;
  std::optional<float> aspect;
  // Distance from the centre pixel to the outermost one, so a half width of 20 spans 41 columns.
  int half_width, half_height;
};

std::ostream& operator<<(std::ostream& os, const ExtentCase& c) {
  os << "radius " << c.radius << " aspect ";
  return c.aspect ? os << *c.aspect : os << "none";
}

// An aspect above 1 shortens the width, one below 1 the height. For 0.125 the factor is 32 in
// 256ths: (20 * 32 + 128) div 256 = 3, so the exact 2.5 goes up, unlike a radius of 2.5, which
// becomes 2.
TEST_F(Circle, AspectShortensOneAxis) {
  const ExtentCase cases[] = {
      {0, std::nullopt, 0, 0},
      {20, 1.0f, 20, 20},
      {20, std::nullopt, 20, 15},  // (20 * 187 + 128) div 256
      {20, 3.0f, 7, 20},           // f = 85
      {20, 0.5f, 20, 10},
      {20, 0.125f, 20, 3},
      {2.5f, 1.0f, 2, 2},  // radius rounds halves to even
      {3.5f, 1.0f, 4, 4},
      {0.5f, 1.0f, 0, 0},
  };
  for (const ExtentCase& c : cases) {
    Pixels lit = draw(c.radius, arc(std::nullopt, std::nullopt, c.aspect));
    ASSERT_FALSE(lit.empty()) << c;
    int w = 0, h = 0;
    for (auto [x, y] : lit) w = std::max(w, std::abs(x)), h = std::max(h, std::abs(y));
    EXPECT_EQ(w, c.half_width) << c;
    EXPECT_EQ(h, c.half_height) << c;
    // The right and top extremes must lie on the axes themselves; the mirror check that follows
    // extends this to the left and bottom.
    EXPECT_TRUE(lit.count({c.half_width, 0}) && lit.count({0, -c.half_height})) << c;
    EXPECT_EQ(lit, mirrored(lit)) << c;
  }
  EXPECT_EQ(draw(0, {}), Pixels({{0, 0}}));
}

struct ShapeCase {
  std::optional<float> aspect;
  Pixels quadrant;  // upper right, mirrored to the rest
};

// Pins the whole outline at radius 5, where a change in the walk's rounding shows as a moved
// pixel. The short axes follow the same formula as the extents: (5 * 187 + 128) div 256 = 4 high
// without an aspect, (5 * 85 + 128) div 256 = 2 wide for 3.0.
TEST_F(Circle, MidpointWalkSetsExactlyTheseEllipsePoints) {
  const ShapeCase cases[] = {
      {1.0f, {{5, 0}, {5, -1}, {5, -2}, {4, -3}, {3, -4}, {0, -5}, {1, -5}, {2, -5}}},
      {std::nullopt, {{5, 0}, {5, -1}, {4, -2}, {3, -3}, {0, -4}, {1, -4}, {2, -4}}},
      {3.0f, {{2, 0}, {2, -1}, {2, -2}, {1, -3}, {1, -4}, {0, -5}, {1, -5}}},
  };
  for (const ShapeCase& c : cases) {
    EXPECT_EQ(draw(5, arc(std::nullopt, std::nullopt, c.aspect)), mirrored(c.quadrant))
        << "aspect " << (c.aspect ? std::to_string(*c.aspect) : "none");
  }
}

TEST_F(Circle, ArcSetsTheArcPositionsFromStartToEnd) {
  // Radius 80, R45 57: 2.8 is position 201 and 5.2 is position 379.
  Pixels lit = draw(80, arc(2.8f, 5.2f));
  EXPECT_TRUE(lit.count({-75, -27})) << "position 201";
  EXPECT_FALSE(lit.count({-75, -28})) << "position 200";
  EXPECT_TRUE(lit.count({37, 71})) << "position 379";
  EXPECT_FALSE(lit.count({38, 70})) << "position 380";
  EXPECT_TRUE(lit.count({-80, 0}));
  EXPECT_TRUE(lit.count({0, 80}));
  EXPECT_FALSE(lit.count({80, 0}));
  EXPECT_FALSE(lit.count({0, -80}));
  // The arc passes the left and bottom extremes, so the open upper right quarter has to stay
  // empty.
  for (auto [x, y] : lit) EXPECT_TRUE(x <= 0 || y >= 0) << x << "," << y;
}

// A start greater than the end makes the arc run on through angle 0. Both ends are inclusive, so
// two complementary arcs make up the full circle and overlap in their two end points alone.
TEST_F(Circle, ArcsThroughZeroAndThroughPiShareOnlyTheirEnds) {
  Pixels full = draw(80, arc(std::nullopt, std::nullopt));
  Pixels through_zero = draw(80, arc(5.0f, 1.0f));
  Pixels through_pi = draw(80, arc(1.0f, 5.0f));
  EXPECT_TRUE(through_zero.count({80, 0}));
  EXPECT_FALSE(through_zero.count({-80, 0}));
  EXPECT_TRUE(through_pi.count({-80, 0}));
  EXPECT_FALSE(through_pi.count({80, 0}));

  Pixels both, either = through_zero;
  either.insert(through_pi.begin(), through_pi.end());
  for (const auto& p : through_zero)
    if (through_pi.count(p)) both.insert(p);
  EXPECT_EQ(either, full);
  // Positions 71 (angle 1.0) and 365 (angle 5.0).
  EXPECT_EQ(both, Pixels({{43, -67}, {23, 77}}));
}

TEST_F(Circle, OmittedAngleRunsToTheStartOrEndOfTheTurn) {
  EXPECT_EQ(draw(80, arc(std::nullopt, 5.2f)), draw(80, arc(0.0f, 5.2f)));
  EXPECT_EQ(draw(80, arc(2.8f, std::nullopt)), draw(80, arc(2.8f, 6.2831855f)));
  // The largest end angle closes the turn completely, with no gap before position 0.
  EXPECT_EQ(draw(80, arc(0.0f, 6.2831855f)), draw(80, arc(std::nullopt, std::nullopt)));
}

TEST_F(Circle, QuarterArcStaysInItsQuarterOnEitherAxis) {
  for (std::optional<float> aspect : {std::optional<float>(1.0f), std::optional<float>(),
                                      std::optional<float>(3.0f), std::optional<float>(0.5f)}) {
    std::string name = aspect ? std::to_string(*aspect) : "none";
    Pixels full = draw(20, arc(std::nullopt, std::nullopt, aspect));
    Pixels quarter = draw(20, arc(0.0f, 1.5707964f, aspect));
    int right = 0, top = 0;
    // The extremes come from the full ellipse because the aspect decides which axis is shortened;
    // fixed numbers would fit one aspect only.
    for (auto [x, y] : full) right = std::max(right, x), top = std::min(top, y);
    EXPECT_TRUE(quarter.count({right, 0})) << name;
    EXPECT_TRUE(quarter.count({0, top})) << name;
    for (auto [x, y] : quarter) EXPECT_TRUE(x >= 0 && y <= 0) << name << ": " << x << "," << y;
  }
}

// The sign of an angle only asks for a line to the centre; its magnitude still places the end of
// the arc. The expected picture is the plain arc joined with a line drawn separately from the arc
// point inwards.
TEST_F(Circle, NegativeAngleAddsOneRadiusLineToThatEnd) {
  Pixels line;
  auto radius_line = [&](int x, int y) {
    SetUp();
    clipped_line(kCx + x, kCy + y, kCx, kCy, 7);
    return lit_offsets();
  };
  auto with = [](Pixels a, const Pixels& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  Pixels plain = draw(80, arc(2.5f, 0.6f));
  // Through angle 0: positions 180 up to 456 and 0 to 45.
  EXPECT_TRUE(plain.count({80, 0}) && plain.count({-80, 0}) && plain.count({0, 80}));
  EXPECT_FALSE(plain.count({0, -80}));

  // 80 * sin 2.5 rounds to 48, so the position is 228 - 48 = 180 and the point lies 48 rows above
  // the centre.
  EXPECT_EQ(draw(80, arc(-2.5f, 0.6f)), with(plain, radius_line(-64, -48)));  // position 180
  EXPECT_EQ(draw(80, arc(2.5f, -0.6f)), with(plain, radius_line(66, -45)));   // position 45
  EXPECT_EQ(draw(80, arc(-2.5f, -0.6f)), with(with(plain, radius_line(-64, -48)), radius_line(66, -45)));
  // Negative zero is not negative.
  EXPECT_EQ(draw(80, arc(-0.0f, 0.6f)), draw(80, arc(0.0f, 0.6f)));
}

TEST_F(Circle, RadiusLineIsClippedFromTheArcPoint) {
  // A viewport inside the circle that neither end of the line reaches: which end the
  // clipper moves first shows in the pixels, and no arc point falls inside.
  auto drawn_in_viewport = [&](auto draw_it) {
    SetUp();
    set_viewport(258, 128, 278, 148, -1, -1, true);
    draw_it();
    return lit_offsets();
  };
  Pixels drawn = drawn_in_viewport([] { draw_circle(at(kCx, kCy), 80, 7, arc(-2.5f, 0.6f)); });
  // Guards the next comparison, which two empty sets would also pass.
  EXPECT_FALSE(drawn.empty());
  EXPECT_EQ(drawn, drawn_in_viewport([] { clipped_line(kCx - 64, kCy - 48, kCx, kCy, 7); }));
  // Shows that the direction matters in this viewport; if both directions lit the same pixels, the
  // equality above would prove nothing about the order.
  EXPECT_NE(drawn, drawn_in_viewport([] { clipped_line(kCx, kCy, kCx - 64, kCy - 48, 7); }));
}

TEST_F(Circle, RadiusLineIsDrawnOncePerEnd) {
  // Position 57 (an eighth of a turn) comes out at two points; the first the walk reaches
  // gets the line.
  SetUp();
  clipped_line(kCx + 56, kCy - 57, kCx, kCy, 7);
  // Has to be read before draw() is called, which resets the screen and with it this line.
  Pixels expected = lit_offsets();
  Pixels plain = draw(80, arc(0.0f, 0.7853982f));
  expected.insert(plain.begin(), plain.end());
  EXPECT_EQ(draw(80, arc(0.0f, -0.7853982f)), expected);
}

TEST_F(Circle, CentreAboveTheViewportSetsOnlyPointsInside) {
  set_viewport(14, 29, 499, 298, -1, -1, true);
  // Not drawn through draw(), whose reset would remove the viewport. The pen takes the centre even
  // though it lies off the screen.
  draw_circle(at(200, -60), 120, 7, arc(std::nullopt, std::nullopt));
  EXPECT_EQ(screen().g.pen.x, 200);
  EXPECT_EQ(screen().g.pen.y, -60);
  int inside = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (pixel(x, y) != 0) {
        ++inside;
        EXPECT_TRUE(inside_viewport(x, y)) << x << "," << y;
      }
  // Without a lit pixel the loop above would have checked nothing.
  EXPECT_GT(inside, 0);
  EXPECT_EQ(pixel(200, 60), 7);  // the lowest point
}

TEST_F(Circle, PenEndsAtTheCentreInTheCircleColour) {
  resolve_point(at(100, 100));
  draw_circle(rel(10, -5), 4, 3, arc(std::nullopt, std::nullopt, 2.0f));
  EXPECT_EQ(screen().g.pen.x, 110);
  EXPECT_EQ(screen().g.pen.y, 95);
  EXPECT_EQ(screen().g.colour, 3);
  EXPECT_EQ(screen().g.circle.aspect, 2.0f);
  run_drawing_commands("R6");
  // The circle reaches no further right than x = 114, so this pixel comes from R6, which starts at
  // the centre and takes over colour 3.
  EXPECT_EQ(pixel(116, 95), 3);

  screen().g.foreground = 9;
  // Colour -1 selects the foreground. The omitted aspect also replaces the 2.0 stored by the
  // previous circle.
  draw_circle(at(300, 300), 3, -1);
  EXPECT_EQ(screen().g.colour, 9);
  EXPECT_EQ(pixel(303, 300), 9);
  EXPECT_FALSE(screen().g.circle.aspect.has_value());
}

struct ErrorCase {
  int colour;
  float radius;
  CircleOptions options;
  const char* message;
};

std::ostream& operator<<(std::ostream& os, const ErrorCase& c) {
  return os << "colour " << c.colour << " radius " << c.radius;
}

// The limits are tested from both sides: colour -1 is legal but -2 is not, and 32767.4 rounds to
// 32767 while 32767.5 overflows. A radius of -0.25 is refused although it would round to 0, and an
// angle may reach a full turn in either sign.
TEST_F(Circle, BadArgumentsRaiseErrorsAndDrawNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const ErrorCase cases[] = {
      {-2, 10, {}, "Illegal function call"},
      {7, -1, {}, "Illegal function call"},
      {7, -0.25f, {}, "Illegal function call"},
      {7, nan, {}, "Illegal function call"},
      {7, 32767.5f, {}, "Overflow"},  // rounds to 32768
      {7, 40000, {}, "Overflow"},
      {7, 10, arc(6.3f, std::nullopt), "Illegal function call"},
      {7, 10, arc(std::nullopt, -6.3f), "Illegal function call"},
      {7, 10, arc(nan, 1.0f), "Illegal function call"},
  };
  for (const ErrorCase& c : cases) {
    SetUp();
    try {
      draw_circle(at(kCx, kCy), c.radius, c.colour, c.options);
      ADD_FAILURE() << c << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_STREQ(e.what(), c.message) << c;
    }
    // An error has to come before the first pixel is set.
    EXPECT_TRUE(lit_offsets().empty()) << c;
  }
  SetUp();
  EXPECT_NO_THROW(draw_circle(at(kCx, kCy), 32767.4f, 7));
  EXPECT_NO_THROW(draw_circle(at(kCx, kCy), 10, 7, arc(-6.2831855f, 6.2831855f)));
  set_screen_mode(0);
  EXPECT_THROW(draw_circle(at(kCx, kCy), 10, 7), RuntimeError);
}

}  // namespace
