// Page-1 pictures 1, 2, 3 and 5: outline colours, bounds, repeatability and closed areas.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "picture_checks.h"
#include "pictures/picture_list.h"
#include "services/fill.h"
#include "services/screen.h"

namespace {

constexpr Picture kHouse{"house", page1_picture1};
constexpr Picture kCastle{"castle", page1_picture2};
constexpr Picture kTree{"tree", page1_picture3};
constexpr Picture kFace{"face", page1_picture5};

// The areas in these tests are measured against the canvas frame, not the inner box, so their
// outer limits run from 14 to 499 and from 28 to 298.
class HouseCastleTreeFace : public PictureTest {};

TEST_F(HouseCastleTreeFace, DrawOnlyOutlinesInsideTheCanvas) {
  // The first three open with a plot in colour 2 at the corner.
  expect_strokes(kHouse, 2000, 2);
  expect_strokes(kCastle, 2000, 2);
  expect_strokes(kTree, 2000, 2);
  // The face has no such opening plot, so its corner pixel must be blank.
  expect_strokes(kFace, 2000, 0);
}

TEST_F(HouseCastleTreeFace, DrawTheSamePixelsEachTime) {
  // clear_canvas runs before each drawing here, so the frame is part of the pixels compared.
  for (const Picture& p : {kHouse, kCastle, kTree, kFace})
    expect_same_pixels_twice(p, CanvasEdge::frame);
}

// Neighbouring boxes share a coordinate instead of leaving a line out: the front wall spans 146 to
// 226 and the side wall 226 to 346. A fill that gets through the wall between them still goes past
// 226 and fails. The right fir tree is the left one moved by 360. The trunk behind the fence stops
// at y = 218, where the gap between the rails starts.
TEST_F(HouseCastleTreeFace, HouseAreasAreClosed) {
  const PictureArea areas[] = {
      {"sky above the mountains", 50, 40, 14, 28, 499, 122},
      {"sun", 300, 56, 280, 41, 320, 71},
      {"chimney", 274, 110, 266, 100, 282, 120},
      {"gable", 186, 150, 146, 120, 226, 160},
      {"roof", 250, 130, 186, 120, 346, 160},
      {"front wall", 160, 200, 146, 160, 226, 240},
      {"side wall", 240, 230, 226, 160, 346, 240},
      {"door", 186, 220, 174, 200, 198, 240},
      {"left window pane", 250, 190, 246, 180, 263, 196},
      {"right window pane", 320, 205, 313, 196, 330, 212},
      {"path", 186, 260, 116, 240, 256, 298},
      {"left fir tree", 80, 150, 24, 108, 136, 186},
      {"left trunk behind the fence", 80, 205, 73, 186, 87, 218},
      {"right fir tree", 440, 150, 384, 108, 496, 186},
      {"right trunk", 440, 205, 433, 186, 447, 216},
      {"picket", 35, 230, 30, 206, 40, 240},
      {"gap between the rails", 44, 224, 40, 218, 48, 230},
      {"gap below the lower rail", 44, 235, 40, 230, 48, 240},
      {"picket cut by the canvas edge", 18, 225, 14, 206, 22, 240},
      {"gap at the right edge", 494, 224, 490, 218, 499, 230},
      {"picket behind the well", 394, 230, 390, 218, 398, 240},
      {"pond", 418, 285, 343, 264, 493, 296},
      {"well roof", 418, 200, 384, 184, 452, 218},
      {"well frame", 405, 232, 398, 218, 438, 240},
      {"bucket", 418, 233, 411, 229, 425, 237},
      {"well rim", 418, 250, 392, 240, 444, 264},
      {"ground in front", 80, 290, 14, 240, 499, 298},
  };
  expect_areas_stay_inside(kHouse, areas, CanvasEdge::frame);
}

// The right front tower repeats the left one 250 pixels further on, and the two pointed roofs lie
// 120 apart. Some boxes enclose others: the winding road lies within the hill's limits, and the
// gate within those of the crenellated wall, so it is the inner row that shows a gap in the shared
// outline.
TEST_F(HouseCastleTreeFace, CastleAreasAreClosed) {
  const PictureArea areas[] = {
      {"sky", 200, 40, 14, 28, 499, 150},
      {"sun", 62, 62, 40, 46, 84, 78},
      {"left front tower", 60, 200, 38, 145, 88, 255},
      {"its battlements", 60, 140, 33, 122, 93, 145},
      {"right front tower", 310, 200, 288, 145, 338, 255},
      {"tower window", 63, 172, 58, 159, 68, 180},
      {"rear tower", 128, 150, 108, 110, 148, 160},
      {"its pointed roof", 128, 100, 103, 85, 153, 110},
      {"its pennant", 130, 77, 128, 71, 134, 83},
      {"other rear tower's roof", 248, 100, 223, 85, 273, 110},
      {"crenellated wall", 140, 170, 88, 152, 288, 255},
      {"gate", 180, 225, 168, 195, 208, 255},
      {"bridge plank", 200, 260, 168, 255, 208, 280},
      {"road", 200, 290, 150, 280, 226, 298},
      {"moat", 30, 260, 14, 240, 362, 280},
      {"hill", 400, 200, 331, 160, 499, 220},
      {"winding road", 430, 190, 397, 160, 453, 220},
      {"small castle", 440, 150, 408, 129, 453, 160},
      {"its tower", 430, 125, 420, 104, 440, 134},
  };
  expect_areas_stay_inside(kCastle, areas, CanvasEdge::frame);
}

// Pot rim, pot and stand are stacked and meet at y = 221 and 243, so a missing line between two of
// them takes the fill past a limit. Elements that others partly hide are pressed where they still
// show, such as the piece of the stand's leg between y = 249 and 264.
TEST_F(HouseCastleTreeFace, TreeAreasAreClosed) {
  const PictureArea areas[] = {
      {"pelmet", 200, 32, 14, 28, 499, 36},
      {"curtain fold", 60, 60, 14, 36, 126, 218},
      {"curtain tie", 60, 122, 14, 118, 96, 126},
      {"window pane", 130, 100, 124, 48, 212, 120},
      {"shelf", 115, 200, 108, 196, 404, 203},
      {"fir tree", 256, 140, 174, 74, 338, 206},
      {"ornament", 256, 94, 249, 89, 263, 99},
      {"bow loop at the tip", 243, 69, 236, 62, 256, 76},
      {"knot of the bow", 256, 69, 250, 63, 262, 75},
      {"trunk", 256, 210, 249, 206, 263, 214},
      {"pot rim", 256, 217, 232, 214, 280, 221},
      {"pot", 256, 230, 236, 221, 276, 243},
      {"stand", 256, 246, 214, 243, 298, 249},
      {"stand leg above the front present", 223, 256, 220, 249, 226, 264},
      {"panel", 200, 230, 146, 220, 366, 254},
      {"wall between the legs", 250, 260, 226, 256, 286, 266},
      {"present", 70, 258, 60, 240, 126, 284},
      {"ribbon over the lid", 88, 275, 85, 240, 98, 284},
      {"bow on a present", 88, 240, 82, 233, 96, 247},
      {"front present", 250, 276, 239, 264, 268, 281},
      {"present on the right", 410, 270, 372, 236, 442, 286},
      {"floor", 30, 290, 14, 266, 499, 298},
  };
  expect_areas_stay_inside(kTree, areas, CanvasEdge::frame);
}

// Head, face and plate are centred on x = 215. The box of the rim covers the whole plate, so its
// seed sits at x = 40, left of the inner plate's limit of 65. The eye and its pupil are nested in
// the same way, with the eye's seed above the pupil.
TEST_F(HouseCastleTreeFace, FaceAreasAreClosed) {
  const PictureArea areas[] = {
      {"brim", 215, 138, 123, 118, 307, 158},
      {"hat", 215, 100, 164, 53, 266, 121},
      {"ball on its tip", 215, 44, 200, 33, 230, 55},
      {"face", 150, 190, 127, 151, 303, 254},
      {"eye", 183, 168, 169, 166, 197, 186},
      {"pupil", 186, 178, 181, 174, 191, 182},
      {"nose", 215, 200, 205, 193, 225, 207},
      {"mouth", 215, 230, 179, 198, 251, 240},
      {"cheek", 161, 208, 149, 199, 173, 217},
      {"plate rim", 40, 264, 20, 235, 410, 293},
      {"plate", 100, 264, 65, 242, 365, 286},
  };
  expect_areas_stay_inside(kFace, areas, CanvasEdge::frame);
}

// Each balloon opens into its knot, so one press colours both and nothing else.
TEST_F(HouseCastleTreeFace, BalloonAndKnotFillTogether) {
  // The area takes in balloon and knot together. knot_y is a row in the knot, 4 above the bottom
  // limit in each entry, and is read in the column of the seed.
  struct Balloon {
    PictureArea area;
    int knot_y;
  };
  const Balloon balloons[] = {
      {{"balloon 1", 381, 138, 361, 114, 401, 170}, 166},
      {{"balloon 2", 446, 130, 426, 108, 466, 160}, 156},
      {{"balloon 3", 411, 176, 389, 150, 433, 210}, 206},
      {{"balloon 4", 471, 68, 447, 44, 495, 100}, 96},
      {{"balloon 5", 422, 80, 402, 58, 442, 110}, 106},
      {{"balloon 6", 381, 60, 361, 38, 401, 90}, 86},
  };
  SCOPED_TRACE(kFace.name);
  draw_on_fresh_canvas(kFace.draw, CanvasEdge::frame);
  const std::vector<uint8_t> picture = page_pixels();
  for (const Balloon& b : balloons) {
    restore_pixels(picture);
    expect_fill_stays_inside(b.area);
    // Staying inside the box is not enough: a fill stopped at the neck would pass that check with
    // the knot still blank. 15 is the paint expect_fill_stays_inside uses.
    EXPECT_EQ(pixel(b.area.x, b.knot_y), 15) << b.area.element << ": its knot stays unfilled";
  }
}

// The plate passes behind the head and the face arc's radius is rubbed out: across the
// forehead nothing breaks the face, and across the chin only the mouth does.
TEST_F(HouseCastleTreeFace, NothingShowsThroughTheFace) {
  draw_on_fresh_canvas(kFace.draw, CanvasEdge::frame);
  // Painting the face turns the question into one about colour: in a row across it, whatever is
  // not 15 between the outermost painted pixels interrupts the face.
  fill_area(at(150, 190), 15, 7);
  // The rows at 159 to 164 cross the forehead. Those from 232 to 240 cross the mouth, whose lower
  // limit is 240, and those from 242 on cross the chin below it, where the paint must be unbroken
  // again.
  const struct {
    int y, breaks;
  } rows[] = {{159, 0}, {160, 0}, {162, 0}, {164, 0}, {232, 1}, {234, 1}, {236, 1},
              {238, 1}, {240, 1}, {242, 0}, {244, 0}, {246, 0}, {250, 0}, {252, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.y);
    int first = -1, last = -1;
    // The scan reaches past the face's limits of 127 and 303 on both sides, so first and last mark
    // the ends of the paint in this row.
    for (int x = 120; x <= 310; ++x)
      if (pixel(x, row.y) == 15) {
        if (first < 0) first = x;
        last = x;
      }
    // A row without paint would leave both ends at -1 and count no breaks, which would pass for a
    // row that expects 0.
    ASSERT_GE(first, 0);
    int breaks = 0;
    // A break is counted where paint gives way to something else, so its width does not matter: 15
    // 15 7 0 7 15 is one break. That is why the mouth, outline and inside together, counts as 1.
    // The pixel at last is painted, so each counted break has paint on both sides.
    for (int x = first + 1; x <= last; ++x)
      if (pixel(x, row.y) != 15 && pixel(x - 1, row.y) == 15) ++breaks;
    EXPECT_EQ(breaks, row.breaks);
  }
}

}  // namespace
