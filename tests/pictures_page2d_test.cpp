// Page-2 pictures 9 to 13 and 15: outline colour, extent, repeatability and closed areas.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pictures/picture_list.h"
#include "services/fill.h"
#include "services/screen.h"
#include "services/text.h"

namespace {

// Draws six pictures and judges them by the pixels left on the screen. Two tests work on an
// unframed screen, one for stroke colour and extent and one for equal repeated drawings. The third
// starts again for each row of the area table: it frames the canvas, draws the picture the row
// names, fills from the seed and searches for filled pixels beyond the bounds. One picture is
// allowed to reach a pixel further than the rest, through a margin kept in the picture table.
// Outlines are colour 7, fills 15 and background 0.
struct Picture {
  int number;
  void (*draw)();
  int overhang;  // how far strokes may reach past the canvas interior, onto the frame
};
// The ripples run from edge to edge, so their ends touch the frame.
const Picture kPictures[] = {{9, page2_picture9, 0},   {10, page2_picture10, 0},
                             {11, page2_picture11, 0}, {12, page2_picture12, 0},
                             {13, page2_picture13, 0}, {15, page2_picture15, 1}};

// Looks the picture up by number, since the numbers skip 14 and don't start at 0. The reference
// points into the constant table, so it stays valid for the whole run.
const Picture& picture(int number) {
  for (const auto& p : kPictures)
    if (p.number == number) return p;
  // A reference has to refer to something, so an unknown number yields the first entry, picture 9.
  // A row with a mistyped number is therefore tried against picture 9, which matters when reading
  // a failure.
  return kPictures[0];
}

// Returns an independent copy of the page, built from its start and end pointers, so it can be
// compared after the page has been overwritten.
std::vector<uint8_t> snapshot() { return {screen().pages[0], screen().pages[0] + kPageSize}; }

class PicturesPage2D : public ::testing::Test {
 protected:
  // The framework builds a new fixture for each test and calls this first, so the tests don't
  // depend on the order they run in.
  void SetUp() override {
    set_screen_mode(9);
    set_text_grid(80, 43);
  }
};

TEST_F(PicturesPage2D, StrokesAreColour7InsideTheCanvas) {
  for (const auto& p : kPictures) {
    SCOPED_TRACE("picture " + std::to_string(p.number));
    // Without the frame on the screen, the drawn pixels counted below come from the picture alone.
    clear_screen();
    p.draw();
    // Widens the limits on all four sides. With 0 the strokes must lie in 14 to 499 by 29 to 298;
    // with 1, as for picture 15, in 13 to 500 by 28 to 299.
    const int m = p.overhang;
    int set = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        const uint8_t c = pixel(x, y);
        if (!c) continue;
        ++set;
        // Stops at the first pixel of another colour, so a wrongly coloured shape gives one
        // message and not one for each of its pixels.
        ASSERT_EQ(c, 7) << "at (" << x << ", " << y << ")";
        ASSERT_TRUE(x >= 14 - m && x <= 499 + m && y >= 29 - m && y <= 298 + m)
            << "at (" << x << ", " << y << ")";
      }
    // The loop has nothing to object to on an empty screen, so this lower bound is what catches a
    // picture that draws little or nothing.
    EXPECT_GT(set, 1500);
  }
}

TEST_F(PicturesPage2D, SamePixelsEachTime) {
  for (const auto& p : kPictures) {
    SCOPED_TRACE("picture " + std::to_string(p.number));
    clear_screen();
    p.draw();
    // Taken while the first drawing is still on the page, as the next step erases it.
    const auto first = snapshot();
    // Only the pixels go: the pen and colour stay where the first drawing left them.
    std::memset(screen().pages[0], 0, kPageSize);
    p.draw();
    // Compares complete pages, including the part outside the canvas, and reports only whether
    // they are equal.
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

// A seed must lie in its own element and not merely in its box, because boxes may contain other
// elements. The truck's rear wheel is pressed at (222, 284), below the hub, which ends at row 279;
// a press at the wheel's centre would fill the hub instead. Picture 15's top left ring is likewise
// pressed at row 85, under the stone that ends at row 72. Boxes of slanting or curved neighbours
// overlap, as the left outer gore reaches column 160 and the middle one starts at 104.
const Area kAreas[] = {
    {9, "background", 20, 35, 15, 29, 497, 297},
    {9, "square", 75, 73, 37, 46, 113, 101},
    {9, "star", 195, 75, 149, 40, 241, 103},
    {9, "triangle", 315, 85, 273, 42, 357, 103},
    {9, "arrow", 420, 74, 385, 44, 482, 104},
    {9, "pentagon", 75, 160, 31, 128, 119, 189},
    {9, "half disc", 195, 170, 145, 149, 245, 186},
    {9, "ellipse", 315, 160, 265, 132, 365, 188},
    {9, "cross", 435, 160, 389, 126, 481, 194},
    {9, "fuselage", 100, 250, 24, 243, 146, 257},
    {9, "nose", 152, 250, 146, 243, 174, 257},
    {9, "upper wing", 100, 230, 78, 212, 118, 243},
    {9, "lower wing", 100, 270, 78, 257, 118, 288},
    {9, "upper tailplane", 42, 237, 30, 228, 54, 243},
    {9, "lower tailplane", 42, 263, 30, 257, 54, 272},
    {9, "truck bed", 225, 258, 195, 246, 262, 270},
    {9, "cab", 265, 258, 262, 222, 302, 270},
    {9, "cab window", 278, 236, 268, 228, 297, 244},
    {9, "bonnet", 315, 258, 302, 244, 330, 270},
    {9, "rear wheel", 222, 284, 207, 270, 237, 286},
    {9, "rear hub", 222, 275, 217, 271, 227, 279},
    {9, "front wheel", 303, 284, 288, 270, 318, 286},
    {9, "hull", 416, 272, 360, 262, 472, 284},
    {9, "mainsail", 390, 245, 362, 212, 410, 256},
    {9, "jib", 425, 248, 410, 224, 460, 256},
    {9, "flag", 415, 214, 410, 210, 428, 218},

    {10, "sky", 30, 40, 15, 29, 497, 297},
    {10, "big balloon, left outer gore", 90, 112, 75, 32, 160, 220},
    {10, "big balloon, left middle gore", 122, 112, 104, 32, 166, 218},
    {10, "big balloon, left inner gore", 160, 112, 138, 32, 175, 214},
    {10, "big balloon, right inner gore", 190, 112, 175, 32, 212, 214},
    {10, "big balloon, right outer gore", 260, 112, 190, 32, 275, 220},
    {10, "big balloon's neck", 175, 218, 148, 212, 202, 224},
    {10, "between the middle ropes", 175, 235, 166, 220, 184, 250},
    {10, "between the left ropes", 157, 235, 148, 214, 167, 254},
    {10, "basket rim", 175, 254, 149, 249, 201, 259},
    {10, "basket", 175, 280, 149, 254, 201, 286},
    {10, "sandbag", 163, 270, 157, 265, 169, 275},
    {10, "small balloon, left outer gore", 338, 172, 329, 127, 372, 237},
    {10, "small balloon, left inner gore", 378, 172, 362, 127, 385, 234},
    {10, "small balloon, right outer gore", 432, 172, 398, 127, 441, 237},
    {10, "small balloon's neck", 385, 235, 370, 231, 400, 239},
    {10, "sun", 440, 95, 410, 54, 470, 98},
    {10, "sun's eye", 430, 70, 426, 67, 434, 73},
    {10, "sun's nose", 440, 79, 437, 77, 443, 81},

    {11, "sky", 30, 35, 15, 29, 497, 105},
    {11, "sun", 125, 45, 105, 30, 145, 60},
    {11, "mountains", 100, 115, 15, 42, 497, 127},
    {11, "snow on the first peak", 190, 55, 166, 42, 206, 69},
    {11, "snow on the last peak", 445, 60, 422, 48, 463, 75},
    {11, "snow", 20, 140, 15, 129, 497, 297},
    {11, "father", 91, 160, 46, 151, 136, 279},
    {11, "father's belly", 91, 240, 63, 206, 119, 270},
    {11, "father's eye", 77, 168, 75, 163, 87, 171},
    {11, "father's beak", 91, 176, 85, 174, 97, 180},
    {11, "father's bow tie", 94, 197, 91, 191, 97, 203},
    {11, "father's flipper", 40, 240, 27, 200, 50, 263},
    {11, "father's foot", 70, 282, 56, 266, 85, 286},
    {11, "mother's head", 220, 175, 193, 165, 247, 198},
    {11, "mother's scarf", 205, 198, 189, 188, 227, 204},
    {11, "scarf's knot", 230, 199, 227, 195, 234, 204},
    {11, "scarf's end", 230, 208, 227, 202, 234, 213},
    {11, "mother", 200, 230, 178, 195, 262, 281},
    {11, "mother's flipper", 175, 245, 163, 208, 186, 266},
    {11, "hat", 328, 195, 310, 187, 346, 201},
    {11, "hat's brim", 312, 203, 307, 201, 349, 205},
    {11, "hat's bobble", 328, 186, 325, 183, 331, 189},
    {11, "little one", 328, 225, 298, 205, 358, 281},
    {11, "little one's eye", 318, 210, 317, 207, 325, 212},
    {11, "older chick's waving flipper", 476, 205, 458, 184, 484, 226},
    {11, "older chick's belly", 431, 250, 407, 219, 455, 281},

    {12, "background", 30, 285, 15, 29, 497, 297},
    {12, "left upper wing", 150, 160, 60, 44, 250, 182},
    {12, "left border", 52, 100, 36, 44, 146, 182},
    {12, "left big spot", 115, 95, 89, 77, 141, 113},
    {12, "left small spot", 180, 140, 170, 132, 190, 148},
    {12, "left lower wing", 120, 250, 94, 184, 246, 290},
    {12, "left lower spot", 150, 228, 132, 216, 168, 240},
    {12, "right upper wing", 362, 160, 262, 44, 452, 182},
    {12, "right border", 460, 100, 366, 44, 476, 182},
    {12, "right lower wing", 392, 250, 266, 184, 418, 290},
    {12, "head", 256, 100, 226, 62, 286, 106},
    {12, "left eye", 240, 78, 238, 73, 252, 83},
    {12, "left pupil", 246, 79, 243, 77, 249, 81},
    {12, "nose", 256, 87, 253, 85, 259, 89},
    {12, "left knob", 221, 36, 216, 32, 226, 40},
    {12, "thorax", 256, 125, 240, 112, 272, 135},
    {12, "abdomen", 256, 160, 235, 135, 277, 190},
    {12, "tip of the tail", 256, 225, 243, 218, 269, 232},

    {13, "sky", 300, 40, 15, 29, 497, 262},
    {13, "rail", 200, 265, 15, 262, 497, 268},
    {13, "ground", 200, 280, 15, 268, 497, 297},
    {13, "footplate", 150, 217, 42, 214, 262, 220},
    {13, "smokebox", 65, 160, 60, 150, 90, 214},
    {13, "lamp", 75, 182, 67, 176, 83, 188},
    {13, "boiler above the handrail", 150, 160, 90, 150, 200, 170},
    {13, "boiler", 150, 190, 90, 170, 200, 214},
    {13, "rivet", 120, 204, 117, 202, 123, 206},
    {13, "cab", 230, 190, 200, 120, 262, 214},
    {13, "cab window", 230, 145, 214, 132, 248, 160},
    {13, "cab roof", 231, 117, 194, 111, 268, 120},
    {13, "dome", 145, 145, 129, 138, 161, 150},
    {13, "funnel", 75, 135, 62, 112, 88, 150},
    {13, "biggest puff", 222, 52, 196, 33, 248, 71},
    {13, "cow-catcher", 60, 230, 26, 220, 70, 241},
    {13, "front wheel", 105, 230, 79, 224, 131, 262},
    {13, "front hub", 105, 243, 99, 238, 111, 248},
    {13, "carriage", 340, 210, 290, 150, 480, 225},
    {13, "carriage window", 337, 182, 310, 165, 365, 200},
    {13, "carriage roof", 385, 142, 290, 132, 480, 150},
    {13, "carriage wheel", 325, 236, 303, 230, 347, 262},

    {15, "top left stone", 44, 54, 20, 36, 68, 72},
    {15, "top left first ring", 44, 85, 15, 29, 106, 99},
    {15, "top right stone", 468, 54, 444, 36, 492, 72},
    {15, "bottom left stone", 44, 272, 20, 254, 68, 290},
    {15, "bottom right first ring", 468, 242, 406, 227, 497, 297},
    {15, "diamond in the middle", 256, 163, 205, 95, 307, 232},
};

TEST_F(PicturesPage2D, EachPressFillsOneElement) {
  for (const auto& a : kAreas) {
    SCOPED_TRACE("picture " + std::to_string(a.picture) + ", " + a.element);
    // Each row begins with an empty screen, so the only pixels of colour 15 found later come from
    // this row's fill.
    clear_screen();
    // The frame has the same colour as the outlines, so strokes of picture 15 that land on it
    // leave it closed. It also stops fills of open areas: the ground of picture 13 may reach
    // columns 15 and 497 and row 297, each one pixel inside a frame line.
    draw_box(at(14, 28), at(498, 298), 7);
    picture(a.picture).draw();
    // The order counts, as the fill changes the seed's colour. A failure ends the test and leaves
    // the later rows untried, so correct this row before judging the others.
    ASSERT_EQ(pixel(a.x, a.y), 0) << "the seed lies on a stroke";
    // Fills with 15 and takes 7 as the border. Using a colour that no outline has lets the search
    // below tell filled pixels from strokes.
    fill_area(at(a.x, a.y), 15, 7);
    // Serves as both result and loop condition, so the scan ends at the topmost stray pixel, and
    // at the leftmost one in that row. For the left pupil in picture 12, with columns 243 to 249
    // allowed, a filled pixel at (242, 79) is stored as "(242, 79)".
    std::string escaped;
    for (int y = 0; y < kScreenHeight && escaped.empty(); ++y)
      for (int x = 0; x < kScreenWidth && escaped.empty(); ++x)
        if (pixel(x, y) == 15 && (x < a.left || x > a.right || y < a.top || y > a.bottom))
          escaped = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    // This check doesn't end the test, so the remaining elements are still tried and each open one
    // is reported under its own name.
    EXPECT_EQ(escaped, "") << "the fill got out of its element";
  }
}

}  // namespace
