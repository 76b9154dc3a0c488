#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Alphabet blocks: six toy blocks stacked three, two and one.
void page1_picture11() {
  plot_point(at(0, 0), 0);
  // the bottom row of blocks, D E F, with the tops and the side left in view
  run_drawing_commands(
      "br80bd210 c7r330d80l330u80 br110 d80 br110bu80 d80 bl198bu96 r33 br242 r55d80");
  draw_line(at(80, 210), at(102, 194), 7);
  draw_line(at(410, 210), at(432, 194), 7);
  draw_line(at(432, 274), at(410, 290), 7);
  // the middle row, B C
  run_drawing_commands("bl275bu80 u80r220d80 bl110bu80 d80 bl88bu96 r33 br132 r55d80");
  draw_line(at(135, 130), at(157, 114), 7);
  draw_line(at(355, 130), at(377, 114), 7);
  draw_line(at(377, 194), at(355, 210), 7);
  // the top block, A
  run_drawing_commands("bl165bu80 u80r110d80 bl88bu96 r110d80");
  draw_line(at(190, 50), at(212, 34), 7);
  draw_line(at(300, 50), at(322, 34), 7);
  draw_line(at(322, 114), at(300, 130), 7);
  // the letter A
  draw_line(at(217, 120), at(240, 60), 7);
  draw_line(at(250, 60), at(273, 120), 7);
  draw_line(at(261, 120), at(255, 104), 7);
  draw_line(at(235, 104), at(229, 120), 7);
  draw_line(at(239, 94), at(245, 78), 7);
  draw_line(at(245, 78), at(251, 94), 7);
  run_drawing_commands("bl11bu34 r10 br11bd60 r12 bl56 r12 br6bu16 r20 bl16bu10 r12");
  // the letter B
  run_drawing_commands("bl61bd46 l28d60r32 bl4bu36 r4 bl6bu15 l14d10r14 br4bd10 l18d22r18");
  draw_circle(at(190, 152), 20, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 0.6f});
  draw_circle(at(194, 182), 24, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 0.75f});
  draw_circle(at(188, 154), 11, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 0.4545f});
  draw_circle(at(192, 180), 14, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 0.786f});
  // the letter C
  draw_circle(at(300, 170), 30, 7, {.start = 0.685f, .end = 5.598f, .aspect = 1.0714f});
  draw_circle(rel(0, 0), 21, 7, {.start = 1.13f, .end = 5.153f, .aspect = 1.3125f});
  run_drawing_commands("br7bu19 r15 bl15bd38 r15");
  // the letter D
  run_drawing_commands("bl192bd31 l23d60r23 bu51 l11d42r11");
  draw_circle(at(130, 250), 33, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 0.909f});
  draw_circle(rel(0, 0), 21, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 1.0f});
  // the letters E and F
  run_drawing_commands(
      "br90bu30 r50d12l38d12r28d12l28d12r38d12l50u60 br110 r50d12l38d12r28d12l28d24l12u60");
}
