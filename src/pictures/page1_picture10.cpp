#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Sailing ship with three masts, on the sea under the sun.
void page1_picture10() {
  plot_point(at(0, 0), 0);
  // the sun
  draw_circle(at(455, 62), 28, 7);
  // the sea line, broken where the hull stands in front of it

  // the hull: sheer, wale and keel
  draw_circle(at(255, 150), 185, 7, {.start = 3.1416f, .aspect = 0.11f});
  draw_circle(at(255, 163), 185, 7, {.start = 3.1416f, .aspect = 0.11f});
  draw_circle(at(255, 185), 185, 7, {.start = 3.1416f, .aspect = 0.32f});
  // the stern, the bow and the bowsprit
  run_drawing_commands("bl185bu35d35br370u35e25");
  // the mizzen mast with its flag, yards and sail sides
  run_drawing_commands("bl315bu63 d15bu15r18g4f4l18bd7 bl31r62bl5d18bl52u18 br26bd26d8 bl39r78bl5d25bl68u25 br34bd35d20");
  draw_circle(at(150, 95), 26, 7, {.start = 3.1416f, .aspect = 0.3f});
  draw_circle(at(150, 136), 34, 7, {.start = 3.1416f, .aspect = 0.3f});
  // the main mast
  run_drawing_commands("br105bu101 d13bu13r18g4f4l18bd5 bl31r62bl5d16bl52u16 br26bd24d8 bl41r82bl5d22bl72u22 br36bd33d7 bl49r98bl5d25bl88u25 br44bd38d12");
  draw_circle(at(255, 64), 26, 7, {.start = 3.1416f, .aspect = 0.3f});
  draw_circle(at(255, 102), 36, 7, {.start = 3.1416f, .aspect = 0.3f});
  draw_circle(at(255, 145), 44, 7, {.start = 3.1416f, .aspect = 0.3f});
  // the fore mast
  run_drawing_commands("br100bu90 d15bu15r18g4f4l18bd7 bl35r70bl5d20bl60u20 br30bd29d8 bl43r86bl5d25bl76u25 br38bd36d24");
  draw_circle(at(355, 90), 30, 7, {.start = 3.1416f, .aspect = 0.3f});
  draw_circle(at(355, 132), 38, 7, {.start = 3.1416f, .aspect = 0.3f});
  // waves
  draw_circle(at(60, 258), 12, 7, {.end = 3.1416f, .aspect = 0.4f});
  draw_circle(at(190, 278), 12, 7, {.end = 3.1416f, .aspect = 0.4f});
  draw_circle(at(320, 262), 12, 7, {.end = 3.1416f, .aspect = 0.4f});
  draw_circle(at(445, 280), 12, 7, {.end = 3.1416f, .aspect = 0.4f});
}
