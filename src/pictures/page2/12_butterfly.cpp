#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Butterfly: a smiling butterfly with spotted wings.
void page2_picture12() {
  // the body and the stripes on it
  draw_circle(at(256, 172), 60, 7, {.aspect = 3.0f});
  draw_line(at(240, 135), at(272, 135), 7);
  draw_line(at(237, 190), at(275, 190), 7);
  draw_line(at(239, 205), at(273, 205), 7);
  draw_line(at(243, 218), at(269, 218), 7);

  // the left wings: the upper one's leading, outer and inner edges and the border along
  // its outer edge, then the lower one's upper edge and its two scallops
  draw_circle(at(50, 332), 284, 7, {.start = 0.818f, .end = 1.615f, .aspect = 1.0f});
  draw_circle(at(180, 62), 144, 7, {.start = 3.045f, .end = 4.119f, .aspect = 1.0f});
  draw_line(at(100, 180), at(236, 166), 7);
  draw_circle(at(180, 62), 120, 7, {.start = 3.026f, .end = 4.388f, .aspect = 1.0f});
  draw_line(at(236, 184), at(96, 200), 7);
  draw_circle(at(151, 219), 58, 7, {.start = 2.801f, .end = 4.53f, .aspect = 1.0f});
  draw_circle(at(169, 202), 80, 7, {.start = 4.329f, .end = 6.012f, .aspect = 1.0f});
  // the right wings
  draw_circle(at(462, 332), 284, 7, {.start = 1.526f, .end = 2.324f, .aspect = 1.0f});
  draw_circle(at(332, 62), 144, 7, {.start = 5.306f, .end = 0.097f, .aspect = 1.0f});
  draw_line(at(412, 180), at(276, 166), 7);
  draw_circle(at(332, 62), 120, 7, {.start = 5.037f, .end = 0.116f, .aspect = 1.0f});
  draw_line(at(276, 184), at(416, 200), 7);
  draw_circle(at(361, 219), 58, 7, {.start = 4.894f, .end = 0.34f, .aspect = 1.0f});
  draw_circle(at(343, 202), 80, 7, {.start = 3.413f, .end = 5.096f, .aspect = 1.0f});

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
  draw_circle(at(256, 90), 30, 7);
  draw_circle(at(245, 84), 7, 7);
  draw_circle(at(246, 85), 3, 7);
  draw_circle(at(267, 84), 7, 7);
  draw_circle(at(266, 85), 3, 7);
  draw_circle(at(256, 93), 3, 7);
  draw_circle(at(256, 92), 14, 7, {.start = 3.75f, .end = 5.67f});
  plot_point(at(248, 69), 7);
  run_drawing_commands("h24 bf24 br16 e24");
  draw_circle(at(221, 42), 5, 7);
  draw_circle(at(291, 42), 5, 7);
}
