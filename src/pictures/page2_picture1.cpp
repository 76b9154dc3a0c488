#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

namespace {

// Joins the points of a table with lines, as one jagged outline.
template <int N>
void outline(const int (&points)[N][2]) {
  for (int i = 1; i < N; ++i)
    draw_line(at(points[i - 1][0], points[i - 1][1]), at(points[i][0], points[i][1]), 7);
}

}  // namespace

// Animal on a rock: a fox lying on a boulder with its head raised, grass, flowers and the sun.
void page2_picture1() {
  // the sun and its four rays
  draw_circle(at(442, 78), 42, 7);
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
  outline(ledge);
  const int chip[][2] = {
      {66, 240}, {86, 246}, {98, 264}, {94, 280},
  };
  outline(chip);
  const int seam[][2] = {
      {330, 215}, {338, 238}, {372, 246}, {401, 244},
  };
  outline(seam);

  // the head: crown, ears and furry cheeks
  draw_circle(at(177, 112), 40, 7, {.start = 0.5f, .end = 2.64f});
  draw_line(at(143, 100), at(135, 56), 7);
  draw_line(at(135, 56), at(166, 85), 7);
  draw_line(at(147, 95), at(139, 66), 7);
  draw_line(at(139, 66), at(160, 87), 7);
  draw_line(at(211, 100), at(219, 56), 7);
  draw_line(at(219, 56), at(188, 85), 7);
  draw_line(at(207, 95), at(215, 66), 7);
  draw_line(at(215, 66), at(194, 87), 7);
  const int face[][2] = {
      {143, 97}, {130, 108}, {138, 110}, {124, 122}, {134, 124}, {126, 136}, {139, 136}, {135, 146},
      {149, 146}, {163, 153}, {177, 156}, {191, 153}, {205, 146}, {219, 146}, {215, 136}, {228, 136},
      {220, 124}, {230, 122}, {216, 110}, {224, 108}, {211, 97},
  };
  outline(face);

  // the eyes, the nose and the mouth
  draw_circle(at(161, 112), 9, 7, {.aspect = 0.55f});
  draw_circle(at(161, 112), 3, 7, {.aspect = 1.5f});
  draw_circle(at(193, 112), 9, 7, {.aspect = 0.55f});
  draw_circle(at(193, 112), 3, 7, {.aspect = 1.5f});
  draw_circle(at(177, 130), 6, 7, {.aspect = 0.6f});
  draw_line(at(177, 133), at(177, 139), 7);
  draw_circle(at(171, 138), 6, 7, {.start = 3.0f, .end = 6.28f});
  draw_circle(at(183, 138), 6, 7, {.start = 3.14f, .end = 0.14f});
  draw_line(at(162, 135), at(140, 131), 7);
  draw_line(at(162, 139), at(142, 143), 7);
  draw_line(at(192, 135), at(214, 131), 7);
  draw_line(at(192, 139), at(212, 143), 7);

  // the ruff of the chest and the foreleg with its paw
  const int ruff[][2] = {
      {135, 146}, {129, 151}, {133, 154}, {127, 160}, {131, 163}, {128, 169}, {133, 171}, {132, 178},
      {136, 178}, {135, 185}, {140, 186},
  };
  outline(ruff);
  draw_line(at(140, 186), at(107, 196), 7);
  draw_circle(at(107, 206), 13, 7, {.start = 1.45f, .end = 4.85f});
  draw_line(at(116, 192), at(116, 216), 7);
  draw_line(at(99, 214), at(101, 207), 7);
  draw_line(at(107, 216), at(108, 209), 7);
  draw_circle(at(140, 203), 16, 7, {.start = 5.5f, .end = 1.7f});

  // the furry back, the rump and the haunch with its paw
  const int back[][2] = {
      {230, 122}, {240, 119}, {242, 125}, {253, 122}, {254, 127}, {265, 125}, {267, 131}, {277, 128},
      {279, 134}, {289, 131}, {291, 136}, {300, 131}, {303, 136}, {313, 131}, {316, 136}, {326, 132},
      {328, 137}, {338, 133}, {341, 138}, {351, 135}, {353, 141}, {364, 140}, {364, 146},
  };
  outline(back);
  const int rump[][2] = {
      {364, 146}, {374, 154}, {381, 166}, {384, 182}, {382, 200}, {378, 216},
  };
  outline(rump);
  draw_circle(at(347, 206), 46, 7, {.start = 5.95f, .end = 3.48f, .aspect = 0.5f});
  draw_circle(at(294, 207), 12, 7, {.start = 1.45f, .end = 4.85f});
  draw_line(at(294, 198), at(310, 198), 7);

  // the bushy tail with its tip
  const int tail_top[][2] = {
      {374, 154}, {381, 149}, {384, 153}, {390, 147}, {394, 151}, {402, 151}, {403, 155}, {411, 155},
      {411, 160}, {420, 163}, {418, 167}, {426, 171}, {423, 176}, {431, 180}, {428, 184}, {434, 191},
      {429, 194}, {435, 201}, {430, 204}, {436, 211}, {432, 214}, {436, 221}, {431, 223}, {435, 231},
      {429, 233}, {433, 241}, {428, 243},
  };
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
  outline(tip_line);

  // two clusters of flowers
  draw_circle(at(32, 224), 6, 7);
  draw_circle(at(32, 217), 7, 7, {.start = 4.95f, .end = 4.47f, .aspect = 0.55f});
  draw_circle(at(22, 223), 6, 7, {.start = 0.22f, .end = 5.78f, .aspect = 0.6f});
  draw_circle(at(42, 223), 6, 7, {.start = 3.64f, .end = 2.93f, .aspect = 0.6f});
  draw_circle(at(26, 230), 6, 7, {.start = 1.08f, .end = 0.84f, .aspect = 0.6f});
  draw_circle(at(38, 230), 6, 7, {.start = 2.3f, .end = 2.06f, .aspect = 0.6f});
  draw_circle(at(70, 212), 6, 7);
  draw_circle(at(70, 205), 7, 7, {.start = 4.95f, .end = 4.47f, .aspect = 0.55f});
  draw_circle(at(60, 211), 6, 7, {.start = 0.22f, .end = 5.78f, .aspect = 0.6f});
  draw_circle(at(80, 211), 6, 7, {.start = 3.64f, .end = 2.93f, .aspect = 0.6f});
  draw_circle(at(64, 218), 6, 7, {.start = 1.08f, .end = 0.84f, .aspect = 0.6f});
  draw_circle(at(76, 218), 6, 7, {.start = 2.3f, .end = 2.06f, .aspect = 0.6f});
  draw_circle(at(48, 186), 6, 7);
  draw_circle(at(48, 179), 7, 7, {.start = 4.95f, .end = 4.47f, .aspect = 0.55f});
  draw_circle(at(38, 185), 6, 7, {.start = 0.22f, .end = 5.78f, .aspect = 0.6f});
  draw_circle(at(58, 185), 6, 7, {.start = 3.64f, .end = 2.93f, .aspect = 0.6f});
  draw_circle(at(42, 192), 6, 7, {.start = 1.08f, .end = 0.84f, .aspect = 0.6f});
  draw_circle(at(54, 192), 6, 7, {.start = 2.3f, .end = 2.06f, .aspect = 0.6f});
  draw_line(at(50, 280), at(32, 232), 7);
  draw_line(at(50, 280), at(70, 220), 7);
  draw_line(at(50, 280), at(48, 194), 7);
  draw_circle(at(458, 222), 6, 7);
  draw_circle(at(458, 215), 7, 7, {.start = 4.95f, .end = 4.47f, .aspect = 0.55f});
  draw_circle(at(448, 221), 6, 7, {.start = 0.22f, .end = 5.78f, .aspect = 0.6f});
  draw_circle(at(468, 221), 6, 7, {.start = 3.64f, .end = 2.93f, .aspect = 0.6f});
  draw_circle(at(452, 228), 6, 7, {.start = 1.08f, .end = 0.84f, .aspect = 0.6f});
  draw_circle(at(464, 228), 6, 7, {.start = 2.3f, .end = 2.06f, .aspect = 0.6f});
  draw_circle(at(482, 208), 6, 7);
  draw_circle(at(482, 201), 7, 7, {.start = 4.95f, .end = 4.47f, .aspect = 0.55f});
  draw_circle(at(472, 207), 6, 7, {.start = 0.22f, .end = 5.78f, .aspect = 0.6f});
  draw_circle(at(492, 207), 6, 7, {.start = 3.64f, .end = 2.93f, .aspect = 0.6f});
  draw_circle(at(476, 214), 6, 7, {.start = 1.08f, .end = 0.84f, .aspect = 0.6f});
  draw_circle(at(488, 214), 6, 7, {.start = 2.3f, .end = 2.06f, .aspect = 0.6f});
  draw_circle(at(466, 184), 6, 7);
  draw_circle(at(466, 177), 7, 7, {.start = 4.95f, .end = 4.47f, .aspect = 0.55f});
  draw_circle(at(456, 183), 6, 7, {.start = 0.22f, .end = 5.78f, .aspect = 0.6f});
  draw_circle(at(476, 183), 6, 7, {.start = 3.64f, .end = 2.93f, .aspect = 0.6f});
  draw_circle(at(460, 190), 6, 7, {.start = 1.08f, .end = 0.84f, .aspect = 0.6f});
  draw_circle(at(472, 190), 6, 7, {.start = 2.3f, .end = 2.06f, .aspect = 0.6f});
  draw_line(at(470, 280), at(458, 230), 7);
  draw_line(at(470, 280), at(482, 216), 7);
  draw_line(at(470, 280), at(468, 230), 7);
}
