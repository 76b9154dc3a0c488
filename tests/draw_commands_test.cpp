/*
 * Runs command strings through run_drawing_commands and compares the lit pixels, the pen and the
 * current colour with expected values. Most tests place the pen, run a string, then hold
 * lit_pixels() against a picture built by strokes(). Pen, colour, scale and angle outlast a
 * string, so table tests call SetUp() again for each row. The pen position has a whole part and a
 * fraction in 256ths, where 128 is the middle of a pixel.
 */
#include "services/draw_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "services/errors.h"
#include "services/screen.h"
#include "services/text.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// A straight stroke along an axis or a diagonal, both ends included.
struct Stroke {
  int x1, y1, x2, y2;
};

// Steps by the sign of each difference, as many times as the longer one. {100, 100, 103, 97} gives
// steps of +1 and -1 with n = 3, hence four pixels; equal ends give one. A slope other than an
// axis or a diagonal would run past its end.
Pixels strokes(const std::vector<Stroke>& list) {
  Pixels out;
  for (const Stroke& s : list) {
    int sx = (s.x2 > s.x1) - (s.x2 < s.x1), sy = (s.y2 > s.y1) - (s.y2 < s.y1);
    int n = std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1));
    for (int i = 0; i <= n; ++i) out.insert({s.x1 + i * sx, s.y1 + i * sy});
  }
  return out;
}

Pixels lit_pixels() {
  Pixels out;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (pixel(x, y) != 0) out.insert({x, y});
  return out;
}

// Resolving a point also moves the pen there, so the returned value is not needed.
void place_pen(int x, int y) { resolve_point(at(x, y)); }

class DrawCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    set_screen_mode(9);
    set_text_grid(80, 43);
  }
  // A reference to the live pen: copy it to keep a position beyond the next command or reset.
  const Pen& pen() { return screen().g.pen; }
};

// From (147, 333) the blind G5 leads to (142, 338). The four strokes then go 57 right, 28 up, 57
// left and 28 down, which closes the outline where it began.
TEST_F(DrawCommands, RectangleStringDrawsOutlineFromBlindStart) {
  place_pen(147, 333);
  run_drawing_commands("c7 bg5r57u28l57d28");
  EXPECT_EQ(lit_pixels(), strokes({{142, 338, 199, 338}, {199, 338, 199, 310},
                                   {199, 310, 142, 310}, {142, 310, 142, 338}}));
  EXPECT_EQ(pixel(170, 338), 7);
  EXPECT_EQ(pen().x, 142);
  EXPECT_EQ(pen().y, 338);
  EXPECT_EQ(screen().g.colour, 7);
}

struct MoveCase {
  const char* commands;
  int x0, y0;             // pen before
  std::vector<Stroke> lit;  // every pixel the string sets
  int x1, y1;             // pen after
};

std::ostream& operator<<(std::ostream& os, const MoveCase& c) { return os << '"' << c.commands << '"'; }

TEST_F(DrawCommands, MovesDrawFromThePenAndLeaveItAtTheTarget) {
  // A move without a number goes 1, but a bare semicolon or sign reads as 0 and still sets the
  // pen's pixel. Blanks inside a number are skipped, so "R1 0" is 10, and each minus flips the
  // sign. For M, a sign on the first number makes both relative; a sign on the second alone does
  // not.
  const MoveCase cases[] = {
      {"U", 100, 100, {{100, 100, 100, 99}}, 100, 99},
      {"U0", 100, 100, {{100, 100, 100, 100}}, 100, 100},
      {"U;", 100, 100, {{100, 100, 100, 100}}, 100, 100},
      {"ur", 100, 100, {{100, 100, 100, 99}, {100, 99, 101, 99}}, 101, 99},
      {"R1 0", 100, 100, {{100, 100, 110, 100}}, 110, 100},
      {"D\t1 2;L3", 100, 100, {{100, 100, 100, 112}, {100, 112, 97, 112}}, 97, 112},
      {"bd260 br15 c7 r484", 0, 0, {{15, 260, 499, 260}}, 499, 260},
      {"E3", 100, 100, {{100, 100, 103, 97}}, 103, 97},
      {"F3", 100, 100, {{100, 100, 103, 103}}, 103, 103},
      {"G3", 100, 100, {{100, 100, 97, 103}}, 97, 103},
      {"H3", 100, 100, {{100, 100, 97, 97}}, 97, 97},
      {"L3", 100, 100, {{100, 100, 97, 100}}, 97, 100},
      {"U-3", 100, 100, {{100, 100, 100, 103}}, 100, 103},
      {"U--3", 100, 100, {{100, 100, 100, 97}}, 100, 97},
      {"U+-+3", 100, 100, {{100, 100, 100, 103}}, 100, 103},
      {"U-R2", 100, 100, {{100, 100, 102, 100}}, 102, 100},
      {"NR5 R2", 100, 100, {{100, 100, 105, 100}}, 102, 100},
      {"BR2R2", 100, 100, {{102, 100, 104, 100}}, 104, 100},
      {"BNR5", 100, 100, {}, 100, 100},
      {"BM100,100", 5, 7, {}, 100, 100},
      {"BM 10 , 20", 300, 300, {}, 10, 20},
      {"BM+10,-5", 100, 100, {}, 110, 95},
      {"BM-10,5", 100, 100, {}, 90, 105},
      {"BM10,+5", 100, 100, {}, 10, 5},
      {"M+0,-3", 100, 100, {{100, 100, 100, 97}}, 100, 97},
      {"BM10,R5", 100, 100, {{10, 0, 15, 0}}, 15, 0},  // a letter after the comma reads as 0
      {"A256R3", 100, 100, {{100, 100, 103, 100}}, 103, 100},
  };
  for (const MoveCase& c : cases) {
    SetUp();
    place_pen(c.x0, c.y0);
    run_drawing_commands(c.commands);
    EXPECT_EQ(lit_pixels(), strokes(c.lit)) << c;
    EXPECT_EQ(pen().x, c.x1) << c;
    EXPECT_EQ(pen().y, c.y1) << c;
    // Unturned moves are whole pixels, so the fraction stays in the middle.
    EXPECT_EQ(pen().fx, 128) << c;
    EXPECT_EQ(pen().fy, 128) << c;
  }
}

// The stroke has to be clipped as a line from the target back to the old pen position. Here the
// pen is left of the viewport and the target one column right of it, so both ends are cut.
TEST_F(DrawCommands, TargetIsTheFirstPointOfTheClippedLine) {
  // With both ends outside, the end clipped first is rounded first, which moves the other.
  set_viewport(100, 100, 200, 200, -1, -1, true);
  place_pen(80, 140);
  run_drawing_commands("M201,143");
  Pixels drawn = lit_pixels();

  auto line = [](int x1, int y1, int x2, int y2) {
    // Clears the pixels directly, since SetUp() would also remove the viewport under test.
    std::memset(video_page0(), 0, kPageSize);
    clipped_line(x1, y1, x2, y2, 15);
    return lit_pixels();
  };
  EXPECT_EQ(drawn, line(201, 143, 80, 140));
  // Confirms that the two directions differ here; otherwise the check above could not tell them
  // apart.
  EXPECT_NE(drawn, line(80, 140, 201, 143));
}

TEST_F(DrawCommands, NumbersAreFormedInSixteenBits) {
  place_pen(100, 300);
  run_drawing_commands("U12345");
  EXPECT_EQ(pen().y, 300 - 12345);
  // The pen goes far above the screen, but the stroke is cut at row 0.
  EXPECT_EQ(lit_pixels(), strokes({{100, 0, 100, 300}}));

  SetUp();
  place_pen(100, 100);
  run_drawing_commands("BD40000");  // 40000 wraps to -25536
  EXPECT_EQ(pen().y, 100 - 25536);
}

TEST_F(DrawCommands, ColourCommandStaysInForceButPlotsUseTheForeground) {
  // A bar of colour 4 makes strokes in colour 0 visible, which would not show on the blank screen.
  fill_box(at(90, 100), at(120, 100), 4);
  place_pen(100, 100);
  run_drawing_commands("c7 r2 c0 r2");
  EXPECT_EQ(pixel(101, 100), 7);
  // The second stroke starts on the last pixel of the first and overwrites it. The pen is then at
  // 104, so 105 keeps the bar's colour until the next string draws there, still in colour 0.
  EXPECT_EQ(pixel(102, 100), 0);
  EXPECT_EQ(pixel(104, 100), 0);
  EXPECT_EQ(pixel(105, 100), 4);
  run_drawing_commands("r1");
  EXPECT_EQ(pixel(105, 100), 0);
  plot_point(at(50, 50));
  EXPECT_EQ(pixel(50, 50), 15);

  run_drawing_commands("C20 R1");  // above 15 counts as 15
  EXPECT_EQ(screen().g.colour, 15);
  run_drawing_commands("C-253");  // low eight bits: 3
  EXPECT_EQ(screen().g.colour, 3);
}

TEST_F(DrawCommands, PrefixesEndWithTheMoveOrTheString) {
  place_pen(100, 100);
  // B survives the colour command and is used up by U1, which moves the pen without drawing.
  run_drawing_commands("B C7 U1");
  EXPECT_TRUE(lit_pixels().empty());
  EXPECT_EQ(pen().y, 99);
  EXPECT_EQ(screen().g.colour, 7);

  // A prefix at the end of its string is dropped; the later R2 therefore draws and moves the pen
  // as usual.
  run_drawing_commands("N");
  run_drawing_commands("B");
  run_drawing_commands("R2");
  EXPECT_EQ(lit_pixels(), strokes({{100, 99, 102, 99}}));
  EXPECT_EQ(pixel(101, 99), 7);
  EXPECT_EQ(pen().x, 102);
}

struct ScaleCase {
  const char* commands;
  std::vector<Stroke> lit;
  int x1, y1;
};

std::ostream& operator<<(std::ostream& os, const ScaleCase& c) { return os << '"' << c.commands << '"'; }

// The distance is multiplied by the scale and divided by 4. S3D-5 gives -15 / 4 = -3; rounding
// down would give -4. S1R3 gives 0, which still sets one pixel.
TEST_F(DrawCommands, ScaleCountsQuartersTruncatedTowardZero) {
  const ScaleCase cases[] = {
      {"S8R5", {{100, 100, 110, 100}}, 110, 100},
      {"S1R5", {{100, 100, 101, 100}}, 101, 100},
      {"S1R3", {{100, 100, 100, 100}}, 100, 100},
      {"S3U5", {{100, 100, 100, 97}}, 100, 97},
      {"S3D-5", {{100, 100, 100, 97}}, 100, 97},
      {"S3BM+5,-5", {}, 103, 97},
      {"S3BM5,5", {}, 5, 5},                  // an absolute M is not scaled
      {"S255BR200", {}, 100 - 3634, 100},     // 51000 wraps to -14536 before the division
  };
  for (const ScaleCase& c : cases) {
    SetUp();
    place_pen(100, 100);
    run_drawing_commands(c.commands);
    EXPECT_EQ(lit_pixels(), strokes(c.lit)) << c;
    EXPECT_EQ(pen().x, c.x1) << c;
    EXPECT_EQ(pen().y, c.y1) << c;
  }
}

TEST_F(DrawCommands, ScaleAndAngleLastUntilAReset) {
  place_pen(100, 100);
  run_drawing_commands("S8");
  run_drawing_commands("TA90");
  run_drawing_commands("BR5");  // 10 pixels turned up: 7.30 rows
  EXPECT_EQ(pen().x, 100);
  EXPECT_EQ(pen().y, 93);
  // Clearing the screen resets scale and angle and puts the pen back at (320, 175), so BR5 counts
  // five plain columns again.
  clear_screen();
  run_drawing_commands("BR5");
  EXPECT_EQ(pen().x, 325);
  EXPECT_EQ(pen().y, 175);
}

struct AngleCase {
  const char* commands;
  int x1, y1;
  int fx, fy;
};

std::ostream& operator<<(std::ostream& os, const AngleCase& c) { return os << '"' << c.commands << '"'; }

// TA90 BR10 rises 10 * 0.73046875 rows, or 1870 in 256ths. From 100 * 256 + 128 = 25728 that
// leaves 23858 = 93 * 256 + 50, hence row 93 and fraction 50. TA45 moves 1810 across and 1322 up
// each time, so four moves end at 128 * 256 + 200 and 79 * 256 + 216.
TEST_F(DrawCommands, TurnedMovesLandOnTheNearestPixelAndKeepFractions) {
  const AngleCase cases[] = {
      {"TA90 BR10", 100, 93, 128, 50},
      {"A1 BR10", 100, 93, 128, 50},
      {"A2 BR10", 90, 100, 128, 128},
      {"A3 BR10", 100, 107, 128, 206},
      {"TA-90 BR10", 100, 107, 128, 206},
      {"TA90 BU10", 86, 100, 207, 128},  // left 10 / 0.73046875 = 13.69 columns
      // The fractions carry: four moves reach row 79, not 4 x 5 rows up.
      {"TA45 BR10 BR10 BR10 BR10", 128, 79, 200, 216},
  };
  for (const AngleCase& c : cases) {
    SetUp();
    place_pen(100, 100);
    run_drawing_commands(c.commands);
    EXPECT_EQ(pen().x, c.x1) << c;
    EXPECT_EQ(pen().y, c.y1) << c;
    EXPECT_EQ(pen().fx, c.fx) << c;
    EXPECT_EQ(pen().fy, c.fy) << c;
  }
}

TEST_F(DrawCommands, TurnedStrokeDrawsBetweenWholePositions) {
  place_pen(100, 100);
  run_drawing_commands("TA90 R10");
  // The fraction left in the pen does not tilt or lengthen the stroke; it runs between whole
  // pixels.
  EXPECT_EQ(lit_pixels(), strokes({{100, 100, 100, 93}}));
}

TEST_F(DrawCommands, AngleZeroMovesExactlyAsWithoutAngle) {
  // S6L3 brings in a truncated distance, 18 / 4 = 4, so the angle commands must leave that
  // rounding alone too.
  const char* figure = "U3E2R7F11G4BH2S6L3M+4,-9";
  place_pen(200, 200);
  run_drawing_commands(figure);
  Pixels plain = lit_pixels();
  // A copy, because the resets below change the live pen.
  Pen plain_pen = pen();

  for (const char* zero : {"TA0", "A0", "TA360"}) {
    SetUp();
    place_pen(200, 200);
    run_drawing_commands(zero);
    run_drawing_commands(figure);
    EXPECT_EQ(lit_pixels(), plain) << zero;
    EXPECT_EQ(pen().x, plain_pen.x) << zero;
    EXPECT_EQ(pen().y, plain_pen.y) << zero;
    EXPECT_EQ(pen().fx, 128) << zero;
    EXPECT_EQ(pen().fy, 128) << zero;
  }
}

TEST_F(DrawCommands, PaintFillsAroundThePen) {
  draw_box(at(50, 50), at(60, 60), 7);
  place_pen(55, 55);
  // A paint colour above 15 counts as 15, as it does for C, and stays in force as the current
  // colour.
  run_drawing_commands("P20,7");
  EXPECT_EQ(pixel(52, 52), 15);
  EXPECT_EQ(pixel(50, 55), 7);
  EXPECT_EQ(pixel(45, 55), 0);
  EXPECT_EQ(screen().g.colour, 15);
  EXPECT_EQ(pen().x, 55);
  EXPECT_EQ(pen().y, 55);
}

TEST_F(DrawCommands, PaintSeedsAtThePenInAnOriginViewport) {
  set_viewport(100, 100, 200, 200, -1, -1, false);  // pen at (150, 150)
  // The pen is already in screen coordinates. Adding the viewport's origin once more would seed at
  // (250, 250), outside it, and paint nothing. With no border in colour 7, the fill runs to the
  // viewport's edges.
  run_drawing_commands("P4,7");
  EXPECT_EQ(pixel(100, 100), 4);
  EXPECT_EQ(pixel(200, 200), 4);
  EXPECT_EQ(pixel(99, 150), 0);
}

TEST_F(DrawCommands, PaintOutsideTheViewportOnlySetsTheColour) {
  set_viewport(100, 100, 200, 200, -1, -1, true);
  place_pen(50, 50);
  run_drawing_commands("P4,7");
  EXPECT_TRUE(lit_pixels().empty());
  EXPECT_EQ(screen().g.colour, 4);
}

TEST_F(DrawCommands, EmptyStringChangesNothing) {
  place_pen(10, 20);
  screen().g.colour = 5;
  for (const char* empty : {"", "  \t "}) {
    run_drawing_commands(empty);
    EXPECT_TRUE(lit_pixels().empty()) << '"' << empty << '"';
    EXPECT_EQ(pen().x, 10);
    EXPECT_EQ(pen().y, 20);
    EXPECT_EQ(screen().g.colour, 5);
  }
}

// Commands run as they are read, so R2 has drawn before the bad tail is met. Five digits are
// accepted at the end of a string, as in "U12345", but anything after them is an error. A sign may
// precede another command, as in "U-R2", but not end the string.
TEST_F(DrawCommands, ErrorsComeAfterEarlierCommandsHaveDrawn) {
  const char* bad[] = {
      "Z",      "X",       "=",       "B;",       ",",       "U;;",     "U,",     "C",
      "CR",     "S",       "S0",      "S256",     "S-1",     "A",       "A4",     "A-1",
      "T",      "T5",      "TB",      "TA361",    "TA-361",  "TA",      "M",      "M10",
      "M10;20", "M10,",    "MR",      "P",        "P4",      "P4;7",    "U-",     "U+ ",
      "U12345R1", "U12345;", "U123456", "U00001 2", "U\x80",
  };
  for (const char* tail : bad) {
    SetUp();
    place_pen(100, 100);
    std::string commands = std::string("R2 ") + tail;
    EXPECT_THROW(
        {
          try {
            run_drawing_commands(commands);
          } catch (const RuntimeError& e) {
            EXPECT_STREQ(e.what(), "Illegal function call") << commands;
            // Rethrown so that EXPECT_THROW sees the exception after its message has been checked.
            throw;
          }
        },
        RuntimeError)
        << commands;
    // Only R2 has left pixels: the failing command neither draws nor moves the pen.
    EXPECT_EQ(lit_pixels(), strokes({{100, 100, 102, 100}})) << commands;
    EXPECT_EQ(pen().x, 102) << commands;
  }
}

TEST_F(DrawCommands, TextModeIsAnError) {
  set_screen_mode(0);
  EXPECT_THROW(run_drawing_commands("R1"), RuntimeError);
}

}  // namespace
