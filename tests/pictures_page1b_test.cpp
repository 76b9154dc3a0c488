// Page-1 pictures 6 (crayons and book), 7 (aeroplanes and letters), 8 (outer space) and
// 10 (sailing ship): outline colour, extent, repeatability and closed areas.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pictures/picture_list.h"
#include "services/fill.h"
#include "services/screen.h"
#include "services/text.h"

namespace {

// Draws four pictures on the shared screen and reads the pixels back. One test checks the colour
// and extent of the strokes, one that a second drawing gives the same bytes, and one fills a
// single area at a time and looks for paint outside its bounds. The last relies on the first:
// strokes come only in colour 7, so a pixel of colour 15 must be paint. The areas refer to a
// picture by number, which draw_picture turns back into the function to call.
struct Picture {
  int number;
  void (*draw)();
};
const Picture kPictures[] = {
    {6, page1_picture6}, {7, page1_picture7}, {8, page1_picture8}, {10, page1_picture10}};

// An unknown number draws nothing and reports nothing, so each number used in kAreas must be
// listed in kPictures. The loop goes on after a match, so a number listed twice would be drawn
// twice.
void draw_picture(int number) {
  for (const auto& p : kPictures)
    if (p.number == number) p.draw();
}

// The two pointers select the vector's range constructor, which copies the page. The copy keeps
// its bytes when the screen is wiped and drawn again.
std::vector<uint8_t> snapshot() { return {screen().pages[0], screen().pages[0] + kPageSize}; }

class PicturesPage1B : public ::testing::Test {
 protected:
  // Runs before each test, because the screen is shared state that outlives the fixture object.
  void SetUp() override {
    set_screen_mode(9);
    set_text_grid(80, 43);
  }
};

TEST_F(PicturesPage1B, StrokesAreColour7InsideTheCanvas) {
  for (const auto& p : kPictures) {
    SCOPED_TRACE("picture " + std::to_string(p.number));
    // Strokes left by the picture before would otherwise be counted and checked as part of this
    // one.
    clear_screen();
    p.draw();
    int set = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        const uint8_t c = pixel(x, y);
        if (!c) continue;
        ++set;
        // ASSERT leaves the whole test at the first bad pixel, so one fault doesn't give thousands
        // of messages, but the pictures after it are not checked in that run.
        ASSERT_EQ(c, 7) << "at (" << x << ", " << y << ")";
        ASSERT_TRUE(x >= 14 && x <= 499 && y >= 29 && y <= 298) << "at (" << x << ", " << y << ")";
      }
    // A picture that draws nothing passes both pixel checks above, so the count is what catches an
    // empty drawing.
    EXPECT_GT(set, 2000);
  }
}

TEST_F(PicturesPage1B, SamePixelsEachTime) {
  for (const auto& p : kPictures) {
    SCOPED_TRACE("picture " + std::to_string(p.number));
    clear_screen();
    p.draw();
    const auto first = snapshot();
    // Only the pixels go: the pen and the colour stay where the first drawing left them.
    std::memset(screen().pages[0], 0, kPageSize);
    // This drawing starts from wherever the first one ended. A picture that opened with a relative
    // move, or relied on the current colour, would come out different here.
    p.draw();
    // Comparing inside EXPECT_TRUE keeps the bytes of both pages out of the failure message; the
    // trace names the picture.
    EXPECT_TRUE(snapshot() == first);
  }
}

// One press inside an element fills that element and nothing beyond its bounds. A box on the
// inner line of the canvas frame closes the areas that reach the edges of the canvas.
struct Area {
  int picture;
  const char* element;
  int x, y;                      // seed
  int left, top, right, bottom;  // bounds the fill must stay inside
};

// Several rows follow a pattern that helps when numbers change. The crayon wrappers are 29 columns
// apart, from 25 for the first to 25 + 8 * 29 = 257 for the ninth. Planes 2 and 3 are plane 1
// moved by (-250, +138) and (-8, +138), so the fuselage limits 335, 75, 445, 107 become 85, 213,
// 195, 245 for plane 2. Inner shapes have their own rows: paint leaking from the hole of the Q
// into the letter leaves the hole's limits, but not those of the letter.
const Area kAreas[] = {
    {6, "table top", 20, 40, 15, 29, 497, 281},
    {6, "edge of the table", 256, 286, 15, 261, 497, 289},
    {6, "floor", 30, 290, 15, 269, 497, 297},
    {6, "crayon 1 wrapper", 36, 110, 25, 77, 47, 136},
    {6, "crayon 2 wrapper", 65, 110, 54, 67, 76, 136},
    {6, "crayon 3 wrapper", 94, 110, 83, 89, 105, 136},
    {6, "crayon 4 wrapper", 123, 110, 112, 62, 134, 136},
    {6, "crayon 5 wrapper", 152, 110, 141, 81, 163, 136},
    {6, "crayon 6 wrapper", 181, 110, 170, 95, 192, 136},
    {6, "crayon 7 wrapper", 210, 110, 199, 69, 221, 136},
    {6, "crayon 8 wrapper", 239, 110, 228, 83, 250, 136},
    {6, "crayon 9 wrapper", 268, 110, 257, 73, 279, 136},
    {6, "crayon 1 tip", 36, 58, 26, 52, 46, 61},
    {6, "crayon 1 top band", 36, 68, 25, 63, 47, 78},
    {6, "crayon 1 bottom band", 36, 142, 25, 135, 47, 145},
    {6, "crayon 9 tip", 268, 54, 258, 48, 278, 57},
    {6, "crayon 9 top band", 268, 64, 257, 59, 279, 74},
    {6, "crayon 9 bottom band", 268, 142, 257, 135, 279, 145},
    {6, "box lid", 400, 45, 326, 35, 464, 69},
    {6, "inside of the box", 380, 80, 302, 71, 463, 115},
    {6, "box front", 310, 110, 301, 96, 439, 127},
    {6, "box stripe", 380, 135, 301, 129, 439, 143},
    {6, "box side", 455, 100, 441, 72, 464, 126},
    {6, "box side stripe", 455, 121, 441, 105, 464, 142},
    {6, "left page", 100, 175, 61, 157, 249, 249},
    {6, "right page", 290, 190, 251, 157, 439, 249},
    {6, "face", 345, 190, 306, 178, 384, 234},
    {6, "left eye", 330, 198, 326, 195, 334, 201},
    {6, "right eye", 360, 198, 356, 195, 364, 201},
    {6, "mouth", 345, 222, 339, 218, 351, 226},
    {6, "left cover", 56, 220, 53, 185, 249, 259},
    {6, "right cover", 444, 220, 251, 185, 447, 259},

    {7, "sky", 300, 200, 15, 29, 497, 297},
    {7, "Q", 30, 100, 25, 41, 149, 161},
    {7, "hole of the Q", 90, 100, 47, 63, 117, 121},
    {7, "V", 180, 60, 167, 41, 277, 143},
    {7, "plane 1 fuselage", 370, 93, 335, 75, 445, 107},
    {7, "plane 1 window", 427, 79, 415, 75, 438, 82},
    {7, "plane 1 nose", 450, 90, 442, 78, 458, 102},
    {7, "plane 1 spinner", 463, 90, 460, 86, 466, 94},
    {7, "plane 1 small Q", 340, 65, 338, 62, 342, 68},
    {7, "plane 1 tail fin", 350, 73, 335, 49, 367, 84},
    {7, "plane 1 far wing", 390, 53, 364, 38, 426, 74},
    {7, "plane 1 near wing", 390, 133, 356, 107, 430, 153},
    {7, "plane 2 fuselage", 120, 231, 85, 213, 195, 245},
    {7, "plane 2 window", 177, 217, 165, 213, 188, 220},
    {7, "plane 2 nose", 200, 228, 192, 216, 208, 240},
    {7, "plane 2 spinner", 213, 228, 210, 224, 216, 232},
    {7, "plane 2 small Q", 90, 203, 88, 200, 92, 206},
    {7, "plane 2 tail fin", 100, 211, 85, 187, 117, 222},
    {7, "plane 2 far wing", 140, 191, 114, 176, 176, 212},
    {7, "plane 2 near wing", 140, 271, 106, 245, 180, 291},
    {7, "plane 3 fuselage", 362, 231, 327, 213, 437, 245},
    {7, "plane 3 window", 419, 217, 407, 213, 430, 220},
    {7, "plane 3 nose", 442, 228, 434, 216, 450, 240},
    {7, "plane 3 spinner", 455, 228, 452, 224, 458, 232},
    {7, "plane 3 small Q", 332, 203, 330, 200, 334, 206},
    {7, "plane 3 tail fin", 342, 211, 327, 187, 359, 222},
    {7, "plane 3 far wing", 382, 191, 356, 176, 418, 212},
    {7, "plane 3 near wing", 382, 271, 348, 245, 422, 291},

    {8, "space", 100, 100, 15, 29, 497, 297},
    {8, "comet head", 255, 112, 241, 102, 269, 122},
    {8, "comet tail", 150, 60, 51, 49, 258, 114},
    {8, "ringed planet", 420, 65, 399, 57, 441, 78},
    {8, "planet below the ring", 420, 86, 405, 83, 435, 87},
    {8, "ring", 385, 72, 375, 63, 465, 82},
    {8, "left of the ring", 392, 72, 387, 68, 398, 76},
    {8, "right of the ring", 450, 72, 442, 68, 453, 76},
    {8, "satellite body", 185, 205, 172, 196, 198, 214},
    {8, "left panel upper outer cell", 129, 200, 120, 196, 138, 204},
    {8, "left panel upper inner cell", 149, 200, 140, 196, 158, 204},
    {8, "left panel lower outer cell", 129, 210, 120, 206, 138, 214},
    {8, "left panel lower inner cell", 149, 210, 140, 206, 158, 214},
    {8, "right panel upper inner cell", 221, 200, 212, 196, 230, 204},
    {8, "right panel upper outer cell", 241, 200, 232, 196, 250, 204},
    {8, "right panel lower inner cell", 221, 210, 212, 206, 230, 214},
    {8, "right panel lower outer cell", 241, 210, 232, 206, 250, 214},
    {8, "small planet 1", 330, 48, 321, 42, 339, 54},
    {8, "small planet 2", 318, 160, 306, 152, 330, 168},
    {8, "small planet 3", 95, 262, 80, 251, 110, 273},
    {8, "saucer", 52, 152, 19, 139, 85, 161},
    {8, "dome", 52, 134, 37, 129, 67, 138},
    {8, "left aerial tip", 36, 119, 34, 118, 38, 120},
    {8, "right aerial tip", 68, 119, 66, 118, 70, 120},
    {8, "large planet", 480, 250, 300, 153, 497, 297},
    {8, "large continent", 400, 230, 360, 192, 439, 274},
    {8, "small continent", 455, 190, 435, 176, 476, 199},

    {10, "sky", 40, 40, 15, 29, 497, 231},
    {10, "sun", 460, 60, 428, 43, 482, 81},
    {10, "sea", 100, 270, 15, 233, 497, 297},
    {10, "upper hull", 130, 180, 77, 155, 439, 189},
    {10, "lower hull", 255, 220, 91, 191, 420, 242},
    {10, "first gun port", 164, 180, 161, 177, 167, 183},
    {10, "last gun port", 364, 180, 361, 177, 367, 183},
    {10, "stern window", 89, 161, 87, 160, 92, 164},
    {10, "second stern window", 105, 161, 103, 160, 108, 164},
    {10, "mizzen flag", 155, 66, 151, 65, 166, 71},
    {10, "main flag", 260, 39, 256, 35, 271, 41},
    {10, "fore flag", 360, 59, 356, 57, 371, 63},
    {10, "mizzen topsail", 150, 90, 129, 77, 178, 103},
    {10, "mizzen course", 150, 124, 121, 105, 188, 143},
    {10, "main topgallant", 255, 60, 234, 47, 283, 73},
    {10, "main topsail", 255, 92, 226, 75, 292, 109},
    {10, "main course", 255, 132, 218, 111, 302, 153},
    {10, "fore topsail", 355, 84, 330, 69, 388, 99},
    {10, "fore course", 355, 122, 322, 101, 398, 143},
};

TEST_F(PicturesPage1B, EachPressFillsOneElement) {
  for (const auto& a : kAreas) {
    SCOPED_TRACE("picture " + std::to_string(a.picture) + ", " + a.element);
    clear_screen();
    // The box leaves columns 15 to 497 and rows 29 to 297 inside it, which are the limits given
    // for the sky and for space. It is drawn in the stroke colour so that it stops the fill as an
    // outline does.
    draw_box(at(14, 28), at(498, 298), 7);
    draw_picture(a.picture);
    // This has to come between drawing and filling: before the drawing the pixel would be blank
    // anyway, and after the fill it would hold paint. A failure ends the test, so later rows are
    // not tried.
    ASSERT_EQ(pixel(a.x, a.y), 0) << "the seed lies on a stroke";
    // Paints in 15 with 7 as the border colour. 15 is used by neither the strokes nor the box,
    // which lets the scan below tell paint from outline.
    fill_area(at(a.x, a.y), 15, 7);
    std::string escaped;
    // Both loops stop at the first stray pixel, scanning row by row from the top. The limits
    // themselves are allowed: for the tip of crayon 1, with rows 52 to 61, paint at (36, 61)
    // passes and paint at (36, 62) is reported.
    for (int y = 0; y < kScreenHeight && escaped.empty(); ++y)
      for (int x = 0; x < kScreenWidth && escaped.empty(); ++x)
        if (pixel(x, y) == 15 && (x < a.left || x > a.right || y < a.top || y > a.bottom))
          escaped = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    // EXPECT lets the loop go on, so one run lists each area that leaks, with the first stray
    // position for each.
    EXPECT_EQ(escaped, "") << "the fill got out of its element";
  }
}

}  // namespace
