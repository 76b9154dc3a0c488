// Page-1 pictures 6 (crayons and book), 7 (aeroplanes and letters), 8 (outer space) and
// 10 (sailing ship): outline colour, extent, repeatability and closed areas.
#include <gtest/gtest.h>

#include "picture_checks.h"
#include "pictures/picture_list.h"

namespace {

// The name goes into the failure trace, which is how a message from a loop over several pictures
// tells them apart.
constexpr Picture kCrayons{"crayons", page1_picture6};
constexpr Picture kAeroplanes{"aeroplanes", page1_picture7};
constexpr Picture kSpace{"outer space", page1_picture8};
constexpr Picture kShip{"sailing ship", page1_picture10};
constexpr Picture kPictures[] = {kCrayons, kAeroplanes, kSpace, kShip};

// The checks below set up the screen again for each picture, so the order of the pictures in a
// loop does not matter.
class CrayonsAeroplanesSpaceShip : public PictureTest {};

TEST_F(CrayonsAeroplanesSpaceShip, StrokesAreColour7InsideTheCanvas) {
  // The defaults apply here: the corner pixel (0, 0) must be blank and no stroke may reach past
  // the canvas limits. The count has to exceed 2000, so exactly 2000 outline pixels would fail.
  for (const Picture& p : kPictures) expect_strokes(p, 2000);
}

TEST_F(CrayonsAeroplanesSpaceShip, SamePixelsEachTime) {
  // With the edge left open, the pixels compared are the picture's own and no frame is mixed in.
  for (const Picture& p : kPictures) expect_same_pixels_twice(p, CanvasEdge::open);
}

// A box on the inner line of the canvas frame closes the areas that reach the edges.
const PictureArea kCrayonAreas[] = {
    {"table top", 20, 40, 15, 29, 497, 281},
    {"edge of the table", 256, 286, 15, 261, 497, 289},
    {"floor", 30, 290, 15, 269, 497, 297},
    {"crayon 1 wrapper", 36, 110, 25, 84, 47, 136},
    {"crayon 2 wrapper", 65, 110, 54, 74, 76, 136},
    {"crayon 3 wrapper", 94, 110, 83, 96, 105, 136},
    {"crayon 4 wrapper", 123, 110, 112, 69, 134, 136},
    {"crayon 5 wrapper", 152, 110, 141, 88, 163, 136},
    {"crayon 6 wrapper", 181, 110, 170, 102, 192, 136},
    {"crayon 7 wrapper", 210, 110, 199, 76, 221, 136},
    {"crayon 8 wrapper", 239, 110, 228, 90, 250, 136},
    {"crayon 9 wrapper", 268, 110, 257, 80, 279, 136},
    {"crayon 1 tip", 36, 62, 26, 52, 46, 68},
    {"crayon 1 top band", 36, 74, 25, 70, 47, 85},
    {"crayon 1 bottom band", 36, 142, 25, 135, 47, 145},
    {"crayon 9 tip", 268, 58, 258, 48, 278, 64},
    {"crayon 9 top band", 268, 70, 257, 66, 279, 81},
    {"crayon 9 bottom band", 268, 142, 257, 135, 279, 145},
    {"box lid", 400, 45, 326, 35, 464, 69},
    {"inside of the box", 380, 80, 302, 71, 463, 115},
    {"box front", 310, 110, 301, 96, 439, 127},
    {"box stripe", 380, 135, 301, 129, 439, 143},
    {"box side", 455, 100, 441, 72, 464, 126},
    {"box side stripe", 455, 121, 441, 105, 464, 142},
    {"left page", 100, 175, 61, 157, 249, 249},
    {"right page", 290, 190, 251, 157, 439, 249},
    {"face", 345, 190, 306, 178, 384, 234},
    {"left eye", 330, 198, 326, 195, 334, 201},
    {"right eye", 360, 198, 356, 195, 364, 201},
    {"mouth", 345, 222, 339, 218, 351, 226},
    {"left cover", 56, 220, 53, 185, 249, 259},
    {"right cover", 444, 220, 251, 185, 447, 259},
};

// The three planes are one shape at three places. Plane 2 is plane 1 moved by (-250, +138) and
// plane 3 is plane 1 moved by (-8, +138): the window seed (427, 79) becomes (177, 217) and (419,
// 217). Seeds and limits move together, so a change to one plane's row belongs in the other two as
// well. The box of the Q also covers its hole, so a gap between them is not seen from the Q's row;
// it is seen from the hole's row, whose fill would pass x = 47.
const PictureArea kAeroplaneAreas[] = {
    {"sky", 300, 200, 15, 29, 497, 297},
    {"Q", 30, 100, 25, 41, 149, 161},
    {"hole of the Q", 90, 100, 47, 63, 117, 121},
    {"V", 180, 60, 167, 41, 277, 143},
    {"plane 1 fuselage", 370, 93, 335, 75, 445, 107},
    {"plane 1 window", 427, 79, 415, 75, 438, 82},
    {"plane 1 nose", 450, 90, 442, 78, 458, 102},
    {"plane 1 spinner", 463, 90, 460, 86, 466, 94},
    {"plane 1 small Q", 340, 65, 338, 62, 342, 68},
    {"plane 1 tail fin", 350, 73, 335, 49, 367, 84},
    {"plane 1 far wing", 390, 53, 364, 38, 426, 74},
    {"plane 1 near wing", 390, 133, 356, 107, 430, 153},
    {"plane 2 fuselage", 120, 231, 85, 213, 195, 245},
    {"plane 2 window", 177, 217, 165, 213, 188, 220},
    {"plane 2 nose", 200, 228, 192, 216, 208, 240},
    {"plane 2 spinner", 213, 228, 210, 224, 216, 232},
    {"plane 2 small Q", 90, 203, 88, 200, 92, 206},
    {"plane 2 tail fin", 100, 211, 85, 187, 117, 222},
    {"plane 2 far wing", 140, 191, 114, 176, 176, 212},
    {"plane 2 near wing", 140, 271, 106, 245, 180, 291},
    {"plane 3 fuselage", 362, 231, 327, 213, 437, 245},
    {"plane 3 window", 419, 217, 407, 213, 430, 220},
    {"plane 3 nose", 442, 228, 434, 216, 450, 240},
    {"plane 3 spinner", 455, 228, 452, 224, 458, 232},
    {"plane 3 small Q", 332, 203, 330, 200, 334, 206},
    {"plane 3 tail fin", 342, 211, 327, 187, 359, 222},
    {"plane 3 far wing", 382, 191, 356, 176, 418, 212},
    {"plane 3 near wing", 382, 271, 348, 245, 422, 291},
};

// The satellite's panels mirror each other about x = 185: the left outer cells span 120 to 138 and
// the right outer ones 232 to 250. Neighbouring cells leave one column or row between their
// limits, such as 139 between 138 and 140, so a fill that crosses a divider breaks its limits at
// once. The ring's box encloses the two gaps beside the planet, and the large planet's box
// encloses both continents; those inner rows, with their tighter limits, are what prove the inner
// outlines closed.
const PictureArea kSpaceAreas[] = {
    {"space", 100, 100, 15, 29, 497, 297},
    {"comet head", 255, 112, 241, 102, 269, 122},
    {"comet tail", 150, 60, 51, 49, 258, 114},
    {"ringed planet", 420, 65, 399, 57, 441, 78},
    {"planet below the ring", 420, 86, 405, 83, 435, 87},
    {"ring", 385, 72, 375, 63, 465, 82},
    {"left of the ring", 392, 72, 387, 68, 398, 76},
    {"right of the ring", 450, 72, 442, 68, 453, 76},
    {"satellite body", 185, 205, 172, 196, 198, 214},
    {"left panel upper outer cell", 129, 200, 120, 196, 138, 204},
    {"left panel upper inner cell", 149, 200, 140, 196, 158, 204},
    {"left panel lower outer cell", 129, 210, 120, 206, 138, 214},
    {"left panel lower inner cell", 149, 210, 140, 206, 158, 214},
    {"right panel upper inner cell", 221, 200, 212, 196, 230, 204},
    {"right panel upper outer cell", 241, 200, 232, 196, 250, 204},
    {"right panel lower inner cell", 221, 210, 212, 206, 230, 214},
    {"right panel lower outer cell", 241, 210, 232, 206, 250, 214},
    {"small planet 1", 330, 48, 321, 42, 339, 54},
    {"small planet 2", 318, 160, 306, 152, 330, 168},
    {"small planet 3", 95, 262, 80, 251, 110, 273},
    {"saucer", 52, 152, 19, 139, 85, 161},
    {"dome", 52, 134, 37, 129, 67, 138},
    {"left aerial tip", 36, 119, 34, 118, 38, 120},
    {"right aerial tip", 68, 119, 66, 118, 70, 120},
    {"large planet", 480, 250, 300, 153, 497, 297},
    {"large continent", 400, 230, 360, 192, 439, 274},
    {"small continent", 455, 190, 435, 176, 476, 199},
};

// The sky ends at y = 231 and the sea starts at 233, with the horizon between them; the upper and
// lower hull are parted the same way at 190. The lower hull reaches down to 242, so its box
// overlaps that of the sea. Of the gun ports the table presses the first and the last, 200 pixels
// apart and equal in size. The three flags also share one size, 15 across and 6 down from limit to
// limit.
const PictureArea kShipAreas[] = {
    {"sky", 40, 40, 15, 29, 497, 231},
    {"sun", 460, 60, 428, 43, 482, 81},
    {"sea", 100, 270, 15, 233, 497, 297},
    {"upper hull", 130, 180, 77, 155, 439, 189},
    {"lower hull", 255, 220, 91, 191, 420, 242},
    {"first gun port", 164, 180, 161, 177, 167, 183},
    {"last gun port", 364, 180, 361, 177, 367, 183},
    {"stern window", 89, 161, 87, 160, 92, 164},
    {"second stern window", 105, 161, 103, 160, 108, 164},
    {"mizzen flag", 155, 66, 151, 65, 166, 71},
    {"main flag", 260, 39, 256, 35, 271, 41},
    {"fore flag", 360, 59, 356, 57, 371, 63},
    {"mizzen topsail", 150, 90, 129, 77, 178, 103},
    {"mizzen course", 150, 124, 121, 105, 188, 143},
    {"main topgallant", 255, 60, 234, 47, 283, 73},
    {"main topsail", 255, 92, 226, 75, 292, 109},
    {"main course", 255, 132, 218, 111, 302, 153},
    {"fore topsail", 355, 84, 330, 69, 388, 99},
    {"fore course", 355, 122, 322, 101, 398, 143},
};

TEST_F(CrayonsAeroplanesSpaceShip, EachPressFillsOneElement) {
  // The inner box runs along x = 14 and 498 and y = 28 and 298, which leaves 15 to 497 and 29 to
  // 297 to fill. Those are the limits of the areas that reach the edge, so moving the box means
  // changing the tables too. All nine crayon wrappers are pressed, 29 pixels apart, but tips and
  // bands just on the first and the ninth, whose seeds lie 8 x 29 = 232 apart.
  expect_areas_stay_inside(kCrayons, kCrayonAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kAeroplanes, kAeroplaneAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kSpace, kSpaceAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kShip, kShipAreas, CanvasEdge::inner_box);
}

}  // namespace
