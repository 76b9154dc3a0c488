// Page-2 pictures 6 (grinning figure) and 7 (beach): outline colour, extent, repeatability
// and closed areas.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pictures/picture_list.h"
#include "services/fill.h"
#include "services/screen.h"
#include "services/text.h"

namespace {

// Checks two pictures through the pixels they leave: stroke colour and extent, equality of two
// drawings, and a fill from a seed in each listed element. The first two tests draw on a bare
// screen so that only strokes are counted or compared. The fill test adds the canvas frame, then
// redraws for each row of the area table, so no fill survives into the next row. Pixels are 0
// where untouched, 7 on a stroke or the frame, and 15 where filled.
struct Picture {
  int number;
  void (*draw)();
};
// The order matters: the fill test finds a picture by its number minus 6, so 6 gives entry 0 and 7
// gives entry 1. A new picture has to continue the sequence, or that lookup must change.
const Picture kPictures[] = {{6, page2_picture6}, {7, page2_picture7}};

// Copies the page through a pair of pointers, so the result keeps the first drawing after the page
// itself is wiped and drawn again.
std::vector<uint8_t> snapshot() { return {screen().pages[0], screen().pages[0] + kPageSize}; }

class PicturesPage2B : public ::testing::Test {
 protected:
  void SetUp() override {
    set_screen_mode(9);
    set_text_grid(80, 43);
  }
};

TEST_F(PicturesPage2B, StrokesAreColour7InsideTheCanvas) {
  for (const auto& p : kPictures) {
    SCOPED_TRACE("picture " + std::to_string(p.number));
    // The frame is left out on purpose: its top edge at row 28 would fail the limit of row 29
    // below.
    clear_screen();
    p.draw();
    int set = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        const uint8_t c = pixel(x, y);
        if (!c) continue;
        ++set;
        // The first wrong pixel ends the test, which keeps one misplaced stroke from reporting
        // thousands of failures. The pictures after it are then not checked.
        ASSERT_EQ(c, 7) << "at (" << x << ", " << y << ")";
        ASSERT_TRUE(x >= 14 && x <= 499 && y >= 29 && y <= 298) << "at (" << x << ", " << y << ")";
      }
    // The loop passes over background pixels, so an empty picture would satisfy it. This floor is
    // what makes a blank or mostly missing drawing fail.
    EXPECT_GT(set, 2000);
  }
}

TEST_F(PicturesPage2B, SamePixelsEachTime) {
  for (const auto& p : kPictures) {
    SCOPED_TRACE("picture " + std::to_string(p.number));
    clear_screen();
    p.draw();
    // Has to be taken before the wipe below, since it is the only record of the first drawing.
    const auto first = snapshot();
    // Only the pixels go: the pen and colour stay where the first drawing left them.
    std::memset(screen().pages[0], 0, kPageSize);
    p.draw();
    EXPECT_TRUE(snapshot() == first);
  }
}

// One press inside an element fills that element and nothing beyond its bounds. The canvas
// frame closes the areas that reach the edges of the canvas.
struct Area {
  int picture;
  const char* element;
  int x, y;                  // seed
  int left, top, right, bottom;  // bounds the fill must stay inside
};

// Boxes can nest, and the inner row is the stricter one. The left pupil must stay in columns 223
// to 233 while the eye around it may use 213 to 235, so a pupil outline with a gap shows up in the
// pupil's row. Boxes of neighbours can also overlap, as hair ends at row 54 and face starts at row
// 46, because they are upright rectangles round curved shapes.
const Area kAreas[] = {
    {6, "background", 40, 100, 15, 29, 497, 292},
    {6, "hair", 256, 40, 192, 31, 320, 54},
    {6, "face", 256, 60, 160, 46, 352, 152},
    {6, "left eye", 218, 81, 213, 65, 235, 97},
    {6, "left pupil", 228, 85, 223, 81, 233, 89},
    {6, "left ear", 140, 101, 130, 86, 163, 116},
    {6, "right ear", 372, 101, 349, 86, 382, 116},
    {6, "left cheek", 190, 97, 181, 90, 199, 104},
    {6, "nose", 256, 103, 242, 93, 270, 113},
    {6, "upper tooth", 248, 126, 241, 121, 256, 131},
    {6, "inside of the mouth", 256, 133, 192, 120, 320, 137},
    {6, "lower tooth", 256, 141, 249, 137, 263, 145},
    {6, "shirt", 240, 200, 176, 148, 336, 219},
    {6, "left collar flap", 220, 160, 211, 149, 254, 176},
    {6, "bow tie knot", 256, 160, 249, 153, 263, 167},
    {6, "left bow tie wing", 240, 164, 232, 154, 249, 174},
    {6, "shirt pocket", 205, 200, 194, 192, 216, 211},
    {6, "top button", 256, 187, 251, 183, 261, 191},
    {6, "left arm", 155, 195, 125, 174, 184, 222},
    {6, "right arm", 357, 195, 328, 175, 388, 223},
    {6, "left cuff", 126, 214, 100, 206, 134, 233},
    {6, "left mitten", 94, 235, 76, 216, 114, 246},
    {6, "right mitten", 418, 235, 398, 216, 436, 246},
    {6, "buckle", 245, 225, 242, 214, 270, 236},
    {6, "belt", 225, 225, 206, 219, 242, 231},
    {6, "trousers", 230, 245, 189, 231, 323, 259},
    {6, "patch", 280, 245, 272, 239, 288, 250},
    {6, "left trouser leg", 231, 259, 222, 254, 240, 264},
    {6, "left sock stripe", 231, 267, 222, 264, 240, 270},
    {6, "left sock", 231, 275, 222, 270, 240, 280},
    {6, "between the legs", 256, 275, 240, 259, 272, 293},
    {6, "left shoe", 210, 280, 178, 274, 250, 289},
    {6, "left toe cap", 175, 285, 158, 278, 194, 289},
    {6, "left sole", 200, 291, 156, 289, 252, 293},
    {6, "right shoe", 300, 280, 262, 274, 334, 289},
    {6, "floor", 40, 296, 15, 294, 497, 297},

    {7, "sky", 300, 40, 15, 29, 497, 144},
    {7, "sun", 428, 82, 398, 60, 458, 104},
    {7, "cloud", 300, 80, 262, 70, 338, 88},
    {7, "lighthouse flag", 182, 34, 178, 31, 191, 37},
    {7, "lighthouse dome", 178, 46, 167, 42, 189, 50},
    {7, "lantern pane", 173, 53, 168, 50, 178, 57},
    {7, "gallery railing", 162, 61, 157, 57, 168, 65},
    {7, "gallery deck", 160, 67, 154, 65, 202, 70},
    {7, "top band", 178, 78, 161, 70, 195, 86},
    {7, "middle band", 178, 94, 159, 86, 198, 102},
    {7, "bottom band", 165, 112, 156, 102, 200, 120},
    {7, "lighthouse door", 178, 114, 172, 106, 184, 120},
    {7, "house roof", 120, 94, 97, 84, 142, 100},
    {7, "chimney", 105, 88, 102, 84, 108, 95},
    {7, "house wall", 104, 104, 100, 100, 140, 120},
    {7, "house door", 112, 114, 108, 107, 117, 120},
    {7, "house window", 129, 110, 124, 106, 134, 114},
    {7, "point of land", 60, 140, 15, 120, 230, 160},
    {7, "sea", 300, 170, 15, 145, 497, 208},
    {7, "sand", 60, 250, 15, 204, 497, 297},
    {7, "hat crown", 152, 159, 138, 156, 166, 162},
    {7, "hat band", 152, 165, 138, 162, 166, 167},
    {7, "hat brim", 150, 169, 126, 167, 178, 171},
    {7, "face", 145, 180, 136, 171, 168, 188},
    {7, "neck", 151, 191, 147, 187, 155, 195},
    {7, "shirt", 150, 215, 134, 195, 178, 236},
    {7, "arm and hand", 186, 210, 177, 202, 204, 219},
    {7, "shorts", 150, 245, 134, 236, 166, 256},
    {7, "kneeling leg", 120, 277, 96, 256, 164, 283},
    {7, "spade handle", 210, 236, 199, 216, 224, 258},
    {7, "spade blade", 222, 268, 213, 254, 231, 280},
    {7, "left tower", 266, 250, 252, 188, 282, 286},
    {7, "right tower", 372, 250, 358, 188, 388, 286},
    {7, "tower window", 267, 221, 264, 215, 270, 228},
    {7, "keep", 320, 220, 300, 176, 340, 236},
    {7, "keep window", 320, 205, 314, 201, 326, 209},
    {7, "castle wall", 290, 260, 282, 230, 358, 286},
    {7, "castle door", 320, 275, 312, 260, 328, 286},
    {7, "castle flag", 326, 155, 320, 150, 338, 160},
    {7, "sand behind the castle", 290, 220, 282, 206, 300, 236},
    {7, "inside the bucket", 438, 250, 410, 242, 466, 258},
    {7, "bucket under the rim", 438, 261, 411, 254, 465, 264},
    {7, "bucket stripe", 438, 269, 413, 264, 463, 274},
    {7, "bucket bottom", 438, 282, 416, 274, 460, 292},
    {7, "under the bucket handle", 438, 235, 414, 228, 462, 245},
};

TEST_F(PicturesPage2B, EachPressFillsOneElement) {
  for (const auto& a : kAreas) {
    SCOPED_TRACE("picture " + std::to_string(a.picture) + ", " + a.element);
    clear_screen();
    // The frame's lines lie on columns 14 and 498 and rows 28 and 298, which leaves 15 to 497 by
    // 29 to 297 inside. Those are the outer limits used in the table, and without the frame a fill
    // of the sky or background would run on past the canvas.
    draw_box(at(14, 28), at(498, 298), 7);
    kPictures[a.picture - 6].draw();
    // Read before the fill, which would overwrite the seed. A failure here ends the whole test,
    // unlike the check at the end of the loop, which lets the other rows run.
    ASSERT_EQ(pixel(a.x, a.y), 0) << "the seed lies on a stroke";
    fill_area(at(a.x, a.y), 15, 7);
    // Doubles as the stop signal: both loops run only while it is empty, so it keeps the first
    // stray pixel in row order. For the hair row, a filled pixel at (256, 55) lies below the
    // bottom limit of 54 and is stored as "(256, 55)".
    std::string escaped;
    for (int y = 0; y < kScreenHeight && escaped.empty(); ++y)
      for (int x = 0; x < kScreenWidth && escaped.empty(); ++x)
        if (pixel(x, y) == 15 && (x < a.left || x > a.right || y < a.top || y > a.bottom))
          escaped = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    EXPECT_EQ(escaped, "") << "the fill got out of its element";
  }
}

}  // namespace
