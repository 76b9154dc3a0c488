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
  draw_circle(at(440, 80), 42, 7);
  draw_line(at(418, 56), at(382, 38), 7);
  draw_line(at(382, 38), at(407, 64), 7);
  draw_line(at(401, 74), at(358, 80), 7);
  draw_line(at(358, 80), at(401, 86), 7);
  draw_line(at(407, 96), at(382, 122), 7);
  draw_line(at(382, 122), at(418, 104), 7);
  draw_line(at(432, 109), at(440, 140), 7);
  draw_line(at(440, 140), at(448, 109), 7);

  // the ground
  draw_line(at(14, 280), at(499, 280), 7);

  // the rock, with its cracks
  draw_circle(at(86, 247), 33, 7, {.start = 1.5f, .end = 4.8f, .aspect = 1.0f});
  draw_circle(at(350, 247), 40, 7, {.start = 4.65f, .end = 1.66f, .aspect = 0.82f});
  draw_line(at(84, 215), at(352, 215), 7);
  const int crack[][2] = {
      {200, 215}, {207, 236}, {188, 256}, {195, 280},
  };
  outline(crack);
  const int ledge[][2] = {
      {207, 236}, {262, 246}, {300, 280},
  };
  outline(ledge);

  // the head: crown, ears and furry cheeks
  draw_circle(at(165, 112), 40, 7, {.start = 0.5f, .end = 2.64f});
  draw_line(at(136, 94), at(120, 46), 7);
  draw_line(at(120, 46), at(155, 85), 7);
  draw_line(at(140, 91), at(127, 62), 7);
  draw_line(at(127, 62), at(151, 86), 7);
  draw_line(at(194, 94), at(210, 46), 7);
  draw_line(at(210, 46), at(175, 85), 7);
  draw_line(at(190, 91), at(203, 62), 7);
  draw_line(at(203, 62), at(179, 86), 7);
  const int face[][2] = {
      {131, 97}, {118, 108}, {126, 110}, {112, 122}, {122, 124}, {114, 136}, {127, 136}, {123, 146},
      {137, 146}, {151, 153}, {165, 156}, {179, 153}, {193, 146}, {207, 146}, {203, 136}, {216, 136},
      {208, 124}, {218, 122}, {204, 110}, {212, 108}, {199, 97},
  };
  outline(face);

  // the eyes, the nose and the mouth
  draw_circle(at(149, 112), 9, 7, {.aspect = 0.55f});
  draw_circle(at(149, 112), 3, 7, {.aspect = 1.5f});
  draw_circle(at(181, 112), 9, 7, {.aspect = 0.55f});
  draw_circle(at(181, 112), 3, 7, {.aspect = 1.5f});
  draw_circle(at(165, 130), 6, 7, {.aspect = 0.6f});
  draw_line(at(165, 133), at(165, 139), 7);
  draw_circle(at(159, 138), 6, 7, {.start = 3.0f, .end = 6.28f});
  draw_circle(at(171, 138), 6, 7, {.start = 3.14f, .end = 0.14f});
  draw_line(at(150, 135), at(128, 131), 7);
  draw_line(at(150, 139), at(130, 143), 7);
  draw_line(at(180, 135), at(202, 131), 7);
  draw_line(at(180, 139), at(200, 143), 7);

  // the ruff of the chest and the foreleg with its paw
  const int ruff[][2] = {
      {123, 146}, {117, 151}, {121, 154}, {115, 160}, {119, 163}, {116, 169}, {121, 171}, {120, 178},
      {124, 178}, {123, 185}, {128, 186},
  };
  outline(ruff);
  draw_line(at(128, 186), at(95, 196), 7);
  draw_circle(at(95, 206), 13, 7, {.start = 1.45f, .end = 4.85f});
  draw_line(at(104, 192), at(104, 216), 7);
  draw_line(at(87, 214), at(89, 207), 7);
  draw_line(at(95, 216), at(96, 209), 7);
  draw_circle(at(125, 206), 26, 7, {.start = 5.8f, .end = 1.66f});

  // the furry back, the rump and the haunch with its paw
  const int back[][2] = {
      {218, 122}, {227, 121}, {227, 125}, {236, 124}, {237, 129}, {245, 127}, {246, 131}, {255, 129},
      {256, 133}, {265, 131}, {266, 135}, {274, 133}, {276, 137}, {284, 134}, {286, 138}, {294, 135},
      {296, 139}, {303, 135}, {306, 139}, {313, 136}, {316, 140}, {324, 137}, {326, 141}, {334, 139},
      {335, 144}, {344, 142}, {345, 146},
  };
  outline(back);
  const int rump[][2] = {
      {345, 146}, {360, 152}, {369, 166}, {372, 182}, {370, 200}, {366, 216},
  };
  outline(rump);
  draw_circle(at(320, 200), 38, 7, {.start = 5.7f, .end = 3.73f});
  draw_circle(at(268, 206), 12, 7, {.start = 1.45f, .end = 4.85f});
  draw_line(at(268, 197), at(285, 197), 7);

  // the bushy tail
  const int tail_top[][2] = {
      {360, 152}, {367, 147}, {370, 151}, {377, 147}, {380, 150}, {388, 148}, {390, 152}, {399, 151},
      {399, 156}, {408, 155}, {408, 159}, {417, 163}, {414, 167}, {423, 171}, {420, 175}, {428, 180},
      {425, 184}, {432, 190}, {427, 194}, {433, 201}, {428, 204}, {434, 211}, {430, 214}, {434, 222},
      {428, 223}, {432, 232}, {426, 233}, {429, 241}, {424, 243},
  };
  outline(tail_top);
  const int tail_tip[][2] = {
      {424, 243}, {425, 249}, {421, 249}, {422, 255}, {418, 255}, {418, 261}, {413, 261}, {413, 266},
      {409, 265}, {408, 271}, {404, 270}, {399, 265}, {402, 263}, {397, 259}, {400, 256}, {397, 251},
      {401, 250}, {399, 244}, {403, 243},
  };
  outline(tail_tip);
  const int tail_under[][2] = {
      {403, 243}, {398, 236}, {403, 233}, {399, 226}, {404, 224}, {399, 216}, {404, 214}, {397, 208},
      {401, 204}, {394, 199}, {398, 195}, {389, 195}, {389, 191}, {381, 191}, {381, 186}, {372, 187},
      {372, 182},
  };
  outline(tail_under);
  const int tip_line[][2] = {
      {424, 243}, {417, 238}, {413, 246}, {408, 239}, {403, 243},
  };
  outline(tip_line);
}
