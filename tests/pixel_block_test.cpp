/*
 * Checks copying a rectangle of pixels off the screen and combining it back at another place under
 * five bitwise rules. Each test paints known pixels, captures them into a block, puts the block
 * elsewhere and reads back either single pixels or the whole page. All of them share the one
 * global screen, so the fixture sets its mode and text grid before each test.
 */
#include "workspace/pixel_block.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <ostream>
#include <vector>

#include "services/errors.h"
#include "services/screen.h"
#include "services/text.h"

namespace {

class PixelBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    set_screen_mode(9);
    set_text_grid(80, 43);
  }
  static std::vector<uint8_t> page() { return {video_page0(), video_page0() + kPageSize}; }
};

const char* rule_name(PutRule r) {
  switch (r) {
    case PutRule::Replace: return "replace";
    case PutRule::InvertedReplace: return "inverted replace";
    case PutRule::And: return "and";
    case PutRule::Or: return "or";
    case PutRule::Xor: return "exclusive or";
  }
  return "?";
}

TEST_F(PixelBlocks, CaptureTakesTheInclusiveRectangleWithCornersInEitherOrder) {
  plot_point(at(100, 50), 3);
  plot_point(at(102, 50), 4);
  plot_point(at(100, 53), 5);
  plot_point(at(102, 53), 6);
  // Three different diagonals of one rectangle, which must all give the same block. Both corners
  // are included: columns 100 to 102 make a width of 3, rows 50 to 53 a height of 4.
  for (auto [x1, y1, x2, y2] : {std::array{100, 50, 102, 53}, std::array{102, 53, 100, 50},
                                 std::array{102, 50, 100, 53}}) {
    PixelBlock b = capture_block(x1, y1, x2, y2);
    ASSERT_EQ(b.width, 3);
    ASSERT_EQ(b.height, 4);
    EXPECT_EQ(b.at(0, 0), 3);
    EXPECT_EQ(b.at(2, 0), 4);
    EXPECT_EQ(b.at(0, 3), 5);
    EXPECT_EQ(b.at(2, 3), 6);
    EXPECT_EQ(b.at(1, 1), 0);
  }
}

// Colours combine as 4-bit numbers. With screen 12 (1100) and block 10 (1010), And gives 8 (1000),
// Or 14 (1110) and Xor 6 (0110); InvertedReplace ignores the screen and gives 15 - 10 = 5.
TEST_F(PixelBlocks, PutCombinesEachPixelByItsRule) {
  struct Case {
    PutRule rule;
    uint8_t screen, block, expected;
  } cases[] = {
      {PutRule::Replace, 12, 10, 10},        {PutRule::Replace, 12, 0, 0},
      {PutRule::InvertedReplace, 12, 10, 5}, {PutRule::InvertedReplace, 3, 0, 15},
      {PutRule::And, 12, 10, 8},             {PutRule::And, 7, 0, 0},
      {PutRule::Or, 12, 10, 14},             {PutRule::Or, 0, 9, 9},
      {PutRule::Xor, 12, 10, 6},             {PutRule::Xor, 9, 9, 0},
  };
  for (const Case& c : cases) {
    // The fixture runs this once per test, not per case, so the loop calls it again itself.
    SetUp();
    plot_point(at(0, 0), c.block);
    PixelBlock b = capture_block(0, 0, 0, 0);
    // A 3 by 3 field with the target pixel in its middle, so that a put spilling to any side would
    // change a neighbour.
    fill_box(at(300, 100), at(302, 102), c.screen);
    put_block(301, 101, b, c.rule);
    std::ostringstream what;
    what << rule_name(c.rule) << " screen " << int(c.screen) << " block " << int(c.block);
    EXPECT_EQ(pixel(301, 101), c.expected) << what.str();
    // Only the block's own pixel changes.
    EXPECT_EQ(pixel(300, 101), c.screen) << what.str();
    EXPECT_EQ(pixel(302, 101), c.screen) << what.str();
    EXPECT_EQ(pixel(301, 100), c.screen) << what.str();
    EXPECT_EQ(pixel(301, 102), c.screen) << what.str();
  }
}

TEST_F(PixelBlocks, BlockLandsWithItsTopLeftPixelAtThePoint) {
  fill_box(at(10, 20), at(14, 22), 11);
  plot_point(at(10, 20), 2);
  PixelBlock b = capture_block(10, 20, 14, 22);
  put_block(600, 300, b, PutRule::Replace);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pixel(600 + i, 300 + j), pixel(10 + i, 20 + j)) << i << "," << j;
  EXPECT_EQ(pixel(600, 300), 2);
  // The block is 5 wide and 3 high, so column 605 and row 303 are the first ones beyond it and
  // must stay black.
  EXPECT_EQ(pixel(605, 300), 0);
  EXPECT_EQ(pixel(600, 303), 0);
}

// Xor with the same value twice cancels out: 13 ^ 6 is 11, and 11 ^ 6 is 13 again. The put
// overlaps the captured area, so this also needs the block to keep its own pixels when the screen
// under it changes.
TEST_F(PixelBlocks, ExclusiveOrTwiceRestoresTheScreen) {
  fill_box(at(40, 40), at(60, 50), 13);
  draw_line(at(0, 45), at(200, 45), 6);
  PixelBlock b = capture_block(40, 40, 60, 50);
  std::vector<uint8_t> before = page();
  put_block(50, 43, b, PutRule::Xor);
  // Without this check, a put that did nothing would pass the test as well.
  EXPECT_NE(page(), before);
  put_block(50, 43, b, PutRule::Xor);
  EXPECT_EQ(page(), before);
}

TEST_F(PixelBlocks, ReachingOffTheScreenIsIllegalAndChangesNothing) {
  PixelBlock b = capture_block(0, 0, 9, 4);  // 10 x 5
  // The last position that fits: 630 + 9 = 639 and 345 + 4 = 349, the final column and row.
  EXPECT_NO_THROW(put_block(630, 345, b, PutRule::Or));
  EXPECT_NO_THROW(capture_block(0, 0, 639, 349));

  // The first two are one pixel too far, 631 + 9 = 640 and 346 + 4 = 350; the rest start off the
  // screen.
  struct Put {
    int x, y;
  } puts[] = {{631, 0}, {0, 346}, {-1, 0}, {0, -1}, {30000, 30000}};
  // Filled after the capture, so the block does not hold this colour and even a partly done put
  // would show in the page comparison.
  fill_box(at(0, 0), at(639, 349), 5);
  std::vector<uint8_t> before = page();
  for (const Put& p : puts) {
    try {
      put_block(p.x, p.y, b, PutRule::Replace);
      ADD_FAILURE() << "put at " << p.x << "," << p.y << " did not fail";
    } catch (const RuntimeError& e) {
      EXPECT_STREQ(e.what(), "Illegal function call") << p.x << "," << p.y;
    }
  }
  EXPECT_EQ(page(), before);

  struct Rect {
    int x1, y1, x2, y2;
  } rects[] = {{0, 0, 640, 10}, {0, 0, 10, 350}, {-1, 0, 10, 10}, {5, -3, 10, 10}};
  for (const Rect& r : rects) {
    try {
      capture_block(r.x1, r.y1, r.x2, r.y2);
      ADD_FAILURE() << "capture " << r.x1 << "," << r.y1 << "-" << r.x2 << "," << r.y2 << " did not fail";
    } catch (const RuntimeError& e) {
      EXPECT_STREQ(e.what(), "Illegal function call");
    }
  }
  // A block that was never captured into is refused even at a valid position.
  EXPECT_THROW(put_block(0, 0, PixelBlock{}, PutRule::Replace), RuntimeError);
}

}  // namespace
