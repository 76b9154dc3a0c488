/*
 * Checks the drawing services by calling them and reading the 640 by 350 page back through
 * pixel(). The screen state is global, so the fixture sets mode 9 and the 80x43 grid before each
 * test, and a test that needs a blank page again calls SetUp by hand. Shapes are compared as the
 * full set of lit pixels, which also catches stray ones, or by probes just inside and just outside
 * an edge. The pen and the current colour in screen().g are checked too, because a clipped call
 * still changes them.
 */
#include "services/screen.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "services/errors.h"
#include "services/text.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    set_screen_mode(9);
    set_text_grid(80, 43);
  }
  // Every pixel not of colour 0.
  static Pixels lit() {
    Pixels p;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (pixel(x, y)) p.insert({x, y});
    return p;
  }
};

// On 0,0 - 8,1 the line rises 0.125 a column: x = 1 stays on row 0, while x = 2 reaches 0.25 and
// already takes row 1. Rounding at one half would wait until x = 4. The second case swaps the ends
// of the first and must light the same pixels.
TEST_F(Screen, LineRasterTakesTheMinorStepAtAQuarterPixel) {
  struct Case {
    int x1, y1, x2, y2;
    Pixels expected;
  } cases[] = {
      {0, 0, 4, 1, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {4, 1, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {0, 0, 8, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}},
      {5, 5, 5, 5, {{5, 5}}},
      {10, 10, 13, 13, {{10, 10}, {11, 11}, {12, 12}, {13, 13}}},
      {10, 13, 13, 10, {{10, 13}, {11, 12}, {12, 11}, {13, 10}}},
      {3, 7, 3, 4, {{3, 4}, {3, 5}, {3, 6}, {3, 7}}},
      {0, 0, 1, 4, {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
  };
  for (const Case& c : cases) {
    // The comparison is with the exact set, so the line of the previous case must be gone; setting
    // the mode again blanks the page.
    SetUp();
    draw_line(at(c.x1, c.y1), at(c.x2, c.y2), 7);
    EXPECT_EQ(lit(), c.expected) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    EXPECT_EQ(pixel(c.x1, c.y1), 7);
  }
}

TEST_F(Screen, LinesAreClippedAndStillMoveThePen) {
  draw_line(at(-100, 10), at(100, 10), 7);
  Pixels expected;
  for (int x = 0; x <= 100; ++x) expected.insert({x, 10});
  EXPECT_EQ(lit(), expected);

  SetUp();
  draw_line(at(-50, 5), at(-10, 60), 7);
  EXPECT_TRUE(lit().empty());
  EXPECT_EQ(screen().g.pen.x, -10);
  EXPECT_EQ(screen().g.pen.y, 60);
}

TEST_F(Screen, ClippedEndsMoveByTheRoundedProportion) {
  set_viewport(13, 28, 499, 298, -1, -1, true);
  // From (0, 28) to (26, 41): at x = 13 the line is at y 34.5, rounded away from zero to 35.
  draw_line(at(0, 28), at(26, 41), 7);
  EXPECT_EQ(pixel(13, 35), 7);
  EXPECT_EQ(pixel(13, 34), 0);
  EXPECT_EQ(pixel(12, 34), 0);
  EXPECT_EQ(pixel(26, 41), 7);
}

TEST_F(Screen, BoxIsExactlyTheBorderAndLeavesThePenAtTheSecondCorner) {
  draw_box(at(400, 256), at(100, 220), 7);
  EXPECT_EQ(screen().g.pen.x, 100);
  EXPECT_EQ(screen().g.pen.y, 220);
  Pixels expected;
  // The set drops the four corners that both loops insert.
  for (int x = 100; x <= 400; ++x) expected.insert({x, 220}), expected.insert({x, 256});
  for (int y = 220; y <= 256; ++y) expected.insert({100, y}), expected.insert({400, y});
  EXPECT_EQ(lit(), expected);
}

TEST_F(Screen, FilledBoxIsClippedToTheViewport) {
  set_viewport(10, 10, 20, 20, -1, -1, true);
  // Viewport and box overlap in x 10 to 20, y 15 to 20, so row 14 is inside the viewport but above
  // the box.
  fill_box(at(0, 15), at(100, 100), 3);
  EXPECT_EQ(pixel(10, 15), 3);
  EXPECT_EQ(pixel(20, 20), 3);
  EXPECT_EQ(pixel(9, 15), 0);
  EXPECT_EQ(pixel(21, 20), 0);
  EXPECT_EQ(pixel(10, 14), 0);
  EXPECT_EQ(screen().g.colour, 3);
}

TEST_F(Screen, ViewportClipsPlotsAndCentresThePen) {
  set_viewport(13, 28, 499, 298, -1, -1, true);
  // With the last argument true, points stay in screen coordinates and the pen goes to the middle
  // of the screen, not of the viewport, which would be 256,163.
  EXPECT_EQ(screen().g.pen.x, 320);
  EXPECT_EQ(screen().g.pen.y, 175);
  plot_point(at(5, 5), 7);
  EXPECT_EQ(pixel(5, 5), 0);
  EXPECT_EQ(screen().g.pen.x, 5);
  plot_point(at(13, 28), 7);
  EXPECT_EQ(pixel(13, 28), 7);
  reset_viewport();
  EXPECT_EQ(screen().g.pen.x, 320);
  EXPECT_EQ(screen().g.pen.y, 175);
  plot_point(at(5, 5), 7);
  EXPECT_EQ(pixel(5, 5), 7);
}

TEST_F(Screen, OriginViewportMeasuresAbsolutePointsFromItsCorner) {
  set_viewport(100, 50, 199, 99, -1, -1, false);
  // The pen is held in screen coordinates even here: the middle of 100 to 199 is 149.5, which
  // gives 150, and 74.5 gives 75.
  EXPECT_EQ(screen().g.pen.x, 150);
  EXPECT_EQ(screen().g.pen.y, 75);
  plot_point(at(0, 0), 7);
  EXPECT_EQ(pixel(100, 50), 7);
  // One at the screen's corner is still an origin viewport.
  set_viewport(0, 0, 100, 100, -1, -1, false);
  EXPECT_EQ(screen().g.pen.x, 50);
  EXPECT_EQ(screen().g.pen.y, 50);
}

TEST_F(Screen, ViewportFillAndBorder) {
  set_viewport(10, 10, 20, 20, 2, 5, true);
  EXPECT_EQ(pixel(15, 15), 2);
  // The border lies one pixel outside the given corners, so 9,9 has it and 8,8 does not. It also
  // leaves its colour as the current one.
  EXPECT_EQ(pixel(9, 9), 5);
  EXPECT_EQ(pixel(21, 21), 5);
  EXPECT_EQ(pixel(8, 8), 0);
  EXPECT_EQ(screen().g.colour, 5);
}

TEST_F(Screen, IllegalArgumentsRaiseIllegalFunctionCall) {
  // Equal left and right edges are refused, as are equal top and bottom ones, so a viewport spans
  // at least two pixels each way.
  EXPECT_THROW(set_viewport(10, 10, 10, 20, -1, -1, true), RuntimeError);
  EXPECT_THROW(set_viewport(10, 10, 20, 10, -1, -1, true), RuntimeError);
  EXPECT_THROW(set_viewport(-1, 10, 20, 20, -1, -1, true), RuntimeError);
  EXPECT_THROW(set_viewport(10, 10, 640, 20, -1, -1, true), RuntimeError);
  EXPECT_THROW(copy_page(0, 2), RuntimeError);
  EXPECT_THROW(copy_page(-1, 0), RuntimeError);
  set_screen_mode(0);
  EXPECT_THROW(plot_point(at(1, 1), 7), RuntimeError);
  EXPECT_THROW(draw_line(at(1, 1), at(2, 2), 7), RuntimeError);
}

TEST_F(Screen, CopyPageSavesAndRestoresExactly) {
  draw_line(at(0, 0), at(639, 349), 4);
  std::vector<uint8_t> before(screen().pages[0], screen().pages[0] + kPageSize);
  copy_page(0, 1);
  fill_box(at(0, 0), at(639, 349), 9);
  // Copying a page onto itself must leave it intact, or the restore that follows would bring back
  // damage.
  copy_page(1, 1);
  copy_page(1, 0);
  EXPECT_EQ(std::vector<uint8_t>(screen().pages[0], screen().pages[0] + kPageSize), before);
}

TEST_F(Screen, ColoursFollowTheForegroundAndClampAbove15) {
  set_text_colour(4);
  plot_point(at(1, 1));
  EXPECT_EQ(pixel(1, 1), 4);
  draw_line(at(2, 2), at(3, 2), -1);
  EXPECT_EQ(pixel(3, 2), 4);
  plot_point(at(4, 4), 20);
  EXPECT_EQ(pixel(4, 4), 15);
  // The number is cut to its low byte before the clamp: 259 becomes 3, while 20 is unchanged by
  // the cut and then clamps to 15. Clamping first would give 15 for both.
  plot_point(at(5, 5), 256 + 3);
  EXPECT_EQ(pixel(5, 5), 3);
}

TEST_F(Screen, ClearScreenResetsPenColourAndClearsOnlyTheViewport) {
  fill_box(at(0, 0), at(639, 349), 6);
  set_text_colour(9);
  set_viewport(10, 10, 20, 20, -1, -1, true);
  clear_screen();
  EXPECT_EQ(pixel(15, 15), 0);
  EXPECT_EQ(pixel(5, 5), 6);
  EXPECT_EQ(screen().g.colour, 9);
  EXPECT_EQ(screen().g.pen.x, 320);
  reset_viewport();
  clear_screen();
  EXPECT_EQ(pixel(5, 5), 0);
}

TEST_F(Screen, ModeSwitchLoadsTheDefaultPalette) {
  // A changed entry shows that the mode switch reloads the palette even when the mode stays the
  // same.
  screen().palette[3] = 9;
  set_screen_mode(9);
  const uint8_t expected[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(screen().palette[i], expected[i]) << i;
  EXPECT_EQ(screen().g.colour, 15);
  EXPECT_EQ(screen().g.foreground, 15);
}

}  // namespace
