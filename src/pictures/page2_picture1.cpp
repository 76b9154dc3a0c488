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
      {374, 154}, {380, 149}, {384, 152}, {390, 147}, {394, 151}, {402, 148}, {403, 152}, {412, 151},
      {412, 156}, {421, 155}, {421, 160}, {430, 163}, {427, 168}, {435, 172}, {432, 176}, {441, 180},
      {438, 184}, {444, 191}, {439, 194}, {445, 201}, {441, 204}, {446, 211}, {442, 214}, {446, 222},
      {440, 224}, {443, 232}, {438, 233}, {441, 241}, {436, 243},
  };
  outline(tail_top);
  const int tail_tip[][2] = {
      {436, 243}, {437, 249}, {433, 249}, {434, 255}, {430, 255}, {430, 261}, {425, 261}, {425, 266},
      {421, 265}, {420, 271}, {416, 270}, {411, 265}, {414, 263}, {409, 259}, {412, 256}, {409, 251},
      {413, 250}, {411, 244}, {415, 243},
  };
  outline(tail_tip);
  const int tail_under[][2] = {
      {415, 243}, {410, 236}, {415, 233}, {411, 226}, {416, 224}, {411, 216}, {416, 214}, {409, 208},
      {413, 204}, {406, 199}, {410, 195}, {401, 195}, {401, 191}, {393, 191}, {393, 186}, {384, 187},
      {384, 182},
  };
  outline(tail_under);
  const int tip_line[][2] = {
      {436, 243}, {425, 246}, {415, 243},
  };
  outline(tip_line);

  // two clusters of flowers
  draw_circle(at(34, 214), 6, 7);
  draw_circle(at(34, 207), 7, 7, {.start = 4.88f, .end = 4.54f, .aspect = 0.55f});
  draw_circle(at(23, 213), 7, 7, {.start = 0.14f, .end = 5.88f, .aspect = 0.55f});
  draw_circle(at(45, 213), 7, 7, {.start = 3.54f, .end = 3.0f, .aspect = 0.55f});
  draw_circle(at(28, 220), 6, 7, {.start = 1.0f, .end = 0.93f, .aspect = 0.6f});
  draw_circle(at(40, 220), 6, 7, {.start = 2.21f, .end = 2.15f, .aspect = 0.6f});
  draw_circle(at(60, 196), 6, 7);
  draw_circle(at(60, 189), 7, 7, {.start = 4.88f, .end = 4.54f, .aspect = 0.55f});
  draw_circle(at(49, 195), 7, 7, {.start = 0.14f, .end = 5.88f, .aspect = 0.55f});
  draw_circle(at(71, 195), 7, 7, {.start = 3.54f, .end = 3.0f, .aspect = 0.55f});
  draw_circle(at(54, 202), 6, 7, {.start = 1.0f, .end = 0.93f, .aspect = 0.6f});
  draw_circle(at(66, 202), 6, 7, {.start = 2.21f, .end = 2.15f, .aspect = 0.6f});
  draw_circle(at(32, 180), 6, 7);
  draw_circle(at(32, 173), 7, 7, {.start = 4.88f, .end = 4.54f, .aspect = 0.55f});
  draw_circle(at(21, 179), 7, 7, {.start = 0.14f, .end = 5.88f, .aspect = 0.55f});
  draw_circle(at(43, 179), 7, 7, {.start = 3.54f, .end = 3.0f, .aspect = 0.55f});
  draw_circle(at(26, 186), 6, 7, {.start = 1.0f, .end = 0.93f, .aspect = 0.6f});
  draw_circle(at(38, 186), 6, 7, {.start = 2.21f, .end = 2.15f, .aspect = 0.6f});
  draw_line(at(44, 280), at(34, 222), 7);
  draw_line(at(44, 280), at(60, 204), 7);
  draw_line(at(44, 280), at(36, 222), 7);
  draw_circle(at(472, 216), 6, 7);
  draw_circle(at(472, 209), 7, 7, {.start = 4.88f, .end = 4.54f, .aspect = 0.55f});
  draw_circle(at(461, 215), 7, 7, {.start = 0.14f, .end = 5.88f, .aspect = 0.55f});
  draw_circle(at(483, 215), 7, 7, {.start = 3.54f, .end = 3.0f, .aspect = 0.55f});
  draw_circle(at(466, 222), 6, 7, {.start = 1.0f, .end = 0.93f, .aspect = 0.6f});
  draw_circle(at(478, 222), 6, 7, {.start = 2.21f, .end = 2.15f, .aspect = 0.6f});
  draw_circle(at(482, 192), 6, 7);
  draw_circle(at(482, 185), 7, 7, {.start = 4.88f, .end = 4.54f, .aspect = 0.55f});
  draw_circle(at(471, 191), 7, 7, {.start = 0.14f, .end = 5.88f, .aspect = 0.55f});
  draw_circle(at(493, 191), 7, 7, {.start = 3.54f, .end = 3.0f, .aspect = 0.55f});
  draw_circle(at(476, 198), 6, 7, {.start = 1.0f, .end = 0.93f, .aspect = 0.6f});
  draw_circle(at(488, 198), 6, 7, {.start = 2.21f, .end = 2.15f, .aspect = 0.6f});
  draw_circle(at(460, 174), 6, 7);
  draw_circle(at(460, 167), 7, 7, {.start = 4.88f, .end = 4.54f, .aspect = 0.55f});
  draw_circle(at(449, 173), 7, 7, {.start = 0.14f, .end = 5.88f, .aspect = 0.55f});
  draw_circle(at(471, 173), 7, 7, {.start = 3.54f, .end = 3.0f, .aspect = 0.55f});
  draw_circle(at(454, 180), 6, 7, {.start = 1.0f, .end = 0.93f, .aspect = 0.6f});
  draw_circle(at(466, 180), 6, 7, {.start = 2.21f, .end = 2.15f, .aspect = 0.6f});
  draw_line(at(470, 280), at(472, 224), 7);
  draw_line(at(470, 280), at(478, 225), 7);
  draw_line(at(470, 280), at(464, 225), 7);
}
