#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

namespace {

// A fish swimming to the right, drawn around the middle of its body at (x, y).
void fish_facing_right(int x, int y) {
  plot_point(at(x, y), 0);
  // the body, its back and its belly
  draw_circle(rel(0, 13), 100, 7, {.start = 0.3071f, .end = 2.8345f, .aspect = 0.43f});
  draw_circle(rel(0, -26), 100, 7, {.start = 3.4487f, .end = 5.9761f, .aspect = 0.43f});
  // the eye and the two spots
  draw_circle(rel(62, 7), 7, 7);
  draw_circle(rel(0, 0), 2, 7);
  draw_circle(rel(-77, 10), 9, 7);
  draw_circle(rel(-30, -10), 6, 7);
  // the mouth
  draw_circle(rel(125, 4), 10, 7, {.start = 5.0f, .end = 5.9f});
  // the gills, the striped fin on the back and the tail
  run_drawing_commands("bl50bu26 g10d36f10 bl8bu57 g10d38f10");
  run_drawing_commands("bl12bu59 h22l24g14d14 br46bu20d14 bl16bu22d23 bl14bu23d25");
  run_drawing_commands("bl61bd27 h28d12f16g16d12e28");
}

// The same fish swimming to the left.
void fish_facing_left(int x, int y) {
  plot_point(at(x, y), 0);
  // the body, its back and its belly
  draw_circle(rel(0, 13), 100, 7, {.start = 0.3071f, .end = 2.8345f, .aspect = 0.43f});
  draw_circle(rel(0, -26), 100, 7, {.start = 3.4487f, .end = 5.9761f, .aspect = 0.43f});
  // the eye and the two spots
  draw_circle(rel(-62, 7), 7, 7);
  draw_circle(rel(0, 0), 2, 7);
  draw_circle(rel(77, 10), 9, 7);
  draw_circle(rel(30, -10), 6, 7);
  // the mouth
  draw_circle(rel(-125, 4), 10, 7, {.start = 3.5248f, .end = 4.4248f});
  // the gills, the striped fin on the back and the tail
  run_drawing_commands("br50bu26 f10d36g10 br8bu57 f10d38g10");
  run_drawing_commands("br12bu59 e22r24f14d14 bl46bu20d14 br16bu22d23 br14bu23d25");
  run_drawing_commands("br61bd27 e28d12g16f16d12h28");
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
  reset_viewport();
}
