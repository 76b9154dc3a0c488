// Page-2 pictures 2 (personal computer), 4 (lake with jetty and cabin), 5 (barn and silo)
// and 8 (town traffic): outline colour, extent, repeatability and closed areas.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pictures/picture_list.h"
#include "services/fill.h"
#include "services/screen.h"
#include "services/text.h"

namespace {

// Tests four pictures by drawing them and reading the screen back. Bare-screen tests check stroke
// colour, extent and repeatability, and one more changes the text colour first to see whether it
// leaks into a picture. The fill test draws the canvas frame and the picture again for each row of
// the area table, fills from the row's seed and looks for filled pixels outside its bounds. It
// finds the picture by number, since the numbers have gaps. Throughout, 0 means background, 7 an
// outline and 15 a fill.
struct Picture {
  int number;
  void (*draw)();
};
const Picture kPictures[] = {
    {2, page2_picture2}, {4, page2_picture4}, {5, page2_picture5}, {8, page2_picture8}};

// Searches by number because 2, 4, 5 and 8 can't serve as an index. A number that isn't in the
// table draws nothing and reports nothing, so the numbers in the area rows have to match the
// table.
void draw_picture(int number) {
  for (const auto& p : kPictures)
    if (p.number == number) p.draw();
}

// The two pointers select the vector's range constructor, giving a copy of kPageSize bytes that
// doesn't change when the page does.
std::vector<uint8_t> snapshot() { return {screen().pages[0], screen().pages[0] + kPageSize}; }

class PicturesPage2C : public ::testing::Test {
 protected:
  // Runs before each test, so the mode and text grid are set afresh even after a test that changed
  // the text colour.
  void SetUp() override {
    set_screen_mode(9);
    set_text_grid(80, 43);
  }
};

TEST_F(PicturesPage2C, StrokesAreColour7InsideTheCanvas) {
  for (const auto& p : kPictures) {
    SCOPED_TRACE("picture " + std::to_string(p.number));
    // The screen stays unframed, so the count and the limits below see the picture's strokes
    // alone.
    clear_screen();
    p.draw();
    int set = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        const uint8_t c = pixel(x, y);
        // Background is skipped, which leaves the colour and position checks to drawn pixels only.
        if (!c) continue;
        ++set;
        ASSERT_EQ(c, 7) << "at (" << x << ", " << y << ")";
        ASSERT_TRUE(x >= 14 && x <= 499 && y >= 29 && y <= 298) << "at (" << x << ", " << y << ")";
      }
    // Guards against a drawing that comes out blank, for which the checks in the loop would never
    // run.
    EXPECT_GT(set, 2000);
  }
}

// Picture 4's plots have no colour, so they draw in whatever the text foreground is; the
// string after each must cover that pixel in colour 7.
TEST_F(PicturesPage2C, LakeOutlinesDoNotTakeTheTextColour) {
  // Set before the picture draws, because its plots pick the colour up at that moment. The value
  // 12 differs from both 0 and 7, so a plot that is not covered afterwards stands out; with a
  // foreground of 7 it would look like an outline.
  set_text_colour(12);
  clear_screen();
  page2_picture4();
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      ASSERT_TRUE(pixel(x, y) == 0 || pixel(x, y) == 7) << "at (" << x << ", " << y << ")";
}

TEST_F(PicturesPage2C, SamePixelsEachTime) {
  for (const auto& p : kPictures) {
    SCOPED_TRACE("picture " + std::to_string(p.number));
    clear_screen();
    p.draw();
    // Kept as a copy because the second drawing goes onto the same page.
    const auto first = snapshot();
    // Only the pixels go: the pen and colour stay where the first drawing left them.
    std::memset(screen().pages[0], 0, kPageSize);
    p.draw();
    // The whole page is compared, so a stroke that moved, vanished or appeared outside the canvas
    // also counts as a difference.
    EXPECT_TRUE(snapshot() == first);
  }
}

// One press inside an element fills that element and nothing beyond its bounds. The canvas
// frame closes the areas that reach the edges of the canvas.
struct Area {
  int picture;
  const char* element;
  int x, y;                      // seed
  int left, top, right, bottom;  // bounds the fill must stay inside
};

// Nested elements get a row each, with tighter bounds going inward: the monitor case may fill
// columns 103 to 411, the bezel 119 to 341 and the screen 131 to 329. The seed of an outer element
// must miss the inner ones, so the case is pressed at (105, 40), left of and above the bezel. Some
// boxes leave little room: the sun's eye spans 425 to 429 by 69 to 71 round a seed at (427, 70),
// so moving that drawing by a few pixels means moving its row too.
const Area kAreas[] = {
    {2, "desk", 20, 100, 15, 29, 497, 297},
    {2, "monitor case", 105, 40, 103, 37, 411, 179},
    {2, "bezel", 120, 50, 119, 49, 341, 169},
    {2, "screen", 250, 120, 131, 59, 329, 159},
    {2, "upper knob", 371, 84, 364, 70, 390, 90},
    {2, "lower knob", 383, 114, 364, 100, 390, 120},
    {2, "monitor button", 377, 144, 366, 137, 388, 151},
    {2, "stand neck", 257, 188, 236, 181, 278, 195},
    {2, "stand foot", 257, 205, 191, 197, 323, 213},
    {2, "system unit", 50, 220, 43, 215, 471, 283},
    {2, "drive panel", 66, 230, 63, 227, 211, 271},
    {2, "drive slot", 120, 239, 75, 237, 175, 241},
    {2, "eject button", 192, 239, 185, 235, 199, 243},
    {2, "vent", 240, 235, 239, 227, 242, 243},
    {2, "last vent", 331, 235, 330, 227, 333, 243},
    {2, "button", 247, 260, 239, 255, 255, 265},
    {2, "lock", 375, 244, 373, 235, 399, 253},
    {2, "keyhole", 386, 244, 383, 242, 389, 246},
    {2, "power switch", 431, 240, 429, 229, 451, 261},
    {2, "rocker", 440, 245, 435, 235, 445, 255},
    {2, "foot", 85, 287, 71, 285, 99, 289},

    {4, "sky", 300, 40, 15, 29, 497, 145},
    {4, "leaves", 78, 60, 17, 35, 147, 141},
    {4, "trunk", 82, 180, 68, 139, 96, 213},
    {4, "mountains", 200, 120, 126, 83, 411, 145},
    {4, "left snow cap", 178, 72, 167, 64, 193, 84},
    {4, "right snow cap", 342, 80, 331, 74, 357, 90},
    {4, "sun", 262, 115, 225, 103, 299, 123},
    {4, "banks", 30, 160, 15, 147, 497, 296},
    {4, "lake", 250, 196, 15, 155, 497, 297},
    {4, "lily pad", 118, 256, 103, 251, 133, 261},
    {4, "roof", 444, 120, 398, 109, 490, 155},
    {4, "round window", 444, 138, 437, 133, 451, 143},
    {4, "chimney", 467, 120, 463, 107, 471, 134},
    {4, "log", 440, 160, 409, 157, 483, 163},
    {4, "log end", 404, 160, 399, 157, 409, 163},
    {4, "window pane", 422, 174, 417, 169, 427, 179},
    {4, "door", 461, 190, 451, 173, 471, 203},
    {4, "end of the jetty", 257, 213, 239, 211, 275, 215},
    {4, "plank", 257, 244, 220, 237, 295, 251},
    {4, "near post", 182, 270, 177, 249, 187, 289},
    {4, "post top", 182, 246, 177, 243, 187, 249},
    {4, "far post", 225, 205, 223, 196, 227, 215},

    {5, "sky", 300, 40, 15, 29, 497, 210},
    {5, "sun", 436, 62, 407, 55, 465, 97},
    {5, "sun's eye", 427, 70, 425, 69, 429, 71},
    {5, "silo dome", 56, 70, 27, 55, 85, 111},
    {5, "silo band", 56, 116, 27, 109, 85, 119},
    {5, "silo", 56, 140, 27, 117, 85, 171},
    {5, "foot of the silo", 56, 250, 27, 237, 85, 275},
    {5, "roof trim", 116, 130, 104, 67, 277, 153},
    {5, "cupola roof", 190, 42, 170, 32, 209, 47},
    {5, "cupola", 178, 60, 175, 49, 205, 73},
    {5, "cupola window", 190, 58, 185, 53, 195, 62},
    {5, "gable", 140, 140, 112, 75, 269, 149},
    {5, "hay loft", 190, 100, 169, 91, 211, 123},
    {5, "hay", 190, 124, 169, 116, 211, 127},
    {5, "barn wall", 130, 200, 111, 151, 269, 275},
    {5, "door brace", 170, 195, 152, 187, 189, 229},
    {5, "shed roof", 320, 183, 271, 164, 372, 203},
    {5, "shed", 300, 260, 271, 170, 361, 275},
    {5, "shed window pane", 290, 222, 285, 217, 295, 227},
    {5, "far hill", 450, 200, 353, 186, 497, 275},
    {5, "near hill", 480, 250, 381, 217, 497, 275},
    {5, "field between silo and barn", 98, 250, 87, 205, 109, 275},
    {5, "field left of the silo", 20, 250, 15, 206, 25, 275},
    {5, "path", 190, 290, 120, 277, 259, 297},
    {5, "yard", 30, 290, 15, 277, 147, 297},

    {8, "sky", 300, 40, 15, 29, 497, 229},
    {8, "airliner", 60, 66, 41, 57, 222, 71},
    {8, "tail fin", 46, 48, 38, 37, 73, 55},
    {8, "airliner window", 88, 62, 81, 61, 95, 63},
    {8, "wing", 124, 80, 100, 73, 146, 91},
    {8, "engine", 162, 81, 151, 77, 173, 85},
    {8, "helicopter cabin", 415, 92, 379, 73, 429, 99},
    {8, "helicopter window", 392, 80, 379, 73, 403, 85},
    {8, "tail boom", 440, 85, 429, 81, 469, 90},
    {8, "tail rotor", 478, 84, 471, 79, 485, 89},
    {8, "left cloud", 80, 125, 41, 117, 129, 137},
    {8, "right cloud", 416, 140, 377, 129, 465, 149},
    {8, "flag", 262, 70, 257, 66, 276, 74},
    {8, "dome", 256, 120, 225, 106, 287, 145},
    {8, "cornice", 256, 150, 207, 147, 305, 155},
    {8, "column", 224, 180, 221, 157, 227, 205},
    {8, "door", 256, 195, 251, 183, 261, 205},
    {8, "top step", 256, 210, 207, 207, 305, 213},
    {8, "bottom step", 256, 226, 187, 223, 325, 229},
    {8, "road", 100, 290, 15, 231, 497, 297},
    {8, "lorry's box", 70, 200, 23, 181, 123, 243},
    {8, "stripe on the box", 70, 250, 23, 245, 123, 261},
    {8, "lorry's cab", 140, 240, 125, 205, 177, 261},
    {8, "cab window", 145, 218, 131, 211, 168, 225},
    {8, "lorry tyre", 48, 268, 43, 256, 77, 280},
    {8, "lorry hub", 60, 268, 54, 264, 66, 272},
    {8, "front of the van", 400, 240, 335, 205, 423, 261},
    {8, "van window", 400, 218, 374, 211, 413, 225},
    {8, "back of the van", 450, 220, 425, 205, 487, 239},
    {8, "stripe on the van", 450, 250, 425, 241, 487, 261},
    {8, "van tyre", 358, 268, 353, 256, 387, 280},
};

TEST_F(PicturesPage2C, EachPressFillsOneElement) {
  for (const auto& a : kAreas) {
    SCOPED_TRACE("picture " + std::to_string(a.picture) + ", " + a.element);
    // Starting from a clean screen for each row removes the last fill. Left in place, its pixels
    // of colour 15 would be taken for an escape from the current element.
    clear_screen();
    // Closes the elements that have no outline of their own at the canvas edge. The sky of picture
    // 4 is limited to columns 15 to 497 from row 29, just inside the frame's lines at 14, 498 and
    // 28.
    draw_box(at(14, 28), at(498, 298), 7);
    draw_picture(a.picture);
    // A seed on a stroke means the table no longer matches the drawing, so the test stops here
    // before a fill could give a misleading result.
    ASSERT_EQ(pixel(a.x, a.y), 0) << "the seed lies on a stroke";
    fill_area(at(a.x, a.y), 15, 7);
    // Records the first filled pixel out of bounds and ends both loops. For the keyhole, bounded
    // by 383 to 389 and 242 to 246, a filled pixel at (390, 244) gives "(390, 244)".
    std::string escaped;
    for (int y = 0; y < kScreenHeight && escaped.empty(); ++y)
      for (int x = 0; x < kScreenWidth && escaped.empty(); ++x)
        if (pixel(x, y) == 15 && (x < a.left || x > a.right || y < a.top || y > a.bottom))
          escaped = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    // A mismatch prints the coordinates, which point to where to look for the gap. The loop goes
    // on, so one run can report several open elements.
    EXPECT_EQ(escaped, "") << "the fill got out of its element";
  }
}

}  // namespace
