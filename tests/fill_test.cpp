#include "services/fill.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "services/errors.h"
#include "services/text.h"

namespace {

using Page = std::vector<uint8_t>;

Page snapshot() { return Page(screen().pages[0], screen().pages[0] + kPageSize); }
uint8_t& px(Page& p, int x, int y) { return p[y * kScreenWidth + x]; }

// The first pixel where two pages differ, for failure messages.
std::string first_difference(const Page& got, const Page& want) {
  for (int i = 0; i < kPageSize; ++i)
    if (got[i] != want[i])
      return "(" + std::to_string(i % kScreenWidth) + ", " + std::to_string(i / kScreenWidth) +
             ") is " + std::to_string(got[i]) + ", want " + std::to_string(want[i]);
  return "none";
}

// Every pixel reachable from the seed by horizontal and vertical steps inside the viewport
// without touching the border colour.
std::vector<bool> reachable(int sx, int sy, uint8_t border) {
  const Viewport& v = screen().g.viewport;
  std::vector<bool> in(kPageSize);
  if (pixel(sx, sy) == border) return in;
  std::vector<std::pair<int, int>> todo{{sx, sy}};
  in[sy * kScreenWidth + sx] = true;
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : steps) {
      int nx = x + d[0], ny = y + d[1];
      if (nx < v.xmin || nx > v.xmax || ny < v.ymin || ny > v.ymax) continue;
      int i = ny * kScreenWidth + nx;
      if (in[i] || pixel(nx, ny) == border) continue;
      in[i] = true;
      todo.push_back({nx, ny});
    }
  }
  return in;
}

const std::string kSolid1("\xFF\x00\x00\x00\xFF\x00\x00\x00", 8);
const std::string kChecker("\x55\xFF\xFF\xFF\xAA\xFF\xFF\xFF", 8);  // 14/15 checkerboard
const std::string kWhiteRows("\xAA\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);  // 15/14, then solid 15

// A colour-7 rectangle outline x 100..300, y 100..200 on colour 0.
constexpr int kL = 100, kT = 100, kR = 300, kB = 200;

struct FillScreen : ::testing::Test {
  void SetUp() override {
    set_screen_mode(9);
    set_text_grid(80, 43);
  }
  static void draw_area(int inside_colour) {
    draw_box(at(kL, kT), at(kR, kB), 7);
    if (inside_colour != 0) fill_box(at(kL + 1, kT + 1), at(kR - 1, kB - 1), inside_colour);
  }
};

struct FillSolid : FillScreen {};
struct FillTile : FillScreen {};
struct FillOrder : FillScreen {};
struct FillConnect : FillScreen {};
struct FillViewport : FillScreen {};
struct FillErrors : FillScreen {};

TEST_F(FillSolid, SeedOnBorderPixelFillsNothing) {
  draw_area(0);
  Page before = snapshot();
  fill_area(at(kL, 150), 1, 7);
  fill_area_with_tile(at(kR, 150), kSolid1, 7);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(screen().g.pen.x, kR);
  EXPECT_EQ(screen().g.pen.y, 150);
}

TEST_F(FillSolid, PaintsInsideOutlineWithTheResolvedColours) {
  struct Case {
    int paint, border, outline, foreground, painted;
  };
  const Case cases[] = {
      {1, 7, 7, 15, 1},
      {20, 7, 7, 15, 15},  // above 15 paints 15
      {2, 23, 15, 15, 2},  // and stops at 15
      {-1, 7, 7, 4, 4},    // the foreground colour
      {3, -1, 3, 15, 3},   // border -1 is the paint colour
  };
  for (const Case& c : cases) {
    set_screen_mode(9);
    set_text_colour(c.foreground);
    draw_box(at(kL, kT), at(kR, kB), c.outline);
    Page want = snapshot();
    for (int y = kT + 1; y < kB; ++y)
      for (int x = kL + 1; x < kR; ++x) px(want, x, y) = static_cast<uint8_t>(c.painted);
    fill_area(at(150, 150), c.paint, c.border);
    Page got = snapshot();
    EXPECT_EQ(got, want) << "paint " << c.paint << " border " << c.border << ": "
                         << first_difference(got, want);
    EXPECT_EQ(screen().g.colour, c.painted) << "paint " << c.paint;
    EXPECT_EQ(screen().g.pen.x, 150);
    EXPECT_EQ(screen().g.pen.y, 150);
  }
}

TEST_F(FillSolid, BorderMinusOnePaintsOverEveryOtherColour) {
  // A closed colour-1 box holding an outline, strokes and dots of other colours.
  draw_box(at(0, 0), at(30, 30), 1);
  draw_box(at(2, 2), at(20, 20), 7);
  draw_line(at(8, 8), at(15, 15), 3);
  draw_line(at(3, 25), at(28, 25), 15);
  plot_point(at(25, 5), 9);
  draw_box(at(40, 40), at(60, 60), 5);  // outside: stays
  Page want = snapshot();
  for (int y = 1; y < 30; ++y)
    for (int x = 1; x < 30; ++x) px(want, x, y) = 1;
  fill_area(at(2, 2), 1, -1);
  Page got = snapshot();
  EXPECT_EQ(got, want) << first_difference(got, want);
}

TEST_F(FillTile, TilesAreLaidOnTheScreenByRowAndByteColumn) {
  struct Case {
    const char* name;
    std::string tile;
    std::vector<std::vector<int>> rows;  // colour of x mod 8 for each y mod R
  };
  const Case cases[] = {
      {"solid 1", kSolid1, {{1, 1, 1, 1, 1, 1, 1, 1}}},
      {"checkerboard", kChecker, {{14, 15, 14, 15, 14, 15, 14, 15}, {15, 14, 15, 14, 15, 14, 15, 14}}},
      {"one byte 99", "\x99", {{1, 0, 0, 1, 1, 0, 0, 1}}},
      {"two bytes FF 9B", "\xFF\x9B", {{3, 1, 1, 3, 3, 1, 3, 3}}},
      {"five bytes", "0101B", {{0, 0, 15, 15, 0, 0, 0, 10}, {0, 1, 0, 0, 0, 0, 1, 0}}},
      {"sixteen bytes",
       "\x99(C-A)(E-B)(E-B)",
       {{1, 4, 10, 1, 11, 8, 4, 13},
        {0, 9, 6, 0, 6, 8, 0, 11},
        {0, 2, 13, 0, 13, 1, 2, 5},
        {0, 5, 10, 0, 10, 3, 4, 11}}},
  };
  for (const Case& c : cases) {
    set_screen_mode(9);
    draw_area(0);
    Page want = snapshot();
    const int r = static_cast<int>(c.rows.size());
    for (int y = kT + 1; y < kB; ++y)
      for (int x = kL + 1; x < kR; ++x) px(want, x, y) = static_cast<uint8_t>(c.rows[y % r][x % 8]);
    fill_area_with_tile(at(150, 151), c.tile, 7);
    Page got = snapshot();
    EXPECT_EQ(got, want) << c.name << ": " << first_difference(got, want);
  }
}

TEST_F(FillTile, BorderMinusOneIsTheForegroundColour) {
  set_text_colour(12);
  draw_box(at(kL, kT), at(kR, kB), 12);
  Page want = snapshot();
  for (int y = kT + 1; y < kB; ++y)
    for (int x = kL + 1; x < kR; ++x) px(want, x, y) = 1;
  fill_area_with_tile(at(150, 150), kSolid1, -1);
  EXPECT_EQ(snapshot(), want);
}

// A fill carries a span on only where painting it changed a pixel, so over an area that
// already shows target colours it stops where a plain flood would go on.
TEST_F(FillOrder, PatternOverAreaShowingOneTileRowChangesOnlyRowsThatDiffer) {
  struct Case {
    int inside, seed_y;
    std::vector<int> changed_rows;  // empty: the whole area
  };
  const Case cases[] = {
      {15, 150, {150}},       // even row: only the seed's run
      {15, 151, {150, 152}},  // odd row: only the two rows beside it
      {0, 150, {}},
      {0, 151, {}},
  };
  for (const Case& c : cases) {
    set_screen_mode(9);
    draw_area(c.inside);
    Page want = snapshot();
    for (int y = kT + 1; y < kB; ++y) {
      bool changes = c.changed_rows.empty();
      for (int r : c.changed_rows) changes = changes || r == y;
      if (!changes) continue;
      for (int x = kL + 1; x < kR; ++x) px(want, x, y) = (y % 2 == 0 && x % 2 == 1) ? 14 : 15;
    }
    fill_area_with_tile(at(200, c.seed_y), kWhiteRows, 7);
    Page got = snapshot();
    EXPECT_EQ(got, want) << "inside " << c.inside << " seed row " << c.seed_y << ": "
                         << first_difference(got, want);
  }
}

TEST_F(FillOrder, RefillWithSameTileChangesNothingAndStopsBesideTheSeed) {
  for (const std::string& tile : {kSolid1, kChecker}) {
    set_screen_mode(9);
    draw_area(0);
    fill_area_with_tile(at(200, 150), tile, 7);
    // A pocket of colour 0 far from the seed: a plain flood would paint it.
    fill_box(at(110, 190), at(120, 198), 0);
    Page before = snapshot();
    fill_area_with_tile(at(200, 110), tile, 7);
    Page got = snapshot();
    EXPECT_EQ(got, before) << first_difference(got, before);
  }
}

TEST_F(FillOrder, SolidFillStopsAtRowsAlreadyInThePaintColour) {
  draw_area(0);
  draw_line(at(kL + 1, 130), at(kR - 1, 130), 1);
  Page want = snapshot();
  for (int y = 131; y < kB; ++y)
    for (int x = kL + 1; x < kR; ++x) px(want, x, y) = 1;
  fill_area(at(200, 170), 1, 7);
  Page got = snapshot();
  EXPECT_EQ(got, want) << first_difference(got, want);
}

TEST_F(FillOrder, PocketOpeningOntoPaintColourIsEnteredOnlyIfReachedHeadingIntoIt) {
  // Inside a colour-7 box, a pocket of colour 0 whose openings are stretches of colour 1,
  // the paint colour. The fill goes in only where it first meets such a stretch heading into
  // the pocket: the queue's order and the seed's upward row coming first decide which.
  struct Case {
    const char* name;
    void (*draw)();
    Point seed;
    int x1, y1, x2, y2;  // the pocket
    bool entered;
  };
  const Case cases[] = {
      {"opening below, met from above first",
       [] {
         draw_box(at(125, 113), at(130, 120), 7);
         draw_line(at(126, 120), at(132, 120), 1);
       },
       at(112, 113), 126, 114, 129, 119, false},
      {"openings above and below, met from below first",
       [] {
         draw_box(at(131, 112), at(121, 125), 7);
         draw_box(at(128, 108), at(136, 125), 1);
       },
       at(105, 115), 122, 113, 130, 124, true},
  };
  for (const Case& c : cases) {
    set_screen_mode(9);
    draw_box(at(100, 100), at(140, 130), 7);
    c.draw();
    Page want = snapshot();
    for (int y = 101; y < 130; ++y)
      for (int x = 101; x < 140; ++x) {
        bool pocket = x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
        if (px(want, x, y) == 0 && (c.entered || !pocket)) px(want, x, y) = 1;
      }
    fill_area(c.seed, 1, 7);
    Page got = snapshot();
    EXPECT_EQ(got, want) << c.name << ": " << first_difference(got, want);
  }
}

TEST_F(FillOrder, RowsEqualToTheBackgroundCarryTheFillAcrossWhatTheyLeaveUnchanged) {
  // Row 0 paints 1, row 1 paints 0 over an area of 0.
  const std::string tile("\xFF\x00\x00\x00\x00\x00\x00\x00", 8);
  struct Case {
    std::optional<std::string> background;
    bool whole_area;
  };
  const Case cases[] = {
      {std::nullopt, true},       // row 1 is the background row
      {std::string("\xFF"), false},  // row 0 is, and row 1 stops the fill
  };
  for (const Case& c : cases) {
    set_screen_mode(9);
    draw_area(0);
    // The lower right part is reached only through the second run of row 151, which the
    // fill leaves unchanged.
    plot_point(at(200, 151), 7);
    draw_line(at(200, 152), at(200, kB), 7);
    Page want = snapshot();
    for (int y = kT + 1; y < kB; ++y)
      for (int x = kL + 1; x < kR; ++x)
        if (px(want, x, y) == 0 && y % 2 == 0 && (c.whole_area || y == 150)) px(want, x, y) = 1;
    if (c.background)
      fill_area_with_tile(at(150, 150), tile, 7, std::string_view(*c.background));
    else
      fill_area_with_tile(at(150, 150), tile, 7);
    Page got = snapshot();
    EXPECT_EQ(got, want) << "background " << (c.background ? "FF" : "none") << ": "
                         << first_difference(got, want);
  }
}

TEST_F(FillConnect, DiagonalStrokesCloseAnAreaAndCornersDoNotConnect) {
  // A diamond of 45-degree strokes: inside and outside touch only at corners.
  draw_line(at(80, 100), at(100, 80), 7);
  draw_line(at(100, 80), at(120, 100), 7);
  draw_line(at(120, 100), at(100, 120), 7);
  draw_line(at(100, 120), at(80, 100), 7);
  Page want = snapshot();
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (std::abs(x - 100) + std::abs(y - 100) < 20) px(want, x, y) = 1;
  fill_area(at(100, 100), 1, 7);
  Page got = snapshot();
  EXPECT_EQ(got, want) << "inside: " << first_difference(got, want);

  for (int i = 0; i < kPageSize; ++i)
    if (want[i] == 0) want[i] = 2;
  fill_area(at(0, 0), 2, 7);
  got = snapshot();
  EXPECT_EQ(got, want) << "outside: " << first_difference(got, want);
}

TEST_F(FillConnect, AreaThatDiffersEverywhereFromItsTargetIsFilledCompletely) {
  // Random outlines, dots and viewports: the fill must reach exactly the pixels connected
  // to the seed by horizontal and vertical steps.
  std::mt19937 rng(20240611);
  for (int trial = 0; trial < 60; ++trial) {
    set_screen_mode(9);
    int lines = 1 + static_cast<int>(rng() % 40);
    for (int i = 0; i < lines; ++i) {
      int x1 = rng() % 640, y1 = rng() % 350, x2 = rng() % 640, y2 = rng() % 350;
      if (rng() % 3 == 0)
        draw_box(at(x1, y1), at(x2, y2), 7);
      else
        draw_line(at(x1, y1), at(x2, y2), 7);
    }
    int dots = static_cast<int>(rng() % 1500);
    for (int i = 0; i < dots; ++i) plot_point(at(rng() % 640, rng() % 350), 7);
    if (trial % 2) {
      int x = 1 + rng() % 500, y = 1 + rng() % 250;
      set_viewport(x, y, x + 1 + rng() % (638 - x), y + 1 + rng() % (348 - y), -1, -1, true);
    }
    const Viewport& v = screen().g.viewport;
    int sx = v.xmin + static_cast<int>(rng() % (v.xmax - v.xmin + 1));
    int sy = v.ymin + static_cast<int>(rng() % (v.ymax - v.ymin + 1));
    std::vector<bool> in = reachable(sx, sy, 7);
    Page want = snapshot();
    bool tile = trial % 3 == 0;  // the checkerboard has no colour 0
    for (int i = 0; i < kPageSize; ++i)
      if (in[i]) want[i] = tile ? (((i % kScreenWidth) + i / kScreenWidth) % 2 ? 15 : 14) : 1;
    if (tile)
      fill_area_with_tile(at(sx, sy), kChecker, 7);
    else
      fill_area(at(sx, sy), 1, 7);
    Page got = snapshot();
    ASSERT_EQ(got, want) << "trial " << trial << " seed (" << sx << ", " << sy
                         << "): " << first_difference(got, want);
  }
}

TEST_F(FillViewport, FillReachesTheViewportEdgesAndNothingOutside) {
  for (bool tile : {false, true}) {
    set_screen_mode(9);
    set_viewport(13, 28, 499, 298, -1, -1, true);
    Page want = snapshot();
    for (int y = 28; y <= 298; ++y)
      for (int x = 13; x <= 499; ++x) px(want, x, y) = tile ? ((x + y) % 2 ? 15 : 14) : 1;
    if (tile)
      fill_area_with_tile(at(200, 150), kChecker, 7);
    else
      fill_area(at(200, 150), 1, 7);
    Page got = snapshot();
    EXPECT_EQ(got, want) << (tile ? "tile: " : "solid: ") << first_difference(got, want);
  }
}

TEST_F(FillViewport, AreaTouchingTheRightEdgeColumnFillsThatColumn) {
  // Right of a wall with a gap at the bottom, the area reaches column 499 of the viewport,
  // where some rows end on a border pixel in that very column.
  draw_box(at(400, 100), at(520, 200), 7);
  draw_line(at(470, 100), at(470, 185), 7);
  draw_line(at(480, 150), at(520, 150), 7);
  draw_line(at(480, 150), at(480, 120), 7);
  plot_point(at(499, 170), 7);
  plot_point(at(499, 110), 7);
  plot_point(at(498, 111), 7);
  set_viewport(13, 28, 499, 298, -1, -1, true);
  std::vector<bool> in = reachable(420, 130, 7);
  Page want = snapshot();
  int edge = 0;
  for (int i = 0; i < kPageSize; ++i)
    if (in[i]) {
      want[i] = 1;
      edge += i % kScreenWidth == 499;
    }
  ASSERT_GT(edge, 60);
  fill_area(at(420, 130), 1, 7);
  Page got = snapshot();
  EXPECT_EQ(got, want) << first_difference(got, want);
}

TEST_F(FillViewport, SeedOutsideTheViewportDoesNothingButMovesThePen) {
  set_viewport(13, 28, 499, 298, -1, -1, true);
  Page before = snapshot();
  fill_area(at(5, 5), 1, 7);
  EXPECT_EQ(screen().g.colour, 15);
  fill_area_with_tile(at(600, 300), kSolid1, 7);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(screen().g.pen.x, 600);
  EXPECT_EQ(screen().g.pen.y, 300);
}

TEST_F(FillErrors, BadTilesAndTextModeAreIllegalFunctionCalls) {
  const std::string background_row("\x55", 1);
  struct Case {
    const char* name;
    std::string tile;
    std::optional<std::string> background;
  };
  const Case cases[] = {
      {"empty tile", "", std::nullopt},
      {"256-byte tile", std::string(256, '\xFF'), std::nullopt},
      {"empty background", kSolid1, std::string()},
      {"256-byte background", kSolid1, std::string(256, '\x55')},
      {"three rows equal to the background", std::string("\x55\0\0\0\x55\0\0\0\x55\0\0\0", 12),
       background_row},
      {"three rows counted round the end",
       std::string("\x55\0\0\0\xFF\0\0\0\x55\0\0\0\x55\0\0\0", 16), background_row},
      {"every row zero without a background", std::string("\0\0\0\0\0", 5), std::nullopt},
      {"one zero byte", std::string(1, '\0'), std::nullopt},
  };
  draw_area(0);
  Page before = snapshot();
  for (const Case& c : cases) {
    try {
      if (c.background)
        fill_area_with_tile(at(150, 150), c.tile, 7, std::string_view(*c.background));
      else
        fill_area_with_tile(at(150, 150), c.tile, 7);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_STREQ(e.what(), "Illegal function call") << c.name;
    }
  }
  EXPECT_EQ(snapshot(), before);

  set_screen_mode(0);
  EXPECT_THROW(fill_area(at(150, 150), 1, 7), RuntimeError);
  EXPECT_THROW(fill_area_with_tile(at(150, 150), kSolid1, 7), RuntimeError);
}

TEST_F(FillErrors, LongestTileIsAcceptedAndItsShortLastRowEndsInZeros) {
  draw_area(0);
  fill_area_with_tile(at(150, 150), std::string(255, '\xFF'), 4);
  // 64 rows: 63 of solid 15, then FF FF FF 00, colour 7.
  for (int y = kT + 1; y < kB; ++y)
    EXPECT_EQ(pixel(200, y), y % 64 == 63 ? 7 : 15) << "row " << y;
}

TEST_F(FillErrors, TwoBackgroundRowsInARowFillAnOpenAreaButEndARunawayWithOutOfMemory) {
  // Rows 0 and 1 equal the background row and paint colour 1 on odd x; row 2 paints solid 1.
  const std::string tile("\x55\0\0\0\x55\0\0\0\xFF\0\0\0", 12);
  const std::string_view background("\x55", 1);
  draw_area(0);
  Page want = snapshot();
  for (int y = kT + 1; y < kB; ++y)
    for (int x = kL + 1; x < kR; ++x) px(want, x, y) = (y % 3 == 2 || x % 2 == 1) ? 1 : 0;
  fill_area_with_tile(at(200, 150), tile, 7, background);
  Page got = snapshot();
  EXPECT_EQ(got, want) << first_difference(got, want);

  // Two border dots send such a fill round the same spans for ever; it ends with what it
  // painted so far.
  const std::string zero_rows("\0\0\0\0\0\0\0\0\xFF\0\0\0", 12);
  struct Case {
    std::string tile;
    std::optional<std::string_view> background;
  };
  const Case cases[] = {{tile, background}, {zero_rows, std::nullopt}};
  for (const Case& c : cases) {
    set_screen_mode(9);
    draw_area(0);
    plot_point(at(150, 140), 7);
    plot_point(at(167, 147), 7);
    try {
      fill_area_with_tile(at(200, 150), c.tile, 7, c.background);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_STREQ(e.what(), "Out of memory");
    }
    EXPECT_EQ(pixel(200, 149), 1);
  }
}

}  // namespace
