// Page-2 pictures 2 (personal computer), 4 (lake with jetty and cabin), 5 (barn and silo)
// and 8 (town traffic): outline colour, extent, repeatability and closed areas.
#include <gtest/gtest.h>

#include "picture_checks.h"
#include "pictures/picture_list.h"
#include "services/text.h"

namespace {

// Four pictures go through the same three kinds of check: strokes, repeated drawing and closed
// areas. The first two loop over kPictures, so a picture added there is covered at once, but its
// areas are checked only when it also gets a table and a call in the last test. The lake has an
// extra stroke test, because its result could depend on the text colour set before it is drawn.
// Each table holds pixel positions of one drawing and has to be kept in step with it.
constexpr Picture kComputer{"computer", page2_picture2};
constexpr Picture kLake{"lake", page2_picture4};
constexpr Picture kBarn{"barn", page2_picture5};
constexpr Picture kTraffic{"town traffic", page2_picture8};
constexpr Picture kPictures[] = {kComputer, kLake, kBarn, kTraffic};

class ComputerLakeBarnTraffic : public PictureTest {};

TEST_F(ComputerLakeBarnTraffic, StrokesAreColour7InsideTheCanvas) {
  for (const Picture& p : kPictures) expect_strokes(p, 2000);
}

// Picture 4's plots have no colour, so they draw in whatever the text foreground is; the
// string after each must cover that pixel in colour 7.
TEST_F(ComputerLakeBarnTraffic, LakeOutlinesDoNotTakeTheTextColour) {
  // The colour is set inside the drawing function, just before the picture, so that it is in force
  // when the plots are made. 12 differs from 7, so a plotted pixel that the following string
  // misses stays 12 and shows up as a wrong colour; with 7 as the text colour it would go
  // unnoticed. The lambda captures nothing, so it can convert to a plain function pointer.
  expect_strokes({"picture 4 over text colour 12",
                  [] {
                    set_text_colour(12);
                    page2_picture4();
                  }},
                 2000);
}

TEST_F(ComputerLakeBarnTraffic, SamePixelsEachTime) {
  // Repeating a drawing is about its strokes alone, so the canvas edge stays open here, unlike in
  // the area test.
  for (const Picture& p : kPictures) expect_same_pixels_twice(p, CanvasEdge::open);
}

// A box on the inner line of the canvas frame closes the areas that reach the edges.
const PictureArea kComputerAreas[] = {
    {"desk", 20, 100, 15, 29, 497, 297},
    {"monitor case", 105, 40, 103, 37, 411, 179},
    {"bezel", 120, 50, 119, 49, 341, 169},
    {"screen", 250, 120, 131, 59, 329, 159},
    {"upper knob", 371, 84, 364, 70, 390, 90},
    {"lower knob", 383, 114, 364, 100, 390, 120},
    {"monitor button", 377, 144, 366, 137, 388, 151},
    {"stand neck", 257, 188, 236, 181, 278, 195},
    {"stand foot", 257, 205, 191, 197, 323, 213},
    {"system unit", 50, 220, 43, 215, 471, 283},
    {"drive panel", 66, 230, 63, 227, 211, 271},
    {"drive slot", 120, 239, 75, 237, 175, 241},
    {"eject button", 192, 239, 185, 235, 199, 243},
    {"vent", 240, 235, 239, 227, 242, 243},
    {"last vent", 331, 235, 330, 227, 333, 243},
    {"button", 247, 260, 239, 255, 255, 265},
    {"lock", 375, 244, 373, 235, 399, 253},
    {"keyhole", 386, 244, 383, 242, 389, 246},
    {"power switch", 431, 240, 429, 229, 451, 261},
    {"rocker", 440, 245, 435, 235, 445, 255},
    {"foot", 85, 287, 71, 285, 99, 289},
};

// Rectangles can overlap almost completely when the shapes wind around each other. Banks and lake
// both span columns 15 to 497, and each of their seeds, (30, 160) and (250, 196), lies inside both
// rectangles. What decides the area is the side of the shoreline a seed is on, so move these seeds
// with care. Neighbours may also share a limit, as the post top and the near post do at row 249.
const PictureArea kLakeAreas[] = {
    {"sky", 300, 40, 15, 29, 497, 145},
    {"leaves", 78, 60, 17, 35, 147, 141},
    {"trunk", 82, 180, 68, 139, 96, 213},
    {"mountains", 200, 120, 126, 83, 411, 145},
    {"left snow cap", 178, 72, 167, 64, 193, 84},
    {"right snow cap", 342, 80, 331, 74, 357, 90},
    {"sun", 262, 115, 225, 103, 299, 123},
    {"banks", 30, 160, 15, 147, 497, 296},
    {"lake", 250, 196, 15, 155, 497, 297},
    {"lily pad", 118, 256, 103, 251, 133, 261},
    {"roof", 444, 120, 398, 109, 490, 155},
    {"round window", 444, 138, 437, 133, 451, 143},
    {"chimney", 467, 120, 463, 107, 471, 134},
    {"log", 440, 160, 409, 157, 483, 163},
    {"log end", 404, 160, 399, 157, 409, 163},
    {"window pane", 422, 174, 417, 169, 427, 179},
    {"door", 461, 190, 451, 173, 471, 203},
    {"end of the jetty", 257, 213, 239, 211, 275, 215},
    {"plank", 257, 244, 220, 237, 295, 251},
    {"near post", 182, 270, 177, 249, 187, 289},
    {"post top", 182, 246, 177, 243, 187, 249},
    {"far post", 225, 205, 223, 196, 227, 215},
};

// The silo splits the field, so each piece needs its own seed. The silo spans columns 27 to 85,
// the strip on its left ends at 25 and the one on its right starts at 87, which leaves columns 26
// and 86 to the outline. The roof trim runs around the gable, and its seed (116, 130) also lies in
// the gable's rectangle.
const PictureArea kBarnAreas[] = {
    {"sky", 300, 40, 15, 29, 497, 210},
    {"sun", 436, 62, 407, 55, 465, 97},
    {"sun's eye", 427, 70, 425, 69, 429, 71},
    {"silo dome", 56, 70, 27, 55, 85, 111},
    {"silo band", 56, 116, 27, 109, 85, 119},
    {"silo", 56, 140, 27, 117, 85, 171},
    {"foot of the silo", 56, 250, 27, 237, 85, 275},
    {"roof trim", 116, 130, 104, 67, 277, 153},
    {"cupola roof", 190, 42, 170, 32, 209, 47},
    {"cupola", 178, 60, 175, 49, 205, 73},
    {"cupola window", 190, 58, 185, 53, 195, 62},
    {"gable", 140, 140, 112, 75, 269, 149},
    {"hay loft", 190, 100, 169, 91, 211, 123},
    {"hay", 190, 124, 169, 116, 211, 127},
    {"barn wall", 130, 200, 111, 151, 269, 275},
    {"door brace", 170, 195, 152, 187, 189, 229},
    {"shed roof", 320, 183, 271, 164, 372, 203},
    {"shed", 300, 260, 271, 170, 361, 275},
    {"shed window pane", 290, 222, 285, 217, 295, 227},
    {"far hill", 450, 200, 353, 186, 497, 275},
    {"near hill", 480, 250, 381, 217, 497, 275},
    {"field between silo and barn", 98, 250, 87, 205, 109, 275},
    {"field left of the silo", 20, 250, 15, 206, 25, 275},
    {"path", 190, 290, 120, 277, 259, 297},
    {"yard", 30, 290, 15, 277, 147, 297},
};

// Small shapes leave little room for the seed: the airliner window covers rows 61 to 63, and its
// seed sits on row 62, one row from either limit. A ring needs a seed beside its hole, so the
// lorry tyre starts at column 48, six columns left of the hub's limit at 54.
const PictureArea kTrafficAreas[] = {
    {"sky", 300, 40, 15, 29, 497, 229},
    {"airliner", 60, 66, 41, 57, 222, 71},
    {"tail fin", 46, 48, 38, 37, 73, 55},
    {"airliner window", 88, 62, 81, 61, 95, 63},
    {"wing", 124, 80, 100, 73, 146, 91},
    {"engine", 162, 81, 151, 77, 173, 85},
    {"helicopter cabin", 415, 92, 379, 73, 429, 99},
    {"helicopter window", 392, 80, 379, 73, 403, 85},
    {"tail boom", 440, 85, 429, 81, 469, 90},
    {"tail rotor", 478, 84, 471, 79, 485, 89},
    {"left cloud", 80, 125, 41, 117, 129, 137},
    {"right cloud", 416, 140, 377, 129, 465, 149},
    {"flag", 262, 70, 257, 66, 276, 74},
    {"dome", 256, 120, 225, 106, 287, 145},
    {"cornice", 256, 150, 207, 147, 305, 155},
    {"column", 224, 180, 221, 157, 227, 205},
    {"door", 256, 195, 251, 183, 261, 205},
    {"top step", 256, 210, 207, 207, 305, 213},
    {"bottom step", 256, 226, 187, 223, 325, 229},
    {"road", 100, 290, 15, 231, 497, 297},
    {"lorry's box", 70, 200, 23, 181, 123, 243},
    {"stripe on the box", 70, 250, 23, 245, 123, 261},
    {"lorry's cab", 140, 240, 125, 205, 177, 261},
    {"cab window", 145, 218, 131, 211, 168, 225},
    {"lorry tyre", 48, 268, 43, 256, 77, 280},
    {"lorry hub", 60, 268, 54, 264, 66, 272},
    {"front of the van", 400, 240, 335, 205, 423, 261},
    {"van window", 400, 218, 374, 211, 413, 225},
    {"back of the van", 450, 220, 425, 205, 487, 239},
    {"stripe on the van", 450, 250, 425, 241, 487, 261},
    {"van tyre", 358, 268, 353, 256, 387, 280},
};

TEST_F(ComputerLakeBarnTraffic, EachPressFillsOneElement) {
  // Each picture goes with its own table, and the limits assume the inner box: areas that meet the
  // canvas edge end at columns 15 and 497 and at rows 29 and 297, so another CanvasEdge value
  // would call for other numbers.
  expect_areas_stay_inside(kComputer, kComputerAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kLake, kLakeAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kBarn, kBarnAreas, CanvasEdge::inner_box);
  expect_areas_stay_inside(kTraffic, kTrafficAreas, CanvasEdge::inner_box);
}

}  // namespace
