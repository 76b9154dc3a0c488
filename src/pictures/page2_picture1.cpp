/*
 * Draws the fox scene as bare lines and arcs, using absolute coordinates throughout, so no call
 * depends on where the one before it ended. Jagged shapes are point tables handed to one helper,
 * while simple strokes and curves are drawn directly. Shapes join because neighbouring tables
 * repeat the same end points, so a shared point has to be changed in each table that holds it. The
 * ground at y 280 is the common base of the rock, the flower stems and the grass.
 */
#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

namespace {

// Joins the points of a table with lines, as one jagged outline.
template <int N>
void outline(const int (&points)[N][2]) {
  // N comes from the table itself, so points can be added without touching a count. N points give
  // N - 1 lines and the last is not joined to the first: the four points of the crack make three
  // lines. A closed shape needs its first point repeated or another line to finish it.
  for (int i = 1; i < N; ++i)
    draw_line(at(points[i - 1][0], points[i - 1][1]), at(points[i][0], points[i][1]), 7);
}

}  // namespace

// Animal on a rock: a fox lying on a boulder with its head raised, grass, flowers and the sun.
void page2_picture1() {
  // the sun and its four rays
  draw_circle(at(442, 78), 42, 7);
  // Each ray is two lines sharing a tip, from the sun's rim out and back again. The tips at
  // 388,39, 366,78, 388,117 and 442,134 point left and down.
  draw_line(at(423, 52), at(388, 39), 7);
  draw_line(at(388, 39), at(407, 64), 7);
  draw_line(at(404, 70), at(366, 78), 7);
  draw_line(at(366, 78), at(404, 86), 7);
  draw_line(at(407, 92), at(388, 117), 7);
  draw_line(at(388, 117), at(423, 104), 7);
  draw_line(at(431, 106), at(442, 134), 7);
  draw_line(at(442, 134), at(453, 106), 7);

  // the ground
  draw_line(at(14, 280), at(499, 280), 7);

  // the rock and its cracks
  const int rock_left[][2] = {
      {72, 280}, {66, 273}, {61, 265}, {58, 257}, {58, 247}, {62, 239}, {67, 231}, {74, 225},
      {82, 221}, {91, 218}, {100, 215},
  };
  outline(rock_left);
  // Overlaps both sides by two pixels, running from 98 to 385 while the left side ends at 100 and
  // the right one starts at 383, so no gap shows at the corners.
  draw_line(at(98, 215), at(385, 215), 7);
  const int rock_right[][2] = {
      {383, 215}, {391, 220}, {397, 226}, {401, 235}, {402, 244}, {400, 253}, {401, 262}, {404, 271},
      {402, 280},
  };
  outline(rock_right);
  const int crack[][2] = {
      {206, 215}, {212, 236}, {196, 252}, {204, 280},
  };
  outline(crack);
  const int ledge[][2] = {
      {212, 236}, {262, 248}, {300, 280},
  };
  // Branches off the crack at its second point, 212,236.
  outline(ledge);
  const int chip[][2] = {
      {66, 240}, {86, 246}, {98, 264}, {94, 280},
  };
  outline(chip);
  const int seam[][2] = {
      {330, 215}, {338, 238}, {372, 246}, {401, 244},
  };
  // Runs from the top of the rock to within a pixel of its right side, which passes through
  // 402,244.
  outline(seam);

  // the head: crown, ears and furry cheeks
  draw_circle(at(177, 112), 40, 7, {.start = 0.5f, .end = 2.64f});
  // The ears mirror each other about x 177: 143 and 211 are both 34 away, the tips at 135 and 219
  // both 42. Move a point on one side and its partner has to move the other way.
  draw_line(at(143, 100), at(135, 56), 7);
  draw_line(at(135, 56), at(166, 85), 7);
  draw_line(at(147, 95), at(142, 70), 7);
  draw_line(at(142, 70), at(160, 87), 7);
  draw_line(at(211, 100), at(219, 56), 7);
  draw_line(at(219, 56), at(188, 85), 7);
  draw_line(at(207, 95), at(212, 70), 7);
  draw_line(at(212, 70), at(194, 87), 7);
  const int face[][2] = {
      {143, 97}, {130, 108}, {138, 110}, {124, 122}, {134, 124}, {126, 136}, {139, 136}, {135, 146},
      {149, 146}, {163, 153}, {177, 156}, {191, 153}, {205, 146}, {219, 146}, {215, 136}, {228, 136},
      {220, 124}, {230, 122}, {216, 110}, {224, 108}, {211, 97},
  };
  // The 21 points are symmetric about the chin at 177,156. The outline stays open between 143,97
  // and 211,97, where the crown's arc closes the head.
  outline(face);

  // the eyes, the nose and the mouth
  draw_circle(at(161, 112), 9, 7, {.aspect = 0.55f});
  // With an aspect above 1 the radius is the height, so the pupil is 3 high and 3 / 1.5 = 2 wide
  // from its centre, upright inside an eye that is wider than tall.
  draw_circle(at(161, 112), 3, 7, {.aspect = 1.5f});
  draw_circle(at(193, 112), 9, 7, {.aspect = 0.55f});
  draw_circle(at(193, 112), 3, 7, {.aspect = 1.5f});
  draw_circle(at(177, 130), 6, 7, {.aspect = 0.6f});
  draw_line(at(177, 133), at(177, 139), 7);
  // The two halves of the mouth meet at x 177, since 171 + 6 and 183 - 6 are equal, right under
  // the line from the nose.
  draw_circle(at(171, 138), 6, 7, {.start = 3.0f, .end = 6.28f});
  draw_circle(at(183, 138), 6, 7, {.start = 3.14f, .end = 0.14f});
  draw_line(at(162, 135), at(140, 131), 7);
  draw_line(at(162, 139), at(142, 143), 7);
  draw_line(at(192, 135), at(214, 131), 7);
  draw_line(at(192, 139), at(212, 143), 7);

  // the ruff of the chest and the foreleg with its paw
  const int ruff[][2] = {
      {135, 146}, {129, 150}, {132, 153}, {125, 157}, {128, 160}, {124, 165}, {128, 167}, {125, 174},
      {130, 175}, {130, 181}, {135, 181}, {136, 187}, {140, 186},
  };
  // Starts on the cheek point 135,146 of the face and ends at 140,186, where the foreleg begins.
  outline(ruff);
  draw_line(at(140, 186), at(107, 196), 7);
  // The left half of a circle, open towards the leg. The hind paw uses the same angles with radius
  // 12.
  draw_circle(at(107, 206), 13, 7, {.start = 1.45f, .end = 4.85f});
  draw_line(at(116, 192), at(116, 216), 7);
  draw_line(at(99, 214), at(101, 207), 7);
  draw_line(at(107, 216), at(108, 209), 7);
  // Start is greater than end, so the arc passes through zero and draws the right half.
  draw_circle(at(140, 203), 16, 7, {.start = 5.5f, .end = 1.7f});

  // the furry back, the rump and the hind leg with its paw
  const int back[][2] = {
      {230, 122}, {240, 119}, {242, 125}, {253, 122}, {254, 127}, {265, 125}, {267, 131}, {277, 128},
      {279, 134}, {289, 131}, {291, 136}, {300, 131}, {303, 136}, {313, 131}, {316, 136}, {326, 132},
      {328, 137}, {338, 133}, {341, 138}, {351, 135}, {353, 141}, {364, 140}, {364, 146},
  };
  // Joins the cheek at 230,122 to the start of the rump at 364,146.
  outline(back);
  const int rump[][2] = {
      {364, 146}, {374, 154}, {381, 166}, {384, 182}, {382, 200}, {378, 216},
  };
  outline(rump);
  // The haunch curves from the back, near 353,135, down to the hind paw, near 315,207.
  draw_circle(at(362, 186), 52, 7, {.start = 1.75f, .end = 3.56f, .aspect = 1.0f});
  draw_circle(at(300, 207), 12, 7, {.start = 1.45f, .end = 4.85f});
  draw_line(at(300, 198), at(319, 198), 7);

  // tufts of fur on the shoulder, the chest, the haunch and the tail
  draw_line(at(252, 150), at(258, 155), 7);
  // Every stroke of fur goes 6 right and 5 down, so only its starting point differs.
  draw_line(at(264, 160), at(270, 165), 7);
  draw_line(at(248, 166), at(254, 171), 7);
  draw_line(at(152, 160), at(158, 165), 7);
  draw_line(at(158, 172), at(164, 177), 7);
  draw_line(at(362, 172), at(368, 177), 7);
  draw_line(at(374, 188), at(380, 193), 7);
  draw_line(at(358, 192), at(364, 197), 7);
  draw_line(at(420, 190), at(426, 195), 7);
  draw_line(at(422, 222), at(428, 227), 7);

  // the bushy tail with its tip
  const int tail_top[][2] = {
      {374, 154}, {381, 149}, {384, 153}, {390, 147}, {394, 151}, {402, 151}, {403, 155}, {411, 155},
      {411, 160}, {420, 163}, {418, 167}, {426, 171}, {423, 176}, {431, 180}, {428, 184}, {434, 191},
      {429, 194}, {435, 201}, {430, 204}, {436, 211}, {432, 214}, {436, 221}, {431, 223}, {435, 231},
      {429, 233}, {433, 241}, {428, 243},
  };
  // The tail leaves the rump at its second point, 374,154. The three outlines then run on through
  // 428,243 and 412,243 and come back to the rump at 384,182.
  outline(tail_top);
  const int tail_tip[][2] = {
      {428, 243}, {430, 249}, {425, 250}, {427, 256}, {423, 256}, {423, 262}, {419, 262}, {419, 268},
      {415, 268}, {415, 272}, {412, 270}, {406, 266}, {410, 263}, {405, 259}, {408, 256}, {406, 251},
      {410, 250}, {408, 244}, {412, 243},
  };
  outline(tail_tip);
  const int tail_under[][2] = {
      {412, 243}, {408, 236}, {413, 233}, {408, 226}, {413, 224}, {409, 217}, {414, 215}, {407, 209},
      {411, 205}, {404, 200}, {408, 196}, {400, 196}, {401, 191}, {392, 191}, {392, 187}, {384, 187},
      {384, 182},
  };
  outline(tail_under);
  const int tip_line[][2] = {
      {428, 243}, {420, 247}, {412, 243},
  };
  // Marks off the tip between the two points where the tip's outline meets the upper and lower
  // edges.
  outline(tip_line);

  // two clusters of flowers
  draw_circle(at(40, 150), 8, 7);
  // All six flowers use the same offsets from their centre: petals at 0,-9, then 12 to either side
  // and 1 up, then 8 to either side and 8 down. Each petal's arc leaves a gap facing the centre,
  // the top one from 4.36 to 5.06, which is straight down. To move a flower, shift its six circles
  // together.
  draw_circle(at(40, 141), 9, 7, {.start = 5.06f, .end = 4.36f, .aspect = 0.55f});
  draw_circle(at(28, 149), 8, 7, {.start = 0.48f, .end = 5.57f, .aspect = 0.6f});
  draw_circle(at(52, 149), 8, 7, {.start = 3.86f, .end = 2.66f, .aspect = 0.6f});
  draw_circle(at(32, 158), 8, 7, {.start = 1.17f, .end = 0.74f, .aspect = 0.6f});
  draw_circle(at(48, 158), 8, 7, {.start = 2.4f, .end = 1.97f, .aspect = 0.6f});
  draw_circle(at(78, 164), 8, 7);
  draw_circle(at(78, 155), 9, 7, {.start = 5.06f, .end = 4.36f, .aspect = 0.55f});
  draw_circle(at(66, 163), 8, 7, {.start = 0.48f, .end = 5.57f, .aspect = 0.6f});
  draw_circle(at(90, 163), 8, 7, {.start = 3.86f, .end = 2.66f, .aspect = 0.6f});
  draw_circle(at(70, 172), 8, 7, {.start = 1.17f, .end = 0.74f, .aspect = 0.6f});
  draw_circle(at(86, 172), 8, 7, {.start = 2.4f, .end = 1.97f, .aspect = 0.6f});
  draw_circle(at(46, 188), 8, 7);
  draw_circle(at(46, 179), 9, 7, {.start = 5.06f, .end = 4.36f, .aspect = 0.55f});
  draw_circle(at(34, 187), 8, 7, {.start = 0.48f, .end = 5.57f, .aspect = 0.6f});
  draw_circle(at(58, 187), 8, 7, {.start = 3.86f, .end = 2.66f, .aspect = 0.6f});
  draw_circle(at(38, 196), 8, 7, {.start = 1.17f, .end = 0.74f, .aspect = 0.6f});
  draw_circle(at(54, 196), 8, 7, {.start = 2.4f, .end = 1.97f, .aspect = 0.6f});
  // The three stems fan out from one root at 36,280, inside the first grass tuft. This one stops
  // at 200, beneath the lowest flower, so it does not cross the petals on its way up.
  draw_line(at(36, 280), at(39, 200), 7);
  draw_line(at(36, 280), at(77, 174), 7);
  draw_line(at(36, 280), at(46, 196), 7);
  draw_circle(at(474, 170), 8, 7);
  draw_circle(at(474, 161), 9, 7, {.start = 5.06f, .end = 4.36f, .aspect = 0.55f});
  draw_circle(at(462, 169), 8, 7, {.start = 0.48f, .end = 5.57f, .aspect = 0.6f});
  draw_circle(at(486, 169), 8, 7, {.start = 3.86f, .end = 2.66f, .aspect = 0.6f});
  draw_circle(at(466, 178), 8, 7, {.start = 1.17f, .end = 0.74f, .aspect = 0.6f});
  draw_circle(at(482, 178), 8, 7, {.start = 2.4f, .end = 1.97f, .aspect = 0.6f});
  draw_circle(at(457, 196), 8, 7);
  draw_circle(at(457, 187), 9, 7, {.start = 5.06f, .end = 4.36f, .aspect = 0.55f});
  draw_circle(at(445, 195), 8, 7, {.start = 0.48f, .end = 5.57f, .aspect = 0.6f});
  draw_circle(at(469, 195), 8, 7, {.start = 3.86f, .end = 2.66f, .aspect = 0.6f});
  draw_circle(at(449, 204), 8, 7, {.start = 1.17f, .end = 0.74f, .aspect = 0.6f});
  draw_circle(at(465, 204), 8, 7, {.start = 2.4f, .end = 1.97f, .aspect = 0.6f});
  draw_circle(at(478, 220), 8, 7);
  draw_circle(at(478, 211), 9, 7, {.start = 5.06f, .end = 4.36f, .aspect = 0.55f});
  draw_circle(at(466, 219), 8, 7, {.start = 0.48f, .end = 5.57f, .aspect = 0.6f});
  draw_circle(at(490, 219), 8, 7, {.start = 3.86f, .end = 2.66f, .aspect = 0.6f});
  draw_circle(at(470, 228), 8, 7, {.start = 1.17f, .end = 0.74f, .aspect = 0.6f});
  draw_circle(at(486, 228), 8, 7, {.start = 2.4f, .end = 1.97f, .aspect = 0.6f});
  // Ends under the lowest flower of the group in the same way, and the root at 472,280 lies inside
  // the last tuft.
  draw_line(at(472, 280), at(473, 232), 7);
  draw_line(at(472, 280), at(461, 222), 7);
  draw_line(at(472, 280), at(478, 228), 7);

  // grass tufts
  const int tuft1[][2] = {
      {16, 280}, {16, 266}, {23, 276}, {23, 258}, {30, 276}, {36, 263}, {37, 276}, {43, 254},
      {44, 280},
  };
  // Every tuft starts and ends on the ground at 280, while the dips between its blades stop at
  // 276, so the blades join just above the ground line.
  outline(tuft1);
  const int tuft2[][2] = {
      {80, 280}, {80, 264}, {87, 276}, {87, 256}, {94, 276}, {100, 260}, {101, 276}, {107, 266},
      {108, 280},
  };
  outline(tuft2);
  const int tuft3[][2] = {
      {150, 280}, {150, 268}, {157, 276}, {157, 260}, {164, 276}, {170, 264}, {171, 280},
  };
  outline(tuft3);
  const int tuft4[][2] = {
      {236, 280}, {236, 266}, {243, 276}, {243, 258}, {250, 276}, {250, 252}, {257, 276}, {263, 262},
      {264, 276}, {270, 268}, {271, 280},
  };
  outline(tuft4);
  const int tuft5[][2] = {
      {330, 280}, {330, 264}, {337, 276}, {337, 256}, {344, 276}, {350, 266}, {351, 280},
  };
  outline(tuft5);
  const int tuft6[][2] = {
      {420, 280}, {420, 266}, {427, 276}, {427, 260}, {434, 276}, {440, 254}, {441, 276}, {447, 264},
      {448, 280},
  };
  outline(tuft6);
  const int tuft7[][2] = {
      {460, 280}, {460, 262}, {467, 276}, {467, 254}, {474, 276}, {474, 260}, {481, 276}, {487, 256},
      {488, 276}, {494, 265}, {495, 280},
  };
  outline(tuft7);
}
