/*
 * Draws five sketches in slot order at fixed canvas coordinates, from plots, strings of pen moves,
 * straight lines and circles. The strings name no colour; it stands in the plot that sets the pen
 * before each of them. Parts drawn by different calls meet because their coordinates agree, so a
 * sketch has to be moved as a whole.
 */
#include "pictures/thumbnails.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Only the first five slots of this page have a sketch; the others stay empty frames.
void draw_page2_thumbnails() {
  // 1: animal lying on a rock, under the sun.
  draw_circle(at(110, 57), 14, 14, {.start = 3.15f, .end = 4.7f});
  draw_line(at(91, 61), at(86, 62), 14);
  draw_line(at(96, 67), at(92, 70), 14);
  draw_line(at(105, 71), at(103, 75), 14);
  plot_point(at(49, 104), 8);
  run_drawing_commands("r61");
  plot_point(at(55, 104), 8);
  run_drawing_commands("e3u3e4r6e2r16f3r5f4d3f2");
  draw_circle(at(75, 87), 13, 6, {.aspect = 0.4f});
  draw_circle(at(91, 80), 5, 6);
  plot_point(at(88, 77), 6);
  run_drawing_commands("u4f3 br1 e3d4");
  plot_point(at(62, 89), 6);
  run_drawing_commands("g3l3h1");
  plot_point(at(87, 91), 6);
  run_drawing_commands("r6");

  // 2: computer.
  plot_point(at(150, 88), 7);
  // One stroke for case, screen, stand and base. Case (150 to 186), stand (166 to 170) and base
  // (142 to 194) share the centre x 168.
  run_drawing_commands("u28r36d28l36 br4bu4 u20r28d20l28 br12bd4 d4 br4 u4 bd4bl28 r52d14l52u14");
  plot_point(at(147, 99), 7);
  run_drawing_commands("r14");
  plot_point(at(180, 96), 8);
  run_drawing_commands("d6 br3 u6 br3 d6 br3 u6");

  // 3: rabbit's head.
  draw_circle(at(250, 71), 13, 6, {.start = 5.2f, .end = 4.2f, .aspect = 3.2f});
  draw_circle(at(262, 71), 13, 6, {.start = 5.2f, .end = 4.2f, .aspect = 3.2f});
  draw_circle(at(256, 93), 15, 6);
  draw_circle(at(251, 89), 2, 9);
  draw_circle(at(261, 89), 2, 9);
  draw_circle(at(256, 95), 2, 7);
  draw_line(at(250, 96), at(236, 94), 8);
  draw_line(at(250, 98), at(236, 100), 8);
  draw_line(at(262, 96), at(276, 94), 8);
  draw_line(at(262, 98), at(276, 100), 8);
  plot_point(at(256, 97), 9);
  run_drawing_commands("d2g2 bu2br2 f2");

  // 4: lake among the mountains at sunset, with a tree, a jetty and a cabin.
  draw_circle(at(343, 80), 7, 7, {.start = 0.0f, .end = 3.14f});
  plot_point(at(313, 77), 6);
  // The valley between the two peaks is at 343,81, just under the centre of the half sun.
  run_drawing_commands("e13f17e17f14");
  draw_line(at(335, 82), at(351, 82), 6);
  draw_line(at(326, 106), at(335, 82), 6);
  draw_line(at(358, 106), at(351, 82), 6);
  draw_line(at(339, 108), at(341, 93), 5);
  draw_line(at(347, 108), at(345, 93), 5);
  plot_point(at(341, 96), 5);
  run_drawing_commands("r4 bd5bl5 r6 bd5bl7 r8");
  draw_circle(at(319, 85), 6, 2);
  draw_line(at(319, 90), at(319, 104), 6);
  plot_point(at(361, 104), 4);
  run_drawing_commands("u10r11d10l11 bu10bl1 e6f7l13 br10bu3 u5r2d3 bd10bl6 u5r3d5");

  // 5: barn and silo in the sun, on the grass.
  draw_circle(at(406, 62), 4, 14);
  plot_point(at(404, 102), 11);
  run_drawing_commands("u22e10f10d22l20 br5 u12r10d12 bu12 g10 bu10 f10 bu18bl8 r6d4l6u4");
  // The barn's far end is its front moved 20 right and 4 up; the ridge from 414,70 to 434,66 keeps
  // the same offset.
  draw_line(at(424, 80), at(444, 76), 11);
  draw_line(at(424, 102), at(444, 98), 11);
  draw_line(at(444, 76), at(444, 98), 11);
  draw_line(at(414, 70), at(434, 66), 11);
  draw_line(at(434, 66), at(444, 76), 11);
  draw_circle(at(454, 66), 6, 5, {.start = 0.0f, .end = 3.14f});
  plot_point(at(448, 66), 5);
  run_drawing_commands("d36 br12 u36 bd12 l12 bd12 r12");
  plot_point(at(402, 108), 2);
  run_drawing_commands("e3f3e3f3e3f3e3f3e3f3e3f3e3f3e3f3e3f3e3f3");
}
