// Page-2 pictures 9 (shapes and vehicles), 10 (hot-air balloons), 11 (penguins), 12
// (butterfly), 13 (steam train) and 15 (stones and ripples): outline colour, extent,
// repeatability and closed areas.
#include <gtest/gtest.h>

#include "picture_checks.h"
#include "pictures/picture_list.h"

namespace {

// Six pictures share one fixture and the same three checks: strokes, repeated drawing and closed
// areas. Each constant ties a label to a drawing function, and kPictures gathers them for the
// redraw test. The stroke test lists its pictures by hand, since the ripples need different
// arguments, and the area test calls each picture with its own table. A new picture therefore has
// to be entered in all three places, and a picture whose shapes move needs its table brought into
// line.
constexpr Picture kShapes{"shapes", page2_picture9};
constexpr Picture kBalloons{"hot-air balloons", page2_picture10};
constexpr Picture kPenguins{"penguins", page2_picture11};
constexpr Picture kButterfly{"butterfly", page2_picture12};
constexpr Picture kTrain{"steam train", page2_picture13};
constexpr Picture kRipples{"ripples", page2_picture15};
constexpr Picture kPictures[] = {kShapes, kBalloons, kPenguins, kButterfly, kTrain, kRipples};

class ShapesBalloonsPenguinsButterflyTrainRipples : public PictureTest {};

TEST_F(ShapesBalloonsPenguinsButterflyTrainRipples, StrokesAreColour7InsideTheCanvas) {
  // The braces build a temporary list that lives until the loop ends, so the reference p stays
  // valid throughout. The ripples are left out because their strokes may touch the frame, and they
  // get a call of their own below with two more arguments. Using kPictures here would hold them to
  // the stricter default.
  for (const Picture& p : {kShapes, kBalloons, kPenguins, kButterfly, kTrain})
    expect_strokes(p, 1500);
  // The ripples run from edge to edge, so their ends touch the frame.
  expect_strokes(kRipples, 1500, 0, 1);
}

TEST_F(ShapesBalloonsPenguinsButterflyTrainRipples, SamePixelsEachTime) {
  // The ripples can take part here with the others, because the drawing is compared with itself
  // and not with the limits of the canvas.
  for (const Picture& p : kPictures) expect_same_pixels_twice(p, CanvasEdge::open);
}

// A box on the inner line of the canvas frame closes the areas that reach the edges.
const PictureArea kShapeAreas[] = {
    {"background", 20, 35, 15, 29, 497, 297},
    {"square", 75, 73, 37, 46, 113, 101},
    {"star", 195, 75, 149, 40, 241, 103},
    {"triangle", 315, 85, 273, 42, 357, 103},
    {"arrow", 420, 74, 385, 44, 482, 104},
    {"pentagon", 75, 160, 31, 128, 119, 189},
    {"half disc", 195, 170, 145, 149, 245, 186},
    {"ellipse", 315, 160, 265, 132, 365, 188},
    {"cross", 435, 160, 389, 126, 481, 194},
    {"fuselage", 100, 250, 24, 243, 146, 257},
    {"nose", 152, 250, 146, 243, 174, 257},
    {"upper wing", 100, 230, 78, 212, 118, 243},
    {"lower wing", 100, 270, 78, 257, 118, 288},
    {"upper tailplane", 42, 237, 30, 228, 54, 243},
    {"lower tailplane", 42, 263, 30, 257, 54, 272},
    {"truck bed", 225, 258, 195, 246, 262, 270},
    {"cab", 265, 258, 262, 222, 302, 270},
    {"cab window", 278, 236, 268, 228, 297, 244},
    {"bonnet", 315, 258, 302, 244, 330, 270},
    {"rear wheel", 222, 284, 207, 270, 237, 286},
    {"rear hub", 222, 275, 217, 271, 227, 279},
    {"front wheel", 303, 284, 288, 270, 318, 286},
    {"hull", 416, 272, 360, 262, 472, 284},
    {"mainsail", 390, 245, 362, 212, 410, 256},
    {"jib", 425, 248, 410, 224, 460, 256},
    {"flag", 415, 214, 410, 210, 428, 218},
};

// The gores of the big balloon mirror about column 175: the left outer one spans 75 to 160 and the
// right outer one 190 to 275, each pair adding up to 350. A curved gore has a rectangle that
// reaches over its neighbours, so the left outer and left middle gores overlap from 104 to 160.
// The seeds all sit on row 112, each between its own pair of lines.
const PictureArea kBalloonAreas[] = {
    {"sky", 30, 40, 15, 29, 497, 297},
    {"big balloon, left outer gore", 90, 112, 75, 32, 160, 220},
    {"big balloon, left middle gore", 122, 112, 104, 32, 166, 218},
    {"big balloon, left inner gore", 160, 112, 138, 32, 175, 214},
    {"big balloon, right inner gore", 190, 112, 175, 32, 212, 214},
    {"big balloon, right outer gore", 260, 112, 190, 32, 275, 220},
    {"big balloon's neck", 175, 218, 148, 212, 202, 224},
    {"between the middle ropes", 175, 235, 166, 220, 184, 252},
    {"between the left ropes", 157, 235, 148, 214, 167, 255},
    {"basket rim", 175, 257, 154, 251, 196, 263},
    {"basket, top left of the weave", 160, 265, 155, 259, 165, 272},
    {"basket, top middle of the weave", 175, 267, 165, 262, 185, 273},
    {"basket, middle left of the weave", 165, 276, 156, 270, 175, 282},
    {"basket, bottom middle of the weave", 175, 286, 165, 281, 185, 291},
    {"small balloon, left outer gore", 340, 182, 328, 127, 380, 257},
    {"small balloon, left inner gore", 382, 182, 367, 128, 395, 253},
    {"small balloon, right outer gore", 450, 182, 410, 130, 462, 257},
    {"small balloon's neck", 395, 258, 377, 253, 413, 263},
    {"cloud", 465, 275, 433, 263, 496, 282},
    {"sun", 440, 95, 410, 54, 470, 98},
    {"sun's eye", 430, 70, 426, 67, 434, 73},
    {"sun's nose", 440, 79, 437, 77, 443, 81},
};

// Some shapes are so small that the seed has hardly any choice. The little one's eye starts at
// column 318, a single column inside its left limit of 317. The scarf's knot and end share columns
// 227 to 234 and overlap in rows 202 to 204, so their seeds are kept apart on rows 199 and 208.
const PictureArea kPenguinAreas[] = {
    {"sky", 30, 35, 15, 29, 497, 105},
    {"sun", 125, 45, 105, 30, 145, 60},
    {"mountains", 100, 115, 15, 42, 497, 127},
    {"snow on the first peak", 190, 55, 166, 42, 206, 69},
    {"snow on the last peak", 445, 60, 422, 48, 463, 75},
    {"snow", 20, 140, 15, 129, 497, 297},
    {"father", 91, 160, 46, 151, 136, 279},
    {"father's belly", 91, 240, 63, 206, 119, 270},
    {"father's eye", 77, 168, 75, 163, 87, 171},
    {"father's beak", 91, 176, 85, 174, 97, 180},
    {"father's bow tie", 94, 197, 91, 191, 97, 203},
    {"father's flipper", 40, 240, 27, 200, 50, 263},
    {"father's foot", 70, 282, 56, 266, 85, 286},
    {"mother's head", 220, 175, 193, 165, 247, 198},
    {"mother's scarf", 205, 198, 189, 188, 227, 204},
    {"scarf's knot", 230, 199, 227, 195, 234, 204},
    {"scarf's end", 230, 208, 227, 202, 234, 213},
    {"mother", 200, 230, 178, 195, 262, 281},
    {"mother's flipper", 175, 245, 163, 208, 186, 266},
    {"hat", 328, 195, 310, 187, 346, 201},
    {"hat's brim", 312, 203, 307, 201, 349, 205},
    {"hat's bobble", 328, 186, 325, 183, 331, 189},
    {"little one", 328, 225, 298, 205, 358, 281},
    {"little one's eye", 318, 210, 317, 207, 325, 212},
    {"older chick's waving flipper", 476, 205, 458, 184, 484, 226},
    {"older chick's belly", 431, 250, 407, 219, 455, 281},
};

// Left and right wings mirror about column 256: the left border's 36 to 146 becomes 366 to 476,
// because 512 - 146 = 366 and 512 - 36 = 476. Spots and pupils have rows of their own next to the
// shapes around them, because a leak from a spot into the wing leaves the spot's limits but stays
// within the wing's.
const PictureArea kButterflyAreas[] = {
    {"background", 30, 285, 15, 29, 497, 297},
    {"left upper wing", 150, 160, 60, 44, 250, 182},
    {"left border", 52, 100, 36, 44, 146, 182},
    {"left big spot", 115, 95, 89, 77, 141, 113},
    {"left small spot", 180, 140, 170, 132, 190, 148},
    {"left lower wing", 120, 250, 94, 184, 246, 290},
    {"left lower spot", 150, 228, 132, 216, 168, 240},
    {"right upper wing", 362, 160, 262, 44, 452, 182},
    {"right border", 460, 100, 366, 44, 476, 182},
    {"right lower wing", 392, 250, 266, 184, 418, 290},
    {"head", 256, 106, 226, 68, 286, 112},
    {"left eye", 240, 84, 238, 79, 252, 89},
    {"left pupil", 246, 85, 243, 83, 249, 87},
    {"nose", 256, 93, 253, 91, 259, 95},
    {"left knob", 221, 42, 216, 38, 226, 46},
    {"thorax", 256, 125, 240, 112, 272, 135},
    {"abdomen", 256, 160, 235, 135, 277, 190},
    {"tip of the tail", 256, 225, 243, 218, 269, 232},
};

// The handrail cuts the boiler in two at row 170, which is the bottom limit of the upper part and
// the top limit of the lower one. The front wheel's seed (105, 230) lies above its hub, whose rows
// run from 238 to 248, so the fill starts in the ring around the hub.
const PictureArea kTrainAreas[] = {
    {"sky", 300, 40, 15, 29, 497, 262},
    {"rail", 200, 265, 15, 262, 497, 268},
    {"ground", 200, 280, 15, 268, 497, 297},
    {"footplate", 150, 217, 42, 214, 262, 220},
    {"smokebox", 65, 160, 60, 150, 90, 214},
    {"lamp", 75, 182, 67, 176, 83, 188},
    {"boiler above the handrail", 150, 160, 90, 150, 200, 170},
    {"boiler", 150, 190, 90, 170, 200, 214},
    {"rivet", 120, 204, 117, 202, 123, 206},
    {"cab", 230, 190, 200, 120, 262, 214},
    {"cab window", 230, 145, 214, 132, 248, 160},
    {"cab roof", 231, 117, 194, 111, 268, 120},
    {"dome", 145, 145, 129, 138, 161, 150},
    {"funnel", 75, 135, 62, 112, 88, 150},
    {"biggest puff", 222, 52, 196, 33, 248, 71},
    {"cow-catcher", 60, 230, 26, 220, 70, 241},
    {"front wheel", 105, 230, 79, 224, 131, 262},
    {"front hub", 105, 243, 99, 238, 111, 248},
    {"carriage", 340, 210, 290, 150, 480, 225},
    {"carriage window", 337, 182, 310, 165, 365, 200},
    {"carriage roof", 385, 142, 290, 132, 480, 150},
    {"carriage wheel", 325, 236, 303, 230, 347, 262},
};

// The seed of a stone is its centre: for the top left one (20 + 68) / 2 = 44 and (36 + 72) / 2 =
// 54. The ring around it is cut off by the canvas, so its limits start at 15 and 29, just inside
// the box, while the bottom right ring ends at 497 and 297 for the same reason.
const PictureArea kRippleAreas[] = {
    {"top left stone", 44, 54, 20, 36, 68, 72},
    {"top left first ring", 44, 85, 15, 29, 106, 99},
    {"top right stone", 468, 54, 444, 36, 492, 72},
    {"bottom left stone", 44, 272, 20, 254, 68, 290},
    {"bottom right first ring", 468, 242, 406, 227, 497, 297},
    {"diamond in the middle", 256, 163, 205, 95, 307, 232},
};

TEST_F(ShapesBalloonsPenguinsButterflyTrainRipples, EachPressFillsOneElement) {
  // A wheel is a ring too: the rear wheel's seed is on row 284, below the hub's last row 279, so
  // the fill begins outside the hub.
  expect_areas_stay_inside(kShapes, kShapeAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kBalloons, kBalloonAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kPenguins, kPenguinAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kButterfly, kButterflyAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kTrain, kTrainAreas, CanvasEdge::inner_box);
  // Without the closing box, the rings cut off by the canvas edge would be open there, and a fill
  // could run out of one ring and into the next.
  expect_areas_stay_inside(kRipples, kRippleAreas, CanvasEdge::inner_box);
}

}  // namespace
