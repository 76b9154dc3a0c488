#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

namespace {

// A fish swimming to the right, drawn around the middle of its body at (x, y).
void fish_facing_right(int x, int y) {
  plot_point(at(x, y), 0);
  // the body, its back and its belly
  draw_circle(rel(0, 10), 100, 7, {.start = 0.2527f, .end = 2.8889f, .aspect = 0.4f});
  draw_circle(rel(0, -20), 100, 7, {.start = 3.3943f, .end = 6.0305f, .aspect = 0.4f});
  // the eye and the two spots
  draw_circle(rel(62, 4), 7, 7);
  draw_circle(rel(0, 0), 3, 7);
  draw_circle(rel(-77, 10), 9, 7);
  draw_circle(rel(-30, -10), 6, 7);
  // the mouth
  draw_circle(rel(125, 4), 10, 7, {.start = 5.0f, .end = 5.9f});
  // the gills, the striped fin on the back and the tail
  run_drawing_commands("bl50bu26 g18d20f18 bl10bu57 g18d22f18");
  run_drawing_commands("bl10bu59 h22l24g14d14 br46bu20d14 bl16bu22d23 bl14bu23d25");
  run_drawing_commands("bl63bd27 h24d14f10g10d14e24");
}

// The same fish swimming to the left.
void fish_facing_left(int x, int y) {
  plot_point(at(x, y), 0);
  // the body, its back and its belly
  draw_circle(rel(0, 10), 100, 7, {.start = 0.2527f, .end = 2.8889f, .aspect = 0.4f});
  draw_circle(rel(0, -20), 100, 7, {.start = 3.3943f, .end = 6.0305f, .aspect = 0.4f});
  // the eye and the two spots
  draw_circle(rel(-62, 4), 7, 7);
  draw_circle(rel(0, 0), 3, 7);
  draw_circle(rel(77, 10), 9, 7);
  draw_circle(rel(30, -10), 6, 7);
  // the mouth
  draw_circle(rel(-125, 4), 10, 7, {.start = 3.5248f, .end = 4.4248f});
  // the gills, the striped fin on the back and the tail
  run_drawing_commands("br50bu26 f18d20g18 br10bu57 f18d22g18");
  run_drawing_commands("br10bu59 e22r24f14d14 bl46bu20d14 br16bu22d23 br14bu23d25");
  run_drawing_commands("br63bd27 e24d14g10f10d14h24");
}

}  // namespace

// Fish: a school of six, the outer ones cut off by the edges of the picture.
void page1_picture9() {
  plot_point(at(0, 0), 0);
  set_viewport(14, 29, 499, 298, -1, -1, true);
  fish_facing_right(110, 95);
  fish_facing_left(420, 85);
  fish_facing_left(205, 178);
  fish_facing_right(470, 190);
  fish_facing_right(150, 262);
  fish_facing_left(390, 272);
  // bubbles rising from the first fish
  draw_circle(at(206, 80), 4, 7);
  draw_circle(at(218, 61), 6, 7);
  draw_circle(at(234, 40), 8, 7);
  reset_viewport();
}
