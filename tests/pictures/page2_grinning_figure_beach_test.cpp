// Page-2 pictures 6 (grinning figure) and 7 (beach): outline colour, extent, repeatability
// and closed areas.
#include <gtest/gtest.h>

#include "picture_checks.h"
#include "pictures/picture_list.h"

namespace {

// Runs two pictures through the shared checks for strokes, repeated drawing and closed areas. The
// first two tests take their pictures from kPictures, while the last one names each picture next
// to its own table of seeds and bounds. A picture that is added or redrawn therefore needs
// attention in two places, the list and the table. The tables hold fixed pixel positions, so
// shifting a shape by a few pixels can put a seed on a stroke or push a fill past its limits.
constexpr Picture kFigure{"grinning figure", page2_picture6};
constexpr Picture kBeach{"beach", page2_picture7};
constexpr Picture kPictures[] = {kFigure, kBeach};

class GrinningFigureBeach : public PictureTest {};

TEST_F(GrinningFigureBeach, StrokesAreColour7InsideTheCanvas) {
  // Both pictures are held to the same figure, so it has to suit the one with fewer strokes.
  for (const Picture& p : kPictures) expect_strokes(p, 2000);
}

TEST_F(GrinningFigureBeach, SamePixelsEachTime) {
  for (const Picture& p : kPictures) expect_same_pixels_twice(p, CanvasEdge::open);
}

// A box on the inner line of the canvas frame closes the areas that reach the edges.
const PictureArea kFigureAreas[] = {
    {"background", 40, 100, 15, 29, 497, 282},
    {"tuft of hair", 256, 40, 220, 30, 292, 48},
    {"face", 256, 60, 160, 46, 352, 152},
    {"left eye", 218, 81, 213, 65, 235, 97},
    {"left pupil", 228, 85, 223, 81, 233, 89},
    {"left ear", 140, 101, 130, 86, 163, 116},
    {"right ear", 372, 101, 349, 86, 382, 116},
    {"left cheek", 190, 97, 181, 90, 199, 104},
    {"nose", 256, 103, 242, 93, 270, 113},
    {"upper tooth", 248, 126, 241, 121, 256, 131},
    {"inside of the mouth", 256, 133, 186, 112, 326, 137},
    {"corner of the mouth", 192, 116, 186, 112, 326, 137},
    {"end tooth of the upper row", 204, 121, 200, 117, 211, 126},
    {"lower tooth", 256, 141, 249, 137, 263, 145},
    {"shirt", 240, 200, 176, 148, 336, 219},
    {"left collar flap", 220, 160, 211, 149, 254, 176},
    {"bow tie knot", 256, 160, 249, 153, 263, 167},
    {"left bow tie wing", 240, 164, 232, 154, 249, 174},
    {"shirt pocket", 205, 200, 194, 192, 216, 211},
    {"top button", 256, 187, 251, 183, 261, 191},
    {"left arm", 155, 195, 125, 174, 184, 222},
    {"right arm", 357, 195, 328, 175, 388, 223},
    {"left cuff", 135, 218, 100, 203, 143, 234},
    {"left cuff button", 123, 219, 117, 215, 129, 223},
    {"right cuff button", 389, 219, 383, 215, 395, 223},
    {"left mitten", 94, 235, 76, 216, 114, 246},
    {"right mitten", 418, 235, 398, 216, 436, 246},
    {"buckle", 245, 225, 242, 214, 270, 236},
    {"belt", 225, 225, 206, 219, 242, 231},
    {"trousers", 230, 245, 189, 231, 323, 259},
    {"patch", 280, 245, 272, 239, 288, 250},
    {"left trouser leg", 231, 259, 222, 254, 240, 262},
    {"left sock", 231, 266, 222, 262, 240, 272},
    {"between the legs", 256, 275, 240, 259, 272, 283},
    {"left shoe", 210, 272, 178, 266, 250, 279},
    {"left toe cap", 172, 276, 158, 268, 194, 279},
    {"left sole", 200, 281, 156, 279, 252, 283},
    {"right shoe", 300, 272, 262, 266, 334, 279},
    {"floor", 40, 290, 15, 284, 497, 297},
};

// Sand appears in more than one row because other shapes cut into it. The rows "sand" and "sand
// under the arm" have the same limits, 15 to 497 by 204 to 297, but start from (60, 250) and (185,
// 235), so the limits must allow for the whole beach from either seed. The sand behind the castle
// has limits of its own, columns 282 to 300 and rows 206 to 236, and its fill has to stop there.
const PictureArea kBeachAreas[] = {
    {"sky", 300, 40, 15, 29, 497, 144},
    {"sun", 428, 82, 398, 60, 458, 104},
    {"cloud", 300, 80, 262, 70, 338, 88},
    {"lighthouse flag", 182, 34, 178, 31, 191, 37},
    {"lighthouse dome", 178, 46, 167, 42, 189, 50},
    {"lantern pane", 173, 53, 168, 50, 178, 57},
    {"gallery railing", 162, 61, 157, 57, 168, 65},
    {"gallery deck", 160, 67, 154, 65, 202, 70},
    {"top band", 178, 78, 161, 70, 195, 86},
    {"middle band", 178, 94, 159, 86, 198, 102},
    {"bottom band", 165, 112, 156, 102, 200, 120},
    {"lighthouse door", 178, 114, 172, 106, 184, 120},
    {"house roof", 120, 94, 97, 84, 142, 100},
    {"chimney", 105, 88, 102, 84, 108, 95},
    {"house wall", 104, 104, 100, 100, 140, 120},
    {"house door", 112, 114, 108, 107, 117, 120},
    {"house window", 129, 110, 124, 106, 134, 114},
    {"point of land", 60, 140, 15, 120, 230, 160},
    {"sea", 300, 170, 15, 145, 497, 221},
    {"sand", 60, 250, 15, 204, 497, 297},
    {"hat crown", 152, 159, 138, 156, 166, 162},
    {"hat band", 152, 165, 138, 162, 166, 167},
    {"hat brim", 150, 169, 126, 167, 178, 171},
    {"face", 145, 180, 136, 171, 168, 189},
    {"eye", 159, 178, 155, 173, 163, 183},
    {"neck", 152, 192, 149, 189, 156, 196},
    {"shirt and sleeve", 150, 215, 133, 196, 178, 234},
    {"arm", 188, 218, 176, 207, 198, 229},
    {"hand", 204, 225, 197, 220, 211, 230},
    {"shorts", 150, 245, 136, 234, 174, 256},
    {"front leg", 180, 247, 174, 241, 197, 276},
    {"front shoe", 190, 283, 184, 276, 211, 287},
    {"kneeling leg", 150, 268, 118, 256, 172, 288},
    {"back shoe", 112, 282, 105, 276, 118, 288},
    {"sand under the arm", 185, 235, 15, 204, 497, 297},
    {"spade handle above the hand", 198, 212, 192, 202, 205, 221},
    {"spade handle below the hand", 213, 240, 205, 228, 224, 258},
    {"spade blade", 222, 268, 213, 254, 231, 280},
    {"left tower", 266, 250, 252, 188, 282, 286},
    {"right tower", 372, 250, 358, 188, 388, 286},
    {"tower window", 267, 221, 264, 215, 270, 228},
    {"keep", 320, 220, 300, 176, 340, 236},
    {"keep window", 320, 205, 314, 201, 326, 209},
    {"castle wall", 290, 260, 282, 230, 358, 286},
    {"castle door", 320, 275, 312, 260, 328, 286},
    {"castle flag", 326, 155, 320, 150, 338, 160},
    {"sand behind the castle", 290, 220, 282, 206, 300, 236},
    {"inside the bucket", 438, 250, 410, 242, 466, 258},
    {"bucket under the rim", 438, 261, 411, 254, 465, 264},
    {"bucket stripe", 438, 269, 413, 264, 463, 274},
    {"bucket bottom", 438, 282, 416, 274, 460, 292},
    {"under the bucket handle", 438, 235, 414, 228, 462, 245},
};

TEST_F(GrinningFigureBeach, EachPressFillsOneElement) {
  // Much of the figure mirrors about column 256: the left ear spans 130 to 163 and the right one
  // 349 to 382, each pair adding up to 512. The arms do not quite follow this. Mirroring the left
  // arm gives 328 to 387 by 174 to 222, while the right arm's row has 328 to 388 by 175 to 223, so
  // don't work out one side from the other. The mouth is entered twice with the same limits, from
  // its middle and from its corner.
  expect_areas_stay_inside(kFigure, kFigureAreas, CanvasEdge::inner_box);
  // Many beach areas are only a few pixels across, such as the lighthouse flag with rows 31 to 37,
  // so even a small shift of a shape calls for new seeds and limits.
  expect_areas_stay_inside(kBeach, kBeachAreas, CanvasEdge::inner_box);
}

}  // namespace
