/*
 * Draws one line picture in colour 7, part by part, from the sun and the rock to the flowers and
 * the grass. Jagged edges are tables of points that outline() turns into joined lines, while round
 * parts are arcs. Nothing hides or clips anything else: areas are closed because neighbouring
 * pieces share end points, and covered stretches are left out by splitting an arc's angles. Moving
 * one part therefore means reworking the tables and angles that meet it. Angles are radians,
 * anticlockwise from the right, and an arc whose start is greater than its end runs through zero.
 */
#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

namespace {

// Joins the points of a table with lines, as one jagged outline.
template <int N>
void outline(const int (&points)[N][2]) {
  // Starts at 1 because each step joins point i - 1 to point i, so N points give N - 1 lines: the
  // 11 points of rock_left give 10. The last point is not joined back to the first, so a shape
  // stays open unless other lines close it. Taking the array by reference lets the compiler work
  // out N from the table.
  for (int i = 1; i < N; ++i)
    draw_line(at(points[i - 1][0], points[i - 1][1]), at(points[i][0], points[i][1]), 7);
}

}  // namespace

// Animal on a rock: a fox lying on a boulder with its head raised, grass, flowers and the sun.
void page2_picture1() {
  // the sun and its four rays
  draw_circle(at(442, 78), 42, 7);
  // Each ray is three lines: out from the sun, across a short blunt tip and back. This one goes
  // from (422, 53) to (390, 38), across to (386, 40) and back to (408, 64). The base is left open
  // towards the sun.
  draw_line(at(422, 53), at(390, 38), 7);
  draw_line(at(390, 38), at(386, 40), 7);
  draw_line(at(386, 40), at(408, 64), 7);
  draw_line(at(404, 71), at(366, 76), 7);
  draw_line(at(366, 76), at(366, 80), 7);
  draw_line(at(366, 80), at(404, 85), 7);
  draw_line(at(408, 92), at(387, 116), 7);
  draw_line(at(387, 116), at(390, 119), 7);
  draw_line(at(390, 119), at(423, 103), 7);
  draw_line(at(432, 106), at(440, 133), 7);
  draw_line(at(440, 133), at(444, 133), 7);
  draw_line(at(444, 133), at(452, 106), 7);

  // the ground
  draw_line(at(14, 280), at(499, 280), 7);

  // the rock and its cracks
  const int rock_left[][2] = {
      {72, 280}, {66, 273}, {61, 265}, {58, 257}, {58, 247}, {62, 239}, {67, 231}, {74, 225},
      {82, 221}, {91, 218}, {100, 215},
  };
  outline(rock_left);
  // Starts two pixels left of the table's last point, (100, 215), so the corner has no gap. The
  // right side of the rock has no table of its own: the lower edge of the tail and a short line
  // below it close that side.
  draw_line(at(98, 215), at(380, 215), 7);
  const int crack[][2] = {
      {206, 215}, {212, 236}, {196, 252}, {204, 280},
  };
  outline(crack);
  // Branches off at (212, 236), the second point of the crack, and runs down to the ground at y =
  // 280. The shared point keeps the pieces of rock on either side of it separate areas, so change
  // it in both tables.
  const int ledge[][2] = {
      {212, 236}, {262, 248}, {300, 280},
  };
  outline(ledge);
  // Starts at (62, 239), a point of rock_left, and ends on the ground, which cuts off the left end
  // of the rock.
  const int chip[][2] = {
      {62, 239}, {86, 246}, {96, 262}, {86, 280},
  };
  outline(chip);

  // the head: crown, ears and furry cheeks
  draw_circle(at(177, 112), 40, 7, {.start = 0.5f, .end = 2.64f});
  // The head is symmetrical about x = 177, so a point at x on one side has its partner at 354 - x:
  // the left ear tip at 135 gives the right one at 219. Each ear is an outer and an inner pair of
  // lines, left open at the bottom.
  draw_line(at(143, 100), at(135, 56), 7);
  draw_line(at(135, 56), at(166, 85), 7);
  draw_line(at(147, 95), at(142, 70), 7);
  draw_line(at(142, 70), at(160, 87), 7);
  draw_line(at(211, 100), at(219, 56), 7);
  draw_line(at(219, 56), at(188, 85), 7);
  draw_line(at(207, 95), at(212, 70), 7);
  draw_line(at(212, 70), at(194, 87), 7);
  // Runs from one end of the crown arc down the left cheek, under the chin and up the right cheek
  // to the other end. The middle entry, (177, 156), is the chin, and the points before and after
  // it are mirror images, so a change on one side needs its partner changed too.
  const int face[][2] = {
      {143, 97}, {130, 108}, {138, 110}, {124, 122}, {134, 124}, {126, 136}, {139, 136}, {135, 146},
      {149, 146}, {163, 153}, {177, 156}, {191, 153}, {205, 146}, {219, 146}, {215, 136}, {228, 136},
      {220, 124}, {230, 122}, {216, 110}, {224, 108}, {211, 97},
  };
  outline(face);

  // the eyes, the muzzle, the nose and the mouth
  draw_circle(at(161, 112), 9, 7, {.aspect = 0.55f});
  // With an aspect above 1 the radius is the half-height, so this pupil is 3 high and 2 wide each
  // way from its centre. The eye around it has an aspect below 1, which keeps 9 as the half-width
  // and flattens the height to about 5.
  draw_circle(at(161, 112), 3, 7, {.aspect = 1.5f});
  draw_circle(at(193, 112), 9, 7, {.aspect = 0.55f});
  draw_circle(at(193, 112), 3, 7, {.aspect = 1.5f});
  draw_circle(at(177, 130), 6, 7, {.aspect = 0.6f});
  draw_line(at(166, 116), at(172, 128), 7);
  draw_line(at(188, 116), at(182, 128), 7);
  plot_point(at(175, 129), 7);
  draw_line(at(177, 133), at(177, 139), 7);
  draw_circle(at(171, 138), 6, 7, {.start = 3.0f, .end = 6.28f});
  // Mirrors the left half of the mouth, where an angle a becomes pi - a and start and end change
  // places: 3.0 gives the end 0.14, and 6.28 gives the start 3.14 after adding a full turn. The
  // two halves meet at x = 177, under the nose.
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
  outline(ruff);
  // Continues from the last point of the ruff, (140, 186), down to the top of the paw.
  draw_line(at(140, 186), at(107, 196), 7);
  draw_circle(at(107, 206), 13, 7, {.start = 1.45f, .end = 4.85f});
  // Closes the open right side of the paw, whose arc covers just the left half. The two short
  // lines after it mark the toes.
  draw_line(at(116, 192), at(116, 216), 7);
  draw_line(at(99, 214), at(101, 207), 7);
  draw_line(at(107, 216), at(108, 209), 7);
  // The bend of the foreleg runs through zero, from about (143, 215) on the top of the rock, round
  // the right side, to about (135, 184) beside the end of the ruff.
  draw_circle(at(138, 200), 16, 7, {.start = 5.03f, .end = 1.75f, .aspect = 1.0f});

  // the furry back, the rump and the hind leg with its paw
  const int back[][2] = {
      {230, 122}, {240, 119}, {242, 125}, {253, 122}, {254, 127}, {265, 125}, {267, 131}, {277, 128},
      {279, 134}, {289, 131}, {291, 136}, {300, 131}, {303, 136}, {313, 131}, {316, 136}, {326, 132},
      {328, 137}, {338, 133}, {341, 138}, {351, 135}, {353, 141}, {364, 140}, {364, 146},
  };
  outline(back);
  // Begins at the last point of the back, (364, 146). Its second point, (374, 154), is also where
  // the upper edge of the tail begins, so all three tables must agree there.
  const int rump[][2] = {
      {364, 146}, {374, 154}, {381, 166}, {384, 182}, {382, 200}, {378, 216},
  };
  outline(rump);
  // The curve of the haunch: half-width 44, half-height 44 * 0.8 = 35. It starts near the rump at
  // about (374, 162), swings left to x = 318 and ends close to the top of the rock. The upper line
  // of the hind paw runs to x = 320 to meet it.
  draw_circle(at(362, 196), 44, 7, {.start = 1.3f, .end = 3.8f, .aspect = 0.8f});
  draw_circle(at(300, 207), 12, 7, {.start = 1.45f, .end = 4.85f});
  draw_line(at(300, 198), at(320, 198), 7);

  // tufts of fur on the shoulder, the chest, the haunch and the tail
  draw_line(at(252, 152), at(259, 156), 7);
  // Every tuft is the same stroke, 7 right and 4 down, and stops short of the outlines so that it
  // does not split an area.
  draw_line(at(262, 164), at(269, 168), 7);
  draw_line(at(246, 170), at(253, 174), 7);
  draw_line(at(150, 160), at(157, 164), 7);
  draw_line(at(154, 174), at(161, 178), 7);
  draw_line(at(372, 176), at(379, 180), 7);
  draw_line(at(366, 196), at(373, 200), 7);
  draw_line(at(418, 190), at(425, 194), 7);
  draw_line(at(420, 222), at(427, 226), 7);

  // the bushy tail, hanging down over the end of the rock, with its tip
  const int tail_top[][2] = {
      {374, 154}, {381, 149}, {384, 152}, {392, 148}, {395, 152}, {403, 151}, {404, 155}, {414, 156},
      {413, 160}, {422, 164}, {420, 168}, {428, 173}, {425, 177}, {433, 183}, {429, 187}, {435, 194},
      {431, 197}, {437, 204}, {433, 207}, {439, 214}, {434, 217}, {438, 225}, {433, 228}, {436, 236},
      {431, 238}, {434, 246}, {429, 248},
  };
  outline(tail_top);
  // The tip is an area of its own, enclosed by three tables: this one and tail_tip_under both end
  // at (414, 274), and tip_line joins their upper ends at (429, 248) and (401, 248). The same two
  // upper points end tail_top and tail_under.
  const int tail_tip[][2] = {
      {429, 248}, {430, 256}, {425, 257}, {425, 265}, {420, 266}, {419, 274}, {414, 274},
  };
  outline(tail_tip);
  const int tail_tip_under[][2] = {
      {401, 248}, {399, 256}, {404, 257}, {403, 265}, {408, 266}, {409, 274}, {414, 274},
  };
  outline(tail_tip_under);
  const int tail_under[][2] = {
      {378, 215}, {381, 221}, {385, 220}, {387, 226}, {391, 225}, {392, 232}, {396, 232}, {394, 239},
      {399, 240}, {397, 247}, {401, 248},
  };
  outline(tail_under);
  const int tip_line[][2] = {
      {429, 248}, {422, 244}, {415, 251}, {408, 245}, {401, 248},
  };
  outline(tip_line);
  // Carries the edge from the tip of the tail down to the ground and so finishes the right side of
  // the rock.
  draw_line(at(408, 266), at(409, 280), 7);

  // three clusters of flowers on their stems; each flower is its centre and the petals showing
  // round it, and the front flower of a cluster hides parts of the two behind it

  // the cluster by the fox's paws
  draw_circle(at(48, 184), 7, 7);
  // Petals sit at fixed offsets from the flower's centre: (0, -8), (-11, -1), (11, -1), (-7, 7)
  // and (7, 7). Each arc leaves out the stretch behind the centre; here that is 4.5 to 4.93, at
  // the bottom of the top petal. These angles repeat in the other flowers, except where a nearer
  // flower covers more.
  draw_circle(at(48, 176), 8, 7, {.start = 4.93f, .end = 4.5f, .aspect = 0.55f});
  draw_circle(at(37, 183), 7, 7, {.start = 0.27f, .end = 5.75f, .aspect = 0.6f});
  draw_circle(at(59, 183), 7, 7, {.start = 3.67f, .end = 2.87f, .aspect = 0.6f});
  draw_circle(at(41, 191), 7, 7, {.start = 1.03f, .end = 0.88f, .aspect = 0.6f});
  draw_circle(at(55, 191), 7, 7, {.start = 2.26f, .end = 2.11f, .aspect = 0.6f});

  draw_circle(at(64, 164), 7, 7);
  draw_circle(at(64, 156), 8, 7, {.start = 4.93f, .end = 4.5f, .aspect = 0.55f});
  draw_circle(at(53, 163), 7, 7, {.start = 0.27f, .end = 5.75f, .aspect = 0.6f});
  draw_circle(at(75, 163), 7, 7, {.start = 3.67f, .end = 2.87f, .aspect = 0.6f});
  // Split in two because the top petal of the front flower covers this petal between 3.69 and
  // 4.24, at its lower left.
  draw_circle(at(57, 171), 7, 7, {.start = 1.03f, .end = 3.69f, .aspect = 0.6f});
  draw_circle(at(57, 171), 7, 7, {.start = 4.24f, .end = 0.88f, .aspect = 0.6f});
  draw_circle(at(71, 171), 7, 7, {.start = 2.26f, .end = 2.11f, .aspect = 0.6f});

  draw_circle(at(34, 160), 7, 7);
  draw_circle(at(34, 152), 8, 7, {.start = 4.93f, .end = 4.5f, .aspect = 0.55f});
  draw_circle(at(23, 159), 7, 7, {.start = 0.27f, .end = 5.75f, .aspect = 0.6f});
  // The gap from 5.15 to 5.97 is where the left petal of the flower at (64, 164) lies in front.
  draw_circle(at(45, 159), 7, 7, {.start = 3.67f, .end = 5.15f, .aspect = 0.6f});
  draw_circle(at(45, 159), 7, 7, {.start = 5.97f, .end = 2.87f, .aspect = 0.6f});
  draw_circle(at(27, 167), 7, 7, {.start = 1.03f, .end = 0.88f, .aspect = 0.6f});
  draw_circle(at(41, 167), 7, 7, {.start = 2.26f, .end = 2.11f, .aspect = 0.6f});
  // One stem serves the whole cluster, starting 8 below the centre of the front flower and ending
  // on the ground.
  draw_line(at(48, 192), at(44, 280), 7);

  // the cluster in front of the rock
  draw_circle(at(338, 256), 7, 7);
  draw_circle(at(338, 248), 8, 7, {.start = 4.93f, .end = 4.5f, .aspect = 0.55f});
  draw_circle(at(327, 255), 7, 7, {.start = 0.27f, .end = 5.75f, .aspect = 0.6f});
  draw_circle(at(349, 255), 7, 7, {.start = 3.67f, .end = 2.87f, .aspect = 0.6f});
  draw_circle(at(331, 263), 7, 7, {.start = 1.03f, .end = 0.88f, .aspect = 0.6f});
  draw_circle(at(345, 263), 7, 7, {.start = 2.26f, .end = 2.11f, .aspect = 0.6f});

  draw_circle(at(352, 232), 7, 7);
  draw_circle(at(352, 224), 8, 7, {.start = 4.93f, .end = 4.5f, .aspect = 0.55f});
  draw_circle(at(341, 231), 7, 7, {.start = 0.27f, .end = 5.75f, .aspect = 0.6f});
  draw_circle(at(363, 231), 7, 7, {.start = 3.67f, .end = 2.87f, .aspect = 0.6f});
  draw_circle(at(345, 239), 7, 7, {.start = 1.03f, .end = 0.88f, .aspect = 0.6f});
  draw_circle(at(359, 239), 7, 7, {.start = 2.26f, .end = 2.11f, .aspect = 0.6f});

  draw_circle(at(322, 236), 7, 7);
  draw_circle(at(322, 228), 8, 7, {.start = 4.93f, .end = 4.5f, .aspect = 0.55f});
  draw_circle(at(311, 235), 7, 7, {.start = 0.27f, .end = 5.75f, .aspect = 0.6f});
  // Covered between 0.31 and 1.13 by the left petal of the flower at (352, 232); the lower right
  // petal below also gives way to the top petal of the front flower.
  draw_circle(at(333, 235), 7, 7, {.start = 1.13f, .end = 2.87f, .aspect = 0.6f});
  draw_circle(at(333, 235), 7, 7, {.start = 3.67f, .end = 0.31f, .aspect = 0.6f});
  draw_circle(at(315, 243), 7, 7, {.start = 1.03f, .end = 0.88f, .aspect = 0.6f});
  draw_circle(at(329, 243), 7, 7, {.start = 2.26f, .end = 5.19f, .aspect = 0.6f});
  draw_circle(at(329, 243), 7, 7, {.start = 5.73f, .end = 2.11f, .aspect = 0.6f});
  draw_line(at(339, 264), at(340, 280), 7);

  // the cluster under the sun
  draw_circle(at(465, 199), 7, 7);
  draw_circle(at(465, 191), 8, 7, {.start = 4.93f, .end = 4.5f, .aspect = 0.55f});
  draw_circle(at(454, 198), 7, 7, {.start = 0.27f, .end = 5.75f, .aspect = 0.6f});
  draw_circle(at(476, 198), 7, 7, {.start = 3.67f, .end = 2.87f, .aspect = 0.6f});
  draw_circle(at(458, 206), 7, 7, {.start = 1.03f, .end = 0.88f, .aspect = 0.6f});
  draw_circle(at(472, 206), 7, 7, {.start = 2.26f, .end = 2.11f, .aspect = 0.6f});

  draw_circle(at(477, 176), 7, 7);
  draw_circle(at(477, 168), 8, 7, {.start = 4.93f, .end = 4.5f, .aspect = 0.55f});
  draw_circle(at(466, 175), 7, 7, {.start = 0.27f, .end = 5.75f, .aspect = 0.6f});
  draw_circle(at(488, 175), 7, 7, {.start = 3.67f, .end = 2.87f, .aspect = 0.6f});
  draw_circle(at(470, 183), 7, 7, {.start = 1.03f, .end = 0.88f, .aspect = 0.6f});
  draw_circle(at(484, 183), 7, 7, {.start = 2.26f, .end = 2.11f, .aspect = 0.6f});

  draw_circle(at(453, 179), 7, 7);
  draw_circle(at(453, 171), 8, 7, {.start = 4.93f, .end = 4.5f, .aspect = 0.55f});
  draw_circle(at(442, 178), 7, 7, {.start = 0.27f, .end = 5.75f, .aspect = 0.6f});
  // Three pieces remain of this petal: it gives way at the top and at the lower right to petals of
  // the flower at (477, 176), and on the left to its own centre.
  draw_circle(at(464, 178), 7, 7, {.start = 2.03f, .end = 2.87f, .aspect = 0.6f});
  draw_circle(at(464, 178), 7, 7, {.start = 3.67f, .end = 4.89f, .aspect = 0.6f});
  draw_circle(at(464, 178), 7, 7, {.start = 5.73f, .end = 0.34f, .aspect = 0.6f});
  draw_circle(at(446, 186), 7, 7, {.start = 1.03f, .end = 0.88f, .aspect = 0.6f});
  draw_circle(at(460, 186), 7, 7, {.start = 0.81f, .end = 2.11f, .aspect = 0.6f});
  draw_circle(at(460, 186), 7, 7, {.start = 2.26f, .end = 4.61f, .aspect = 0.6f});
  draw_circle(at(460, 186), 7, 7, {.start = 5.76f, .end = 0.17f, .aspect = 0.6f});
  draw_line(at(465, 207), at(468, 280), 7);

  // pebbles at the foot of the rock
  draw_circle(at(138, 280), 12, 7, {.start = 6.2f, .end = 3.24f, .aspect = 0.5f});
  // Centred on the ground line, so just the upper half shows. The ends go slightly past the
  // horizontal, 6.2 instead of 6.28 and 3.24 instead of 3.14, so that they reach the line.
  draw_circle(at(284, 280), 10, 7, {.start = 6.2f, .end = 3.24f, .aspect = 0.5f});

  // grass tufts
  const int tuft1[][2] = {
      {94, 280}, {95, 264}, {101, 276}, {102, 256}, {108, 276}, {113, 260}, {115, 276}, {120, 266},
      {122, 280},
  };
  // A tuft starts and ends on the ground at y = 280, but the dips between its blades stop at 276.
  // The blades therefore stay joined as one area, closed below by the ground line.
  outline(tuft1);
  const int tuft2[][2] = {
      {152, 280}, {153, 268}, {159, 276}, {160, 260}, {166, 276}, {171, 264}, {173, 280},
  };
  outline(tuft2);
  const int tuft3[][2] = {
      {232, 280}, {233, 266}, {239, 276}, {240, 258}, {246, 276}, {251, 252}, {253, 276}, {258, 262},
      {260, 280},
  };
  outline(tuft3);
  const int tuft4[][2] = {
      {376, 280}, {377, 266}, {383, 276}, {388, 260}, {390, 280},
  };
  outline(tuft4);
  const int tuft5[][2] = {
      {426, 280}, {427, 266}, {433, 276}, {434, 260}, {440, 276}, {445, 268}, {447, 280},
  };
  outline(tuft5);
  const int tuft6[][2] = {
      {484, 280}, {485, 262}, {491, 276}, {496, 268}, {498, 280},
  };
  outline(tuft6);
}
