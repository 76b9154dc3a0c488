// Page-1 pictures 9 (fish), 11 (alphabet blocks), 12 (fire engine), 13 (rainbow) and
// 14 (space shuttle): outline colour, extent, repeatability, the clip of the fish and
// closed areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "picture_checks.h"
#include "pictures/picture_list.h"
#include "services/screen.h"

namespace {

// These names head the failure messages; the fish picture is also pressed fish by fish further
// down, where a second trace tells the fish apart.
constexpr Picture kFishes{"fish", page1_picture9};
constexpr Picture kBlocks{"alphabet blocks", page1_picture11};
constexpr Picture kFireEngine{"fire engine", page1_picture12};
constexpr Picture kRainbow{"rainbow", page1_picture13};
constexpr Picture kShuttle{"space shuttle", page1_picture14};
constexpr Picture kPictures[] = {kFishes, kBlocks, kFireEngine, kRainbow, kShuttle};

class FishBlocksFireEngineRainbowShuttle : public PictureTest {};

TEST_F(FishBlocksFireEngineRainbowShuttle, StrokesAreColour7InsideTheCanvas) {
  // No opening colour is given, so the corner pixel has to stay blank, and no overhang, so even
  // the fish placed across the edges may not mark a pixel beyond the canvas.
  for (const Picture& p : kPictures) expect_strokes(p, 2000);
}

TEST_F(FishBlocksFireEngineRainbowShuttle, SamePixelsEachTime) {
  // The edge stays open, so a difference can come just from the picture and not from a redrawn
  // frame.
  for (const Picture& p : kPictures) expect_same_pixels_twice(p, CanvasEdge::open);
}

// The outer fish are placed across the edges: they must be cut exactly at the clip
// rectangle, and the clip must be gone afterwards.
TEST_F(FishBlocksFireEngineRainbowShuttle, FishAreCutAtTheEdgesAndTheClipIsLifted) {
  // Drawn without a frame or box, so colour 7 on the outermost columns or the bottom row can come
  // from the fish alone.
  page1_picture9();
  // The top is left out because no fish reaches it: the highest fin limit is 85 - 51 = 34, while
  // the canvas starts at 29. The left edge cuts the tail of the fish at x = 110, the right edge
  // the head of the one at 470, and the bottom the body of the one at y = 272, which would reach
  // 301.
  bool left = false, right = false, bottom = false;
  for (int y = 29; y <= 298; ++y) {
    left |= pixel(14, y) == 7;
    right |= pixel(499, y) == 7;
  }
  for (int x = 14; x <= 499; ++x) bottom |= pixel(x, 298) == 7;
  EXPECT_TRUE(left && right && bottom);
  EXPECT_FALSE(screen().g.viewport.active);
  // Beyond the flag, this shows that drawing works outside the canvas again: a clip still in force
  // would swallow both the point and the line.
  plot_point(at(5, 5), 7);
  draw_line(at(600, 10), at(600, 340), 7);
  EXPECT_EQ(pixel(5, 5), 7);
  EXPECT_EQ(pixel(600, 340), 7);
}

// A box on the inner line of the canvas frame closes the areas that reach the edges.
const PictureArea kSeaAreas[] = {
    {"sea", 300, 125, 15, 29, 497, 297},
    {"small bubble", 206, 80, 203, 78, 209, 82},
    {"middle bubble", 218, 61, 213, 58, 223, 64},
    {"big bubble", 234, 40, 227, 35, 241, 45},
};

// The blocks stand in rows of one, two and three. Each front is 109 pixels wide and 79 high; the
// rows are 80 apart and the fronts within a row 110, which leaves a single line between
// neighbours: B ends at x = 244 and C starts at 246. Where a block stands on others, their tops
// are pressed on the part that still shows, so the top of B stops at 189, just before the front of
// A at 191. A letter's box covers its holes, and the rows for the holes test the line between
// them.
const PictureArea kBlockAreas[] = {
    {"background", 40, 40, 15, 29, 497, 297},
    {"front of A", 200, 120, 191, 51, 299, 129},
    {"top of A", 256, 42, 192, 35, 319, 49},
    {"side of A", 311, 80, 301, 35, 321, 128},
    {"letter A", 226, 110, 219, 61, 272, 119},
    {"hole of the A", 245, 88, 241, 81, 250, 93},
    {"front of B", 145, 200, 136, 131, 244, 209},
    {"top of B beside A", 175, 122, 137, 115, 189, 129},
    {"letter B", 168, 170, 163, 141, 217, 199},
    {"upper hole of the B", 180, 154, 175, 150, 198, 158},
    {"lower hole of the B", 185, 180, 175, 170, 205, 190},
    {"front of C", 260, 200, 246, 131, 354, 209},
    {"top of C beside A", 340, 122, 302, 115, 374, 129},
    {"side of C", 366, 170, 356, 115, 376, 208},
    {"letter C", 278, 170, 273, 141, 320, 199},
    {"front of D", 90, 280, 81, 211, 189, 289},
    {"top of D beside B", 110, 202, 82, 195, 134, 209},
    {"letter D", 113, 250, 108, 221, 162, 279},
    {"hole of the D", 130, 250, 120, 230, 150, 270},
    {"front of E", 200, 280, 191, 211, 299, 289},
    {"letter E", 226, 250, 221, 221, 269, 279},
    {"front of F", 310, 280, 301, 211, 409, 289},
    {"top of F beside C", 400, 202, 357, 195, 429, 209},
    {"side of F", 421, 240, 411, 195, 431, 288},
    {"letter F", 336, 265, 331, 221, 379, 279},
};

// The three wheels share their offsets from the centres x = 110, 320 and 390: the tyre reaches 29
// to each side, the rim 19 and the hub 5. The parts are nested, so the seeds climb from the hub at
// y = 240 to 230 for the rim and 221 for the tyre, each above the part inside it. The road has two
// rows with the same limits because the gap between the rear wheels, x = 350 to 360, belongs to
// it.
const PictureArea kFireEngineAreas[] = {
    {"sky", 40, 40, 15, 29, 497, 222},
    {"road", 250, 265, 15, 224, 497, 288},
    {"road between the rear wheels", 355, 250, 15, 224, 497, 288},
    {"verge", 250, 294, 15, 290, 497, 297},
    {"cab", 70, 190, 61, 129, 159, 239},
    {"cab door", 120, 190, 99, 169, 149, 209},
    {"cab window", 120, 155, 76, 139, 151, 167},
    {"bumper", 55, 234, 51, 229, 59, 239},
    {"headlight", 68, 208, 64, 205, 72, 211},
    {"roof light", 125, 124, 114, 120, 136, 127},
    {"body", 200, 236, 161, 119, 449, 239},
    {"first locker", 195, 190, 171, 149, 219, 229},
    {"second locker", 250, 190, 227, 149, 273, 229},
    {"third locker", 321, 175, 291, 149, 351, 197},
    {"fourth locker", 389, 175, 359, 149, 419, 197},
    {"first light", 180, 133, 175, 130, 185, 136},
    {"last light", 418, 133, 413, 130, 423, 136},
    {"front of the ladder", 138, 95, 131, 89, 146, 101},
    {"back of the ladder", 462, 95, 454, 89, 469, 101},
    {"under the ladder", 300, 110, 181, 103, 429, 117},
    {"front mudguard", 110, 216, 75, 215, 145, 239},
    {"rear mudguard", 355, 225, 281, 207, 429, 239},
    {"front tyre", 110, 221, 81, 219, 139, 261},
    {"front rim", 110, 230, 91, 226, 129, 254},
    {"front hub", 110, 240, 105, 237, 115, 243},
    {"middle tyre", 320, 221, 291, 219, 349, 261},
    {"middle rim", 320, 230, 301, 226, 339, 254},
    {"middle hub", 320, 240, 315, 237, 325, 243},
    {"rear tyre", 390, 221, 361, 219, 419, 261},
    {"rear rim", 390, 230, 371, 226, 409, 254},
    {"rear hub", 390, 240, 385, 237, 395, 243},
};

// The band seeds go down the column x = 256 in steps of 13, from 65 to 130, and the tops of the
// bands do the same from 60 to 125. The boxes overlap widely, yet a leak between neighbours still
// shows: from the second band outwards the fill would rise above 73, and from the outer band
// inwards it would sink below 159 towards the second band's 169.
const PictureArea kRainbowAreas[] = {
    {"sky", 100, 40, 15, 29, 497, 164},
    {"outer band", 256, 65, 51, 60, 456, 159},
    {"second band", 256, 78, 61, 73, 446, 169},
    {"third band", 256, 91, 72, 86, 435, 180},
    {"fourth band", 256, 104, 83, 99, 425, 191},
    {"fifth band", 256, 117, 94, 112, 414, 202},
    {"inner band", 256, 130, 105, 125, 403, 214},
    {"sky under the rainbow", 256, 150, 116, 138, 392, 235},
    {"sun", 340, 200, 307, 186, 373, 229},
    {"far mountains on the left", 40, 160, 15, 141, 214, 261},
    {"far mountains on the right", 470, 160, 301, 134, 497, 268},
    {"near hills on the left", 30, 260, 15, 218, 114, 297},
    {"near hills on the right", 470, 260, 411, 226, 497, 297},
    {"hill left of the road", 180, 270, 88, 234, 252, 297},
    {"hill right of the road", 330, 270, 260, 234, 426, 297},
    {"road", 254, 285, 232, 234, 278, 297},
    {"left tower", 226, 210, 216, 169, 236, 234},
    {"wall", 243, 205, 238, 186, 277, 232},
    {"right tower", 289, 210, 279, 169, 299, 234},
    {"gate", 257, 225, 250, 210, 264, 232},
    {"left window", 226, 187, 224, 183, 228, 193},
    {"right window", 289, 187, 287, 183, 291, 193},
    {"left flag", 229, 155, 227, 153, 236, 157},
    {"right flag", 292, 155, 290, 153, 299, 157},
};

// The tank is cut by lines at y = 100, 124 and 134, which the limits of its four parts leave out.
// The wings mirror each other about x = 341, so the left one's 278 to 321 becomes 361 to 404 on
// the right. The engines repeat every 11 pixels around the same column.
const PictureArea kShuttleAreas[] = {
    {"sky", 40, 40, 15, 29, 497, 271},
    {"sun", 440, 78, 411, 57, 469, 99},
    {"tower, top left", 88, 72, 86, 60, 101, 75},
    {"tower, top middle", 103, 62, 87, 59, 119, 75},
    {"tower, top right", 118, 72, 105, 60, 120, 75},
    {"tower, bottom middle", 103, 250, 87, 239, 119, 255},
    {"arm", 160, 113, 122, 111, 199, 115},
    {"between tower and tank", 160, 200, 122, 117, 217, 255},
    {"top of the tank", 235, 80, 201, 43, 269, 99},
    {"tank above the band", 235, 112, 201, 101, 269, 123},
    {"band of the tank", 235, 129, 201, 125, 269, 133},
    {"tank below the band", 235, 200, 201, 135, 269, 255},
    {"shuttle body and nose", 330, 180, 323, 106, 359, 238},
    {"left cockpit window", 334, 125, 332, 123, 338, 127},
    {"right cockpit window", 346, 125, 344, 123, 350, 127},
    {"left wing", 300, 215, 278, 177, 321, 231},
    {"right wing", 382, 215, 361, 177, 404, 231},
    {"tail fin", 341, 215, 339, 195, 343, 238},
    {"left engine", 330, 243, 326, 240, 334, 246},
    {"middle engine", 341, 243, 337, 240, 345, 246},
    {"right engine", 352, 243, 348, 240, 356, 246},
    {"between tank and shuttle", 295, 190, 271, 161, 321, 224},
    {"pad", 150, 264, 72, 257, 450, 271},
    {"flame pit under the tank", 235, 264, 215, 261, 255, 267},
    {"flame pit under the shuttle", 341, 264, 318, 261, 364, 267},
    {"ground", 250, 285, 15, 273, 497, 297},
};

// The limits of sea, sky and background are the inside of the inner box, 15 to 497 and 29 to 297,
// so these tables hold for that edge and not for the frame.
TEST_F(FishBlocksFireEngineRainbowShuttle, EachPressFillsOneElement) {
  expect_areas_stay_inside(kFishes, kSeaAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kBlocks, kBlockAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kFireEngine, kFireEngineAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kRainbow, kRainbowAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kShuttle, kShuttleAreas, CanvasEdge::inner_box);
}

// The six fish are one drawing, facing right or left; their elements are given for a fish
// facing right, as offsets from the middle of its body, and mirrored for the others. Elements
// whose seed lies beyond the edge of the canvas are cut off and not pressed.
struct Fish {
  // facing is 1 or -1 and multiplies the x offsets, so any other value would stretch the fish's
  // areas.
  int x, y, facing;
};
const Fish kFish[] = {{110, 95, 1},   {420, 85, -1}, {205, 178, -1},
                      {470, 190, 1},  {150, 262, 1}, {390, 272, -1}};

// In these offsets left is the tail's side and right the head's, with y = 0 on the middle of the
// body. The body's box covers both spots, and the eye's covers the pupil; the inner rows test
// those outlines.
const PictureArea kFishAreas[] = {
    {"body", -70, 0, -96, -29, 18, 29},
    {"head", 40, 10, 13, -27, 96, 27},
    {"stripe between the gills", 7, 0, 3, -28, 28, 28},
    {"eye", 67, -6, 56, -10, 68, -2},
    {"pupil", 62, -6, 60, -7, 64, -5},
    {"big spot", -15, 4, -23, -2, -7, 10},
    {"small spot", -45, -6, -50, -9, -40, -3},
    {"tail", -110, -6, -120, -22, -98, 22},
    {"rear stripe of the fin", -42, -35, -49, -51, -35, -26},
    {"second stripe of the fin", -27, -40, -33, -51, -21, -28},
    {"third stripe of the fin", -12, -40, -19, -51, -5, -30},
    {"front of the fin", 1, -33, -3, -42, 8, -31},
};

TEST_F(FishBlocksFireEngineRainbowShuttle, EachPressFillsOneElementOfAFish) {
  // The count has to match kFish.
  for (int f = 0; f < 6; ++f) {
    const Fish& fish = kFish[f];
    std::vector<PictureArea> areas;
    for (const PictureArea& e : kFishAreas) {
      const int sx = fish.x + fish.facing * e.x, sy = fish.y + e.y;
      // The seed alone decides, against the inside of the inner box. The tail of the first fish
      // has its seed at 110 - 110 = 0 and is skipped, as is the head of the fourth at 470 + 40 =
      // 510, while the fourth's gill stripe at 477 is pressed.
      if (sx < 15 || sx > 497 || sy < 29 || sy > 297) continue;
      // Mirroring swaps the sides. For the second fish, at 420 and facing left, the head's 13 and
      // 96 become 407 and 324, so the smaller value has to be picked as the left limit. The limits
      // are not cut to the canvas: the sixth fish's body gets a bottom of 301, while the box line
      // at 298 stops the fill.
      const int a = fish.x + fish.facing * e.left, b = fish.x + fish.facing * e.right;
      areas.push_back({e.element, sx, sy, std::min(a, b), fish.y + e.top, std::max(a, b),
                       fish.y + e.bottom});
    }
    // The picture's own name is the same for all six fish, so the number, counted from 1, tells
    // which one failed.
    SCOPED_TRACE("fish " + std::to_string(f + 1));
    expect_areas_stay_inside(kFishes, areas, CanvasEdge::inner_box);
  }
}

}  // namespace
