/*
 * Draws the fifteen sketches of page 1 in slot order, at fixed canvas coordinates. A plot sets the
 * pen, then strings of moves draw from it: u, d, l, r go straight, e, f, g, h go diagonally, and b
 * moves without drawing. Strings that follow one another go on from where the last one stopped, so
 * changing one shifts the rest until the next plot. Circles and texts carry their own positions,
 * and a plot sets the pen again before the next string.
 */
#include "pictures/thumbnails.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"
#include "services/text.h"

// Each sketch keeps to the inside of its slot frame; the foreground colour is carried from
// the "QV" of slot 7 to the sun of slot 10.
void draw_page1_thumbnails() {
  // 1: house with pickets.
  plot_point(at(0, 0), 0);
  // From the pen at 0,0 the blank moves bd76br62 act as coordinates and start the roof at 62,76.
  // The roof goes up to 78,60, down to 94,76 and back, closing on its start.
  run_drawing_commands("bd76br62 c14 e16f16l32 br3 d20r26u20 bd20bl16 u10r6d10");
  run_drawing_commands("bu16bl13 r5d4l5u4 br15 r5d4l5u4");
  run_drawing_commands("bd16bl19 c2 l14 br42 r17");
  // A picket is 2 wide and br2 puts the next one 4 further on. The br22 between the two groups of
  // four leaves the gap before the door.
  run_drawing_commands("bd13bl55 c15 u7e1f1d7 br2 u7e1f1d7 br2 u7e1f1d7 br2 u7e1f1d7 br22 u7e1f1d7 br2 "
                       "u7e1f1d7 br2 u7e1f1d7 br2 u7e1f1d7");
  run_drawing_commands("bu3bl51 r16 br20 r16");

  // 2: castle under the mountains.
  plot_point(at(0, 0), 0);
  // The widths 12, 27 and 12 of left tower, wall and right tower add up to the 51 of the closing
  // l51, so the pen is back at 142,104 for the gate.
  run_drawing_commands("bd104br142 c3 u31r3d3r3u3r3d3r3 d8 r3u3r3d3r3u3r3d3r3u3r3d3r3u3r3d3r3 u8 "
                       "r3u3r3d3r3u3r3 d31l51");
  run_drawing_commands("br20 u8e3r5f3d8");
  run_drawing_commands("bu22bl26 u4 br39 d4");
  run_drawing_commands("bu12bl48 c15 e8f6e10f8e7f10e5f5");

  // 3: fir tree.
  plot_point(at(0, 0), 0);
  run_drawing_commands("bd103br250c10u10l10e6l4e6l2e6l2e4f4l2f6l2f6l4f6l20r10d10l7");

  // 4: car before the buildings.
  plot_point(at(0, 0), 0);
  run_drawing_commands("bd100br313 c6 u36r12d8r10u14r12d10r10u8r10d16r7d24");
  plot_point(at(317, 68), 6);
  run_drawing_commands("r3d2l3u2 bd6 r3d2l3u2 br22bu12 r3d2l3u2 bd6 r3d2l3u2 br22bd2 r3d2l3u2");
  plot_point(at(313, 100), 7);
  run_drawing_commands("r61");
  plot_point(at(316, 95), 12);
  // The two bl12 gaps in the floor run from 350 to 362 and 321 to 333, centred on the wheels at
  // 356 and 327. A car moved without its wheels no longer fits them.
  run_drawing_commands("u7e2r10e6r16f6r10f2d7l6bl12l17bl12l5");
  run_drawing_commands("bu9br18 r22 bu6bl11 d6");
  draw_circle(at(327, 95), 5, 6);
  draw_circle(at(356, 95), 5, 6);
  // Goes over the upper half of each wheel, 0 to 3.1 radians, and so must follow the full circles.
  draw_circle(at(327, 95), 5, 14, {.start = 0.0f, .end = 3.1f});
  draw_circle(at(356, 95), 5, 14, {.start = 0.0f, .end = 3.1f});

  // 5: face.
  draw_circle(at(432, 88), 18, 14);
  draw_circle(at(428, 86), 3, 11);
  draw_circle(at(436, 86), 3, 11);
  draw_circle(at(433, 91), 3, 12);

  // 6: crayon.
  plot_point(at(48, 183), 0);
  run_drawing_commands("c11br22u34r8br2r8d34l8bl2l8d6r18u44h8l2g8d38");

  // 7: letters and an aeroplane.
  set_text_colours(14, 0);
  set_cursor(19, 21);
  print_line("QV");
  draw_circle(at(168, 172), 16, 2, {.aspect = 0.3f});
  draw_circle(at(185, 172), 2, 2);
  plot_point(at(155, 169), 2);
  run_drawing_commands("u8r3f6");
  plot_point(at(172, 176), 2);
  run_drawing_commands("g8l5e8");
  plot_point(at(170, 168), 2);
  run_drawing_commands("h5l4f5");
  plot_point(at(177, 170), 2);
  run_drawing_commands("r4");

  // 8: planet, satellite and a small planet.
  draw_circle(at(294, 196), 44, 14, {.start = 1.8f, .end = 2.95f});
  plot_point(at(266, 180), 14);
  run_drawing_commands("e2r3e2f2r2f3d2g2l2g2l3h2u2h3");
  plot_point(at(240, 150), 12);
  run_drawing_commands("r6d6l6u6 br3 u3e2");
  plot_point(at(229, 151), 14);
  run_drawing_commands("r8d4l8u4 br4d4 bu2br4 r3 br3 r3 bu2 r8d4l8u4 br4d4");
  draw_circle(at(274, 148), 5, 13);

  // 9: fish and bubbles.
  draw_circle(at(342, 190), 28, 2, {.start = 0.78f, .end = 2.36f, .aspect = 1.0f});
  draw_circle(at(342, 150), 28, 2, {.start = 3.92f, .end = 5.5f, .aspect = 1.0f});
  draw_circle(at(329, 167), 1, 2);
  plot_point(at(362, 170), 10);
  run_drawing_commands("e8d16h8");
  plot_point(at(336, 161), 10);
  run_drawing_commands("e6r4f8");
  plot_point(at(342, 179), 10);
  run_drawing_commands("g3r6h3");
  draw_circle(at(318, 160), 2, 9);
  draw_circle(at(322, 151), 3, 9);
  draw_circle(at(317, 142), 3, 9);

  // 10: ship on the sea under the sun.
  plot_point(at(404, 186), 9);
  run_drawing_commands("e2f2e2f2e2f2e2f2e2f2e2f2e2f2e2f2e2f2e2f2e2f2e2f2e2f2e2f2");
  plot_point(at(410, 176), 7);
  // The masts stand at x 422, 432 and 442. Each sail below starts 2 under its mast's top and ends
  // on the mast again.
  run_drawing_commands("r44g6l32h6 br12 u22 bd22 br10 u28 bd28 br10 u20");
  plot_point(at(422, 156), 7);
  run_drawing_commands("f3d10g3");
  plot_point(at(432, 150), 7);
  run_drawing_commands("f4d14g4");
  plot_point(at(442, 158), 7);
  run_drawing_commands("f3d8g3");
  // The -1 takes the foreground, still 14 here; slot 11 sets it to 12, so the sun must be drawn
  // before that.
  draw_circle(at(412, 146), 6, -1);

  // 11: alphabet blocks. Letters first: a text blanks its whole cell, block edges included.
  set_text_colour(12);
  set_cursor(29, 10);
  print_line("A");
  set_cursor(31, 9);
  print_line("B C");
  set_cursor(33, 8);
  print_line("D E F");
  plot_point(at(67, 219), 15);
  // Each row starts 8 further left and is 16 wider than the one above. The first block spans x 67
  // to 83 around its letter.
  run_drawing_commands("r16d16l16u16 bd16bl8 r32d16l32u16 br16d16 bl24 r48d16l48u16 br16d16 br16u16");

  // 12: fire engine.
  plot_point(at(0, 0), 0);
  // Gaps of 14 in the chassis are centred on x 187, 172 and 150, to take the wheels and their
  // arches of radius 7.
  run_drawing_commands("bd258br143 c12 l3u15e8r10d5r38d18l2 bl14l1 bl14l8");
  run_drawing_commands("bu15bl14 e6r7d6l13 br19bd1 r30d8l30u8 br10d8 br10u8");
  draw_circle(at(152, 233), 2, 13);
  plot_point(at(160, 237), 15);
  run_drawing_commands("r34 bu4 l34 d4 br4 u4 br4 d4 br4 u4 br4 d4 br4 u4 br4 d4 br4 u4");
  draw_circle(at(150, 260), 5, 6);
  draw_circle(at(150, 260), 1, 6);
  draw_circle(at(172, 260), 5, 6);
  draw_circle(at(172, 260), 1, 6);
  draw_circle(at(187, 260), 5, 6);
  draw_circle(at(187, 260), 1, 6);
  draw_circle(at(150, 260), 7, 12, {.start = 0.3f, .end = 2.84f});
  draw_circle(at(172, 260), 7, 12, {.start = 0.3f, .end = 2.84f});
  draw_circle(at(187, 260), 7, 12, {.start = 0.3f, .end = 2.84f});

  // 13: rainbow over the mountains.
  draw_circle(at(256, 266), 22, 2, {.start = 0.0f, .end = 3.14f, .aspect = 1.0f});
  draw_circle(at(256, 266), 25, 3, {.start = 0.0f, .end = 3.14f, .aspect = 1.0f});
  draw_circle(at(256, 266), 28, 4, {.start = 0.0f, .end = 3.14f, .aspect = 1.0f});
  draw_circle(at(256, 266), 31, 5, {.start = 0.0f, .end = 3.14f, .aspect = 1.0f});
  draw_circle(at(234, 224), 4, 14);
  plot_point(at(226, 270), 6);
  run_drawing_commands("e10f5e12r6f7e7f13");
  plot_point(at(233, 263), 15);
  run_drawing_commands("e3f3l6 br34bu7 e3f3l6");
  plot_point(at(252, 253), 3);
  run_drawing_commands("u6r2d3r4u3r2d6 bl3 u3l2d3");

  // 14: shuttle, tank and launch tower.
  draw_circle(at(321, 228), 8, 14);
  plot_point(at(336, 266), 12);
  run_drawing_commands("u36e4f4d36");
  run_drawing_commands("l8");
  plot_point(at(334, 262), 11);
  run_drawing_commands("u20h3g3d20r6");
  plot_point(at(328, 250), 11);
  run_drawing_commands("g6d3r6");
  plot_point(at(352, 266), 7);
  // The rungs go 8 up each time, alternately left and right. The last l8 is the arm from the tower
  // at x 352 to the tank's side at 344.
  run_drawing_commands("u40r8d40 bu8l8 bu8r8 bu8l8 bu8r8 bd4bl8 l8");
  plot_point(at(314, 267), 9);
  run_drawing_commands("r59");

  // 15: the drawing sheet.
  set_text_colour(14);
  set_cursor(29, 53);
  print_line("Arrow");
  set_cursor(30, 53);
  print_line("Draw");
  plot_point(at(435, 255), 14);
  // Four arms of 9 around 435,255. Each arrowhead stroke is retraced, f3h3 for one, so the pen
  // returns to the tip before the next.
  run_drawing_commands("u9f3h3g3e3d18h3f3e3g3u9l9f3h3e3g3r18h3f3g3");
}
