#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Rainbow over the mountains, with a castle on a hill and the sun going down.
void page1_picture13() {
  plot_point(at(0, 0), 0);
  // the rainbow, each band ending behind the mountains
  draw_circle(at(256, 262), 248, 7, {.start = 0.616f, .end = 2.562f, .aspect = 0.82f});
  draw_circle(rel(0, 0), 232, 7, {.start = 0.597f, .end = 2.583f, .aspect = 0.82f});
  draw_circle(rel(0, 0), 216, 7, {.start = 0.575f, .end = 2.608f, .aspect = 0.82f});
  draw_circle(rel(0, 0), 200, 7, {.start = 0.549f, .end = 2.638f, .aspect = 0.82f});
  draw_circle(rel(0, 0), 184, 7, {.start = 0.519f, .end = 2.673f, .aspect = 0.82f});
  draw_circle(rel(0, 0), 168, 7, {.start = 0.482f, .end = 2.715f, .aspect = 0.82f});
  draw_circle(rel(0, 0), 152, 7, {.start = 0.437f, .end = 2.768f, .aspect = 0.82f});
  // the sun, going down behind a peak of the far mountains
  draw_circle(at(340, 210), 34, 7, {.start = 5.32f, .end = 3.03f});
  // the sun's rays, then the far mountains behind the castle
  run_drawing_commands(
      "bu29u8 br13bd9e1u1e1u1e1u1 br7bd11e4 bl40bu1h1u1h1u1h1u1 bl7bd11h4"
      " bl298bu18 e25f90e30f15e12f28 br85bu30 f25e15f25e103f12e6f11");
  // the castle hill
  draw_circle(at(257, 298), 170, 7, {.end = 3.1416f, .aspect = 0.382f});
  // the near hills
  run_drawing_commands("bl242bu66 e15f20e12f25e8f21 br381bu35 g12h15g25h8g28");
  // the castle: two towers with battlements, windows and flags, the wall between them
  run_drawing_commands(
      "bl194bu34 u68r5d5r4u5r4d5r4u5r5d22 r6u5r6d5r6u5r5d5r6u5r6d5r6 u22r5d5r4u5r4d5r4u5r5d68"
      "bl22bu46d45 bl41bu45d45 bl14bu53r6d12l6u12 br63r6d12l6u12"
      "bl60bu14u16r12g6l6 br63bd10u16r12g6l6");
  // the gate
  draw_circle(at(257, 215), 8, 7, {.end = 3.1416f});
  // the road winding down from the gate
  run_drawing_commands("bl8d19g12d6f16d4g22d4 br34bu83d27g6d4f20d2g20d4");
}
