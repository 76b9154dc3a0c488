#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Butterfly: a smiling butterfly with spotted wings.
void page2_picture12() {
  // the body and the stripes on it
  draw_circle(at(256, 182), 72, 7, {.aspect = 6.0f});
  draw_line(at(246, 140), at(266, 140), 7);
  draw_line(at(245, 205), at(267, 205), 7);
  draw_line(at(246, 220), at(266, 220), 7);
  draw_line(at(248, 235), at(264, 235), 7);

  // the left wings: the upper one's leading, outer and inner edges and the border along
  // its outer edge, then the lower one's upper edge and its two scallops
  draw_circle(at(53, 345), 297, 7, {.start = 0.848f, .end = 1.622f, .aspect = 1.0f});
  draw_circle(at(180, 62), 143, 7, {.start = 3.045f, .end = 4.116f, .aspect = 1.0f});
  draw_line(at(100, 180), at(244, 168), 7);
  draw_circle(at(180, 62), 120, 7, {.start = 3.02f, .end = 4.41f, .aspect = 1.0f});
  draw_line(at(244, 190), at(96, 200), 7);
  draw_circle(at(151, 219), 58, 7, {.start = 2.812f, .end = 4.521f, .aspect = 1.0f});
  draw_circle(at(179, 211), 76, 7, {.start = 4.17f, .end = 5.876f, .aspect = 1.0f});
  // the right wings
  draw_circle(at(459, 345), 297, 7, {.start = 1.52f, .end = 2.29f, .aspect = 1.0f});
  draw_circle(at(332, 62), 143, 7, {.start = 5.309f, .end = 0.096f, .aspect = 1.0f});
  draw_line(at(412, 180), at(268, 168), 7);
  draw_circle(at(332, 62), 120, 7, {.start = 5.015f, .end = 0.122f, .aspect = 1.0f});
  draw_line(at(268, 190), at(416, 200), 7);
  draw_circle(at(361, 219), 58, 7, {.start = 4.904f, .end = 0.33f, .aspect = 1.0f});
  draw_circle(at(333, 211), 76, 7, {.start = 3.549f, .end = 5.254f, .aspect = 1.0f});

  // the spots on the wings
  draw_circle(at(115, 95), 26, 7, {.aspect = 0.69f});
  draw_circle(at(180, 140), 10, 7);
  draw_circle(at(150, 228), 18, 7, {.aspect = 0.67f});
  draw_circle(at(205, 216), 7, 7);
  draw_circle(at(397, 95), 26, 7, {.aspect = 0.69f});
  draw_circle(at(332, 140), 10, 7);
  draw_circle(at(362, 228), 18, 7, {.aspect = 0.67f});
  draw_circle(at(307, 216), 7, 7);

  // the head with its smiling face, and the antennae with their knobs
  draw_circle(at(256, 84), 30, 7);
  draw_circle(at(245, 78), 7, 7);
  draw_circle(at(246, 79), 3, 7);
  draw_circle(at(267, 78), 7, 7);
  draw_circle(at(266, 79), 3, 7);
  draw_circle(at(256, 87), 3, 7);
  draw_circle(at(256, 86), 14, 7, {.start = 3.75f, .end = 5.67f});
  plot_point(at(248, 63), 7);
  run_drawing_commands("h24 bf24 br16 e24");
  draw_circle(at(221, 36), 5, 7);
  draw_circle(at(291, 36), 5, 7);
}
