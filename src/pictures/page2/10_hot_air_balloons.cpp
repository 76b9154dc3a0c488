#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

// Hot-air balloons: a big balloon with its basket, a smaller one further off, the sun and a
// cloud.
void page2_picture10() {
  // the big balloon: the crown, the two sides tapering to the neck, and the seams
  draw_circle(at(175, 112), 100, 7, {.start = 6.24f, .end = 3.18f, .aspect = 0.8f});
  draw_circle(at(175, 112), 110, 7, {.start = 3.1416f, .end = 4.439f, .aspect = 1.101f});
  draw_circle(at(175, 112), 110, 7, {.start = 4.986f, .aspect = 1.101f});
  draw_circle(at(175, 112), 80, 7, {.end = 3.1416f, .aspect = 2.222f});
  draw_circle(at(175, 112), 105, 7, {.start = 3.1416f, .end = 4.46f, .aspect = 2.907f});
  draw_circle(at(175, 112), 105, 7, {.start = 4.965f, .aspect = 2.907f});
  draw_circle(at(175, 112), 80, 7, {.end = 3.1416f, .aspect = 1.143f});
  draw_circle(at(175, 112), 106, 7, {.start = 3.1416f, .end = 4.452f, .aspect = 1.516f});
  draw_circle(at(175, 112), 106, 7, {.start = 4.972f, .aspect = 1.516f});
  draw_line(at(175, 32), at(175, 213), 7);
  draw_circle(at(175, 218), 27, 7, {.aspect = 0.222f});

  // the ropes from the skirt, drawing in towards the basket
  draw_line(at(148, 218), at(154, 257), 7);
  draw_line(at(166, 223), at(166, 252), 7);
  draw_line(at(184, 223), at(184, 252), 7);
  draw_line(at(202, 218), at(196, 257), 7);

  // the basket: its rim, sides and round bottom, two woven strands and staggered stakes
  draw_circle(at(175, 257), 21, 7, {.aspect = 0.27f});
  draw_line(at(154, 257), at(157, 286), 7);
  draw_line(at(196, 257), at(193, 286), 7);
  draw_circle(at(175, 286), 18, 7, {.start = 3.1416f, .end = 6.283f, .aspect = 0.3f});
  draw_circle(at(175, 267), 20, 7, {.start = 3.1416f, .end = 6.283f, .aspect = 0.3f});
  draw_circle(at(175, 276), 19, 7, {.start = 3.1416f, .end = 6.283f, .aspect = 0.3f});
  draw_line(at(165, 263), at(165, 271), 7);
  draw_line(at(185, 263), at(185, 271), 7);
  draw_line(at(175, 274), at(175, 281), 7);
  draw_line(at(165, 282), at(165, 290), 7);
  draw_line(at(185, 282), at(185, 290), 7);

  // the small balloon, drifting lower down on the right
  draw_circle(at(395, 182), 67.2f, 7, {.start = 6.24f, .end = 3.18f, .aspect = 0.804f});
  draw_circle(at(395, 182), 78, 7, {.start = 3.1416f, .end = 4.441f, .aspect = 1.168f});
  draw_circle(at(395, 182), 78, 7, {.start = 4.984f, .aspect = 1.168f});
  draw_circle(at(395, 182), 54, 7, {.end = 3.1416f, .aspect = 1.957f});
  draw_circle(at(395, 182), 74.4f, 7, {.start = 3.1416f, .end = 4.493f, .aspect = 2.683f});
  draw_circle(at(395, 182), 74.4f, 7, {.start = 4.932f, .aspect = 2.683f});
  draw_circle(at(395, 182), 54, 7, {.end = 3.1416f, .aspect = 1.125f});
  draw_circle(at(395, 182), 75.6f, 7, {.start = 3.1416f, .end = 4.46f, .aspect = 1.575f});
  draw_circle(at(395, 182), 75.6f, 7, {.start = 4.965f, .aspect = 1.575f});
  draw_line(at(395, 128), at(395, 254), 7);
  draw_circle(at(395, 258), 18, 7, {.aspect = 0.267f});

  // a small cloud in the corner: three puffs on a flat bottom
  draw_circle(at(446, 282), 13, 7, {.start = 1.126f, .end = 3.1416f, .aspect = 1.0f});
  draw_circle(at(465, 279), 16, 7, {.start = 0.515f, .end = 2.564f, .aspect = 1.0f});
  draw_circle(at(484, 282), 12, 7, {.end = 2.007f, .aspect = 1.0f});
  draw_line(at(433, 282), at(496, 282), 7);

  // the sun with its smiling face and its rays
  draw_circle(at(440, 76), 30, 7);
  draw_circle(at(430, 70), 4, 7);
  draw_circle(at(450, 70), 4, 7);
  draw_circle(at(440, 79), 3, 7);
  draw_circle(at(440, 78), 16, 7, {.start = 3.74f, .end = 5.68f});
  const int rays[8][4] = {{476, 76, 490, 76},  {465, 57, 475, 50},  {440, 50, 440, 40},
                          {415, 57, 405, 50},  {404, 76, 390, 76},  {415, 95, 405, 102},
                          {440, 102, 440, 112}, {465, 95, 475, 102}};
  for (const auto& r : rays) draw_line(at(r[0], r[1]), at(r[2], r[3]), 7);
}
