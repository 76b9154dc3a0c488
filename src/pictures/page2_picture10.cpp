/*
 * Draws two balloons, a basket and a sun with absolute coordinates, so the calls do not depend on
 * each other's end points. Each balloon is a set of ellipses around one centre, with the lower
 * halves stretched further down than the upper ones and cut off at the neck. Moving a balloon
 * means shifting that centre together with its middle line and skirt, and for the big one also the
 * ropes and basket.
 */
#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

// Hot-air balloons: a big balloon with its basket, a smaller one further off, and the sun.
void page2_picture10() {
  // the big balloon: the crown, the two sides tapering to the neck, and the seams
  draw_circle(at(175, 112), 100, 7, {.start = 6.24f, .end = 3.18f, .aspect = 0.8f});
  // Above aspect 1 the radius is the height, so the half-width is 110 / 1.101 = 100, matching the
  // crown. The arc stops at 148,218, the left end of the skirt.
  draw_circle(at(175, 112), 110, 7, {.start = 3.1416f, .end = 4.439f, .aspect = 1.101f});
  draw_circle(at(175, 112), 110, 7, {.start = 4.986f, .aspect = 1.101f});
  // Upper and lower halves of a seam share a width, 80 / 2.222 and 105 / 2.907 both giving 36, so
  // they join at the centre's height.
  draw_circle(at(175, 112), 80, 7, {.end = 3.1416f, .aspect = 2.222f});
  draw_circle(at(175, 112), 105, 7, {.start = 3.1416f, .end = 4.46f, .aspect = 2.907f});
  draw_circle(at(175, 112), 105, 7, {.start = 4.965f, .aspect = 2.907f});
  draw_circle(at(175, 112), 80, 7, {.end = 3.1416f, .aspect = 1.143f});
  draw_circle(at(175, 112), 106, 7, {.start = 3.1416f, .end = 4.452f, .aspect = 1.516f});
  draw_circle(at(175, 112), 106, 7, {.start = 4.972f, .aspect = 1.516f});
  draw_line(at(175, 32), at(175, 213), 7);
  draw_circle(at(175, 218), 27, 7, {.aspect = 0.222f});

  // the ropes, and the basket with two sandbags
  draw_line(at(148, 218), at(149, 254), 7);
  // The inner ropes stop at 249 on the far edge of the rim, the outer ones at its ends, 149 and
  // 201.
  draw_line(at(166, 223), at(166, 249), 7);
  draw_line(at(184, 223), at(184, 249), 7);
  draw_line(at(202, 218), at(201, 254), 7);
  draw_circle(at(175, 254), 26, 7, {.aspect = 0.192f});
  draw_line(at(149, 254), at(155, 286), 7);
  draw_line(at(201, 254), at(195, 286), 7);
  draw_line(at(155, 286), at(195, 286), 7);
  draw_circle(at(163, 270), 6, 7);
  draw_circle(at(187, 270), 6, 7);

  // the small balloon
  draw_circle(at(385, 172), 56, 7, {.start = 6.24f, .end = 3.18f, .aspect = 0.804f});
  // Built like the big balloon: 65 / 1.168 gives the crown's half-width of 56.
  draw_circle(at(385, 172), 65, 7, {.start = 3.1416f, .end = 4.441f, .aspect = 1.168f});
  draw_circle(at(385, 172), 65, 7, {.start = 4.984f, .aspect = 1.168f});
  draw_circle(at(385, 172), 45, 7, {.end = 3.1416f, .aspect = 1.957f});
  draw_circle(at(385, 172), 62, 7, {.start = 3.1416f, .end = 4.493f, .aspect = 2.683f});
  draw_circle(at(385, 172), 62, 7, {.start = 4.932f, .aspect = 2.683f});
  draw_circle(at(385, 172), 45, 7, {.end = 3.1416f, .aspect = 1.125f});
  draw_circle(at(385, 172), 63, 7, {.start = 3.1416f, .end = 4.46f, .aspect = 1.575f});
  draw_circle(at(385, 172), 63, 7, {.start = 4.965f, .aspect = 1.575f});
  draw_line(at(385, 127), at(385, 232), 7);
  draw_circle(at(385, 235), 15, 7, {.aspect = 0.267f});

  // the sun with its smiling face and its rays
  draw_circle(at(440, 76), 30, 7);
  draw_circle(at(430, 70), 4, 7);
  draw_circle(at(450, 70), 4, 7);
  draw_circle(at(440, 79), 3, 7);
  draw_circle(at(440, 78), 16, 7, {.start = 3.74f, .end = 5.68f});
  // Each row is a start and an end point, the start being the one nearer the sun.
  const int rays[8][4] = {{476, 76, 490, 76},  {465, 57, 475, 50},  {440, 50, 440, 40},
                          {415, 57, 405, 50},  {404, 76, 390, 76},  {415, 95, 405, 102},
                          {440, 102, 440, 112}, {465, 95, 475, 102}};
  for (const auto& r : rays) draw_line(at(r[0], r[1]), at(r[2], r[3]), 7);
}
