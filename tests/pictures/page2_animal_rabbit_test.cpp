// The animal on a rock and the rabbit in the leaves: outline colour only, inside the canvas,
// the same pixels on every drawing, and every main area closed so one click fills it alone.
#include <gtest/gtest.h>

#include "picture_checks.h"
#include "pictures/picture_list.h"

namespace {

// Each entry joins a label to the function that draws the picture, and the tests hand it to the
// shared picture checks. The stroke and redraw tests loop over both pictures, while the area tests
// pair one picture with its own table of seeds and bounds. The coordinates in a table are canvas
// pixels of that one drawing, so a change to where a shape is drawn means going through its table
// too.
constexpr Picture kAnimal{"animal on a rock", page2_picture1};
constexpr Picture kRabbit{"rabbit in the leaves", page2_picture3};
constexpr Picture kPictures[] = {kAnimal, kRabbit};

// Each row holds a label, the seed x and y, then left, top, right and bottom. Bounds are
// rectangles and may nest: the left ear's rim spans columns 134 to 167 and its inside 140 to 162,
// and the rim's seed (142, 84) lies in both rectangles, so the strokes alone tell the two areas
// apart.
const PictureArea kAnimalAreas[] = {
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

// The insides of the ears mirror each other about column 256: 224 to 248 on the left becomes 264
// to 288 on the right, since 512 - 248 = 264 and 512 - 224 = 288.
const PictureArea kRabbitAreas[] = {
    {"head", 256, 128, 208, 115, 304, 181},
    {"left eye", 240, 146, 232, 133, 246, 151},
    {"inside of the left ear", 236, 90, 224, 61, 248, 123},
    {"rim of the left ear", 223, 95, 219, 45, 253, 125},
    {"inside of the right ear", 276, 90, 264, 61, 288, 123},
    {"body", 256, 195, 200, 170, 312, 272},
    {"left paw", 236, 216, 222, 211, 250, 229},
    {"middle front leaf", 252, 290, 243, 248, 271, 298},
    {"leftmost front leaf", 30, 280, 14, 248, 44, 298},
    {"front leaf on the right", 470, 280, 424, 234, 476, 298},
    {"berry", 405, 246, 395, 238, 415, 254},
    {"berry peeking from behind", 409, 233, 399, 228, 419, 240},
    {"berry on the left", 388, 241, 380, 233, 400, 249},
    {"centre of a flower", 64, 100, 55, 93, 73, 107},
    {"petal of a flower", 64, 86, 52, 79, 76, 96},
    {"petal of the middle flower", 124, 130, 112, 123, 136, 140},
    {"leaf on a stem", 76, 155, 64, 146, 88, 162},
    {"leaf of the berry twig", 426, 204, 417, 198, 437, 210},
};

class AnimalRabbit : public PictureTest {};

TEST_F(AnimalRabbit, StrokesAreOutlineColourInsideTheCanvas) {
  for (const Picture& p : kPictures) expect_strokes(p, 3000);
}

TEST_F(AnimalRabbit, RedrawIsTheSameWhereverThePenWasLeft) {
  for (const Picture& p : kPictures) expect_same_pixels_twice(p, CanvasEdge::open);
}

TEST_F(AnimalRabbit, AnimalOnARockHasItsAreasClosed) {
  // The sky and ground rows reach columns 14 and 499, wider than a box drawn on the inner line
  // would allow, so these limits belong with CanvasEdge::frame.
  expect_areas_stay_inside(kAnimal, kAnimalAreas, CanvasEdge::frame);
}

TEST_F(AnimalRabbit, RabbitInTheLeavesHasItsAreasClosed) {
  expect_areas_stay_inside(kRabbit, kRabbitAreas, CanvasEdge::frame);
}

}  // namespace
