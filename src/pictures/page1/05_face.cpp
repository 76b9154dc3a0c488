#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Face in a pointed hat on a plate, with balloons.
void page1_picture5() {
  plot_point(at(0, 0), 0);
  // the plate
  draw_circle(at(215, 264), 195, 7, {.aspect = 0.15f});
  draw_circle(at(215, 264), 150, 7, {.aspect = 0.15f});
  // rub out the plate behind the head before drawing it, so its outline stays whole
  draw_circle(at(215, 264), 195, 0, {.start = 1.258f, .end = 1.884f, .aspect = 0.15f});
  draw_circle(at(215, 264), 150, 0, {.start = 1.235f, .end = 1.907f, .aspect = 0.15f});
  // the face below the brim; the negative start angle also draws a radius
  draw_circle(at(215, 190), 88, 7, {.start = -2.5f, .end = 0.64f});
  // rub it out; the brim drawn next puts back the arc's end point
  draw_line(at(145, 151), at(215, 190), 0);
  // the hat: brim, a cone centred on the head, and the ball covering its tip
  draw_circle(at(215, 138), 92, 7, {.aspect = 0.22f});
  draw_line(at(165, 121), at(212, 54), 7);
  draw_line(at(265, 121), at(218, 54), 7);
  draw_circle(at(215, 44), 14, 7);
  // six balloons, each with a knot
  draw_circle(at(381, 138), 24, 7, {.aspect = 1.2f});
  draw_circle(rel(0, 28), 5, 7);
  draw_circle(at(446, 130), 22, 7, {.aspect = 1.1f});
  draw_circle(rel(0, 26), 5, 7);
  draw_circle(at(411, 176), 26, 7, {.aspect = 1.18f});
  draw_circle(rel(0, 30), 5, 7);
  draw_circle(at(471, 68), 24, 7, {.aspect = 1.0f});
  draw_circle(rel(0, 28), 5, 7);
  draw_circle(at(422, 80), 22, 7, {.aspect = 1.1f});
  draw_circle(rel(0, 26), 5, 7);
  draw_circle(at(381, 60), 22, 7, {.aspect = 1.1f});
  draw_circle(rel(0, 26), 5, 7);
  // the eyes
  draw_circle(at(183, 176), 14, 7);
  draw_circle(at(247, 176), 14, 7);
  draw_circle(at(186, 178), 5, 7);
  draw_circle(at(250, 178), 5, 7);
  // the nose
  draw_circle(at(215, 200), 10, 7);
  // the wide mouth; its two radii make the upper lip
  draw_circle(at(215, 214), 36, 7, {.start = -2.5f, .end = -0.64f});
  // the cheeks
  draw_circle(at(161, 208), 12, 7);
  draw_circle(at(269, 208), 12, 7);
  // open each balloon into its knot; the strokes are measured from the right cheek
  run_drawing_commands("c0br112bu40u10br65u10bd60bl35u10bu100br60u10bl49bd20u10bl41bu10u10");
}
