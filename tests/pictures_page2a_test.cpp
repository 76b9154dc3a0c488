// The animal on a rock and the rabbit in the leaves: outline colour only, inside the canvas,
// the same pixels on every drawing, and every main area closed so one click fills it alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "pictures/picture_list.h"
#include "services/fill.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/canvas.h"

namespace {

// Draws two pictures and reads the pixels back: two tests loop over the pictures, and two hand a
// table of areas to a shared helper. The fixture sets the screen mode and text grid before each
// test. The helper draws once, keeps a copy of the page and puts it back before each fill, so one
// area's fill can't affect the next. Colours carry the meaning: 0 is untouched background, 7 a
// stroke and 15 a fill.
struct Picture {
  const char* name;
  void (*draw)();
};

const Picture kPictures[] = {
    {"animal on a rock", page2_picture1},
    {"rabbit in the leaves", page2_picture3},
};

// A seed inside one element and the box its fill must stay in.
struct Area {
  const char* name;
  int x, y;
  // Both corners are inclusive. The box is only a limit, so a fill may be smaller than it.
  int x0, y0, x1, y1;
};

// Neighbouring boxes pin the line between them: the sky may fill down to row 279 and the ground
// only from row 281, so a gap in the line at row 280 takes either fill out of its box.
const Area kAnimalAreas[] = {
    {"sun", 442, 78, 398, 45, 486, 111},
    {"left ray", 380, 78, 364, 70, 402, 86},
    {"lowest ray", 440, 120, 430, 106, 454, 135},
    {"sky down to the ground", 250, 60, 14, 29, 499, 279},
    {"ground below the line", 250, 290, 14, 281, 499, 298},
    {"face", 177, 100, 122, 82, 232, 158},
    {"inside of the left ear", 148, 80, 140, 68, 162, 93},
    {"rim of the left ear", 142, 84, 134, 54, 167, 97},
    {"white of the left eye", 156, 112, 150, 105, 172, 119},
    {"body", 280, 180, 120, 115, 386, 216},
    {"foreleg", 128, 205, 114, 183, 156, 216},
    {"front paw", 105, 205, 92, 191, 118, 216},
    {"hind paw", 300, 208, 286, 196, 325, 216},
    {"tail", 415, 190, 372, 146, 441, 252},
    {"tip of the tail", 418, 262, 398, 242, 432, 276},
    {"left face of the rock", 150, 240, 56, 214, 214, 280},
    {"right face of the rock", 300, 230, 205, 214, 410, 280},
    {"lower left facet", 80, 256, 56, 236, 98, 280},
    {"lower middle facet", 230, 258, 194, 234, 300, 280},
    {"centre of a flower", 48, 184, 40, 178, 56, 190},
    {"petal of a flower", 48, 175, 39, 171, 57, 181},
    {"grass tuft", 102, 272, 92, 258, 124, 280},
    {"pebble", 138, 277, 124, 272, 152, 280},
};

const Area kRabbitAreas[] = {
    {"head", 256, 128, 208, 115, 304, 181},
    {"left eye", 240, 146, 232, 133, 246, 151},
    {"inside of the left ear", 236, 90, 226, 58, 246, 122},
    {"rim of the left ear", 224, 95, 220, 45, 252, 125},
    {"body", 256, 195, 200, 170, 312, 272},
    {"left paw", 236, 216, 222, 211, 250, 229},
    {"middle front leaf", 252, 290, 243, 248, 271, 298},
    {"leftmost front leaf", 30, 280, 14, 248, 44, 298},
    {"front leaf on the right", 470, 280, 424, 234, 476, 298},
    {"berry", 405, 246, 395, 238, 415, 254},
    {"centre of a flower", 64, 100, 55, 93, 73, 107},
    {"petal of a flower", 64, 86, 52, 79, 76, 96},
    {"petal of the middle flower", 124, 130, 112, 123, 136, 140},
    {"leaf on a stem", 76, 155, 64, 146, 88, 162},
    {"leaf of the berry twig", 426, 204, 417, 198, 437, 210},
};

class PicturesPage2A : public ::testing::Test {
 protected:
  void SetUp() override {
    set_screen_mode(9);
    set_text_grid(80, 43);
  }

  // The braces hold two pointers, which can't become bytes, so the vector's range constructor
  // copies kPageSize bytes. The result is a copy that later drawing leaves alone.
  static std::vector<uint8_t> screen_pixels() { return {video_page0(), video_page0() + kPageSize}; }

  // Fills each area over the picture drawn in the framed canvas, as a press would.
  static void expect_areas_closed(void (*draw)(), const Area* areas, int count) {
    clear_canvas();
    draw();
    const std::vector<uint8_t> picture = screen_pixels();
    for (int i = 0; i < count; ++i) {
      const Area& a = areas[i];
      SCOPED_TRACE(a.name);
      // Without this restore, the fill of the previous area would still be on the page and be
      // measured as part of this one.
      std::copy(picture.begin(), picture.end(), video_page0());
      // This must come before the fill, which turns the seed from 0 to 15. A failure returns from
      // the helper, so the remaining areas are not tried.
      ASSERT_EQ(pixel(a.x, a.y), 0) << "the seed lies on a stroke";
      fill_area(at(a.x, a.y), 15, 7);
      // The extremes start inside out, so the first filled pixel replaces all four.
      int filled = 0, x0 = 639, y0 = 349, x1 = 0, y1 = 0;
      for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
          if (pixel(x, y) == 15) {
            ++filled;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
          }
      // Needed beside the box check: with nothing filled the extremes stay at 639, 349, 0 and 0,
      // which satisfy all four comparisons below.
      EXPECT_GT(filled, 0);
      EXPECT_TRUE(x0 >= a.x0 && y0 >= a.y0 && x1 <= a.x1 && y1 <= a.y1)
          << "the fill reached (" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1 << ")";
    }
  }
};

TEST_F(PicturesPage2A, StrokesAreOutlineColourInsideTheCanvas) {
  for (const Picture& p : kPictures) {
    SCOPED_TRACE(p.name);
    // No frame is drawn here, so any pixel that isn't 0 belongs to the picture.
    clear_screen();
    p.draw();
    int strokes = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        const uint8_t c = pixel(x, y);
        if (c == 0) continue;
        ++strokes;
        ASSERT_EQ(c, 7) << "at (" << x << ", " << y << ")";
        ASSERT_TRUE(x >= 14 && x <= 499 && y >= 29 && y <= 298) << "at (" << x << ", " << y << ")";
      }
    // A picture that drew nothing would pass the loop above, because it skips 0.
    EXPECT_GT(strokes, 3000);
  }
}

TEST_F(PicturesPage2A, RedrawIsTheSameWhereverThePenWasLeft) {
  for (const Picture& p : kPictures) {
    SCOPED_TRACE(p.name);
    clear_screen();
    p.draw();
    const std::vector<uint8_t> first = screen_pixels();
    clear_screen();
    // The point is outside the canvas and in the background colour, so it adds no pixel of its own
    // to the comparison.
    plot_point(at(600, 340), 0);  // pen and colour as a different picture might leave them
    p.draw();
    EXPECT_TRUE(screen_pixels() == first);
  }
}

TEST_F(PicturesPage2A, AnimalOnARockHasItsAreasClosed) {
  expect_areas_closed(page2_picture1, kAnimalAreas, std::size(kAnimalAreas));
}

TEST_F(PicturesPage2A, RabbitInTheLeavesHasItsAreasClosed) {
  expect_areas_closed(page2_picture3, kRabbitAreas, std::size(kRabbitAreas));
}

}  // namespace
