// The two picture routines: each number of its page draws its picture, any other nothing.
#include "pictures/pictures.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/screen.h"
#include "services/text.h"

namespace {

// Copies the whole page, so the snapshot taken before a call stays as it was while the routine
// draws.
std::vector<uint8_t> page0() { return {video_page0(), video_page0() + kPageSize}; }

// The cases lie just outside each routine's range: page 1 ends at 14, so 15 is its first number
// past the end, while page 2 ends at 15, so there it is 16. Zero, negative numbers and the 16-bit
// extremes must draw nothing too.
TEST(PictureRoutines, NumbersWithoutAPictureDrawNothing) {
  struct Case {
    int page, number;
  } cases[] = {{1, 0}, {1, 15}, {1, -1}, {1, 32767}, {2, 0}, {2, 16}, {2, -1}, {2, -32768}};
  for (const Case& c : cases) {
    set_screen_mode(9);
    set_text_grid(80, 43);
    const std::vector<uint8_t> before = page0();
    c.page == 1 ? draw_page1_picture(c.number) : draw_page2_picture(c.number);
    EXPECT_TRUE(page0() == before) << "page " << c.page << " picture " << c.number;
  }
}

TEST(PictureRoutines, EveryPictureDrawsAndLeavesNoClipBehind) {
  for (int page = 1; page <= 2; ++page)
    for (int n = 1; n <= (page == 1 ? 14 : 15); ++n) {
      set_screen_mode(9);
      set_text_grid(80, 43);
      page == 1 ? draw_page1_picture(n) : draw_page2_picture(n);
      int outline = 0;
      for (int i = 0; i < kPageSize; ++i) outline += video_page0()[i] == 7;
      EXPECT_GT(outline, 1000) << "page " << page << " picture " << n;
      // A clip left active would still apply to whatever is drawn next.
      EXPECT_FALSE(screen().g.viewport.active) << "page " << page << " picture " << n;
    }
}

}  // namespace
