/*
 * Draws one line picture: the ridge, the sun, then four penguins built from the same parts at
 * different sizes. Arc angles are radians running counter-clockwise from the right, and an arc
 * whose start exceeds its end passes through zero. Feet, beaks, bow tie, scarf end and hat brim
 * are strings of relative moves that begin where the previous call left the pen, which after a
 * circle is its centre. The order of calls inside a penguin is therefore part of its shape.
 */
#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Penguins: a family of four standing in a row on the snow, mountains behind them, and the sun.
void page2_picture11() {
  // the mountains with snow on their peaks, and the edge of the snow in front
  const int ridge[][2] = {{15, 100}, {70, 60}, {120, 95}, {166, 60}, {190, 42}, {206, 56},
                          {260, 105}, {305, 73}, {330, 55}, {353, 69}, {390, 92}, {422, 66},
                          {445, 48}, {463, 62}, {497, 88}};
  // Fifteen points give fourteen segments. The 15 is the row count of the table written by hand,
  // so adding or dropping a point means changing both.
  for (int i = 0; i + 1 < 15; ++i)
    draw_line(at(ridge[i][0], ridge[i][1]), at(ridge[i + 1][0], ridge[i + 1][1]), 7);
  // The outer two points of a cap are points of the ridge, such as 166,60 and 206,56, so they have
  // to move with it.
  const int snow[][3][2] = {{{166, 60}, {193, 69}, {206, 56}},
                            {{305, 73}, {333, 82}, {353, 69}},
                            {{422, 66}, {448, 75}, {463, 62}}};
  for (const auto& c : snow) {
    draw_line(at(c[0][0], c[0][1]), at(c[1][0], c[1][1]), 7);
    draw_line(at(c[1][0], c[1][1]), at(c[2][0], c[2][1]), 7);
  }
  draw_line(at(15, 128), at(497, 128), 7);
  // the sun
  draw_circle(at(125, 45), 20, 7);
  // Each penguin: the head, the two sides and the bottom of its body, the belly, the feet, the
  // eyes and the beak, the flippers, then what it wears.
  // the father with his bow tie
  draw_circle(at(91, 172), 28, 7, {.start = 5.915f, .end = 3.51f});
  // Each side is an arc centred across the body's axis: 133 lies 42 to the right of 91, and 133 -
  // 86 puts the left edge at 47, where the bottom half of radius 44 also starts.
  draw_circle(at(133, 232), 86, 7, {.start = 2.485f, .end = 3.218f, .aspect = 1.0f});
  draw_circle(at(49, 232), 86, 7, {.start = 6.207f, .end = 0.657f, .aspect = 1.0f});
  draw_circle(at(91, 238), 44, 7, {.start = 3.142f, .aspect = 0.913f});
  draw_circle(at(91, 238), 32, 7, {.aspect = 1.133f});
  // From the belly's centre at 91,238 the pen moves to 59,266 on the body's outline, and the sole
  // lies at 238 + 28 + 17 + 3 = 286, the level shared by all four penguins. The next string
  // carries on from 85,278, where this one stops.
  run_drawing_commands("bl32 bd28 d17 g3 r29 u8");
  run_drawing_commands("br12 d8 r29 h3 u17");
  // An eye is two half ellipses, the upper one taller: 6 * 0.833 gives 5 pixels up, 6 * 0.5 gives
  // 3 down.
  draw_circle(at(81, 168), 6, 7, {.end = 3.142f, .aspect = 0.833f});
  draw_circle(at(81, 168), 6, 7, {.start = 3.142f, .aspect = 0.5f});
  draw_circle(at(101, 168), 6, 7, {.end = 3.142f, .aspect = 0.833f});
  draw_circle(at(101, 168), 6, 7, {.start = 3.142f, .aspect = 0.5f});
  // Starts at the right eye's centre, 101,168, and traces a triangle that closes at 85,174. The
  // bow tie depends on that end point to reach its knot at 91,197.
  run_drawing_commands("bl16 bd6 r12 g6 h6");
  run_drawing_commands("br6 bd23 e6 d12 h6 g6 u12 f6");
  // The outer edge runs down to a tip near 32,262, where the next arc takes over and leads back to
  // the body.
  draw_circle(at(74, 244), 46, 7, {.start = 2.097f, .end = 3.56f, .aspect = 1.0f});
  draw_circle(at(28, 242), 20, 7, {.start = 4.918f, .end = 6.118f, .aspect = 1.0f});
  draw_circle(at(154, 242), 20, 7, {.start = 3.307f, .end = 4.507f, .aspect = 1.0f});
  draw_circle(at(108, 244), 46, 7, {.start = 5.865f, .end = 1.045f, .aspect = 1.0f});
  // the mother with her scarf
  draw_circle(at(220, 184), 26, 7, {.start = 5.94f, .end = 3.485f});
  draw_circle(at(259, 236), 78, 7, {.start = 2.522f, .end = 3.251f, .aspect = 1.0f});
  draw_circle(at(181, 236), 78, 7, {.start = 6.174f, .end = 0.62f, .aspect = 1.0f});
  draw_circle(at(220, 244), 39, 7, {.start = 3.142f, .aspect = 0.913f});
  draw_circle(at(220, 244), 29, 7, {.aspect = 1.133f});
  run_drawing_commands("bl29 bd24 d15 g3 r27 u6");
  run_drawing_commands("br10 d6 r27 h3 u15");
  draw_circle(at(211, 181), 5, 7, {.end = 3.142f, .aspect = 0.833f});
  draw_circle(at(211, 181), 5, 7, {.start = 3.142f, .aspect = 0.5f});
  draw_circle(at(229, 181), 5, 7, {.end = 3.142f, .aspect = 0.833f});
  draw_circle(at(229, 181), 5, 7, {.start = 3.142f, .aspect = 0.5f});
  run_drawing_commands("bl14 bd5 r10 g5 h5");
  draw_circle(at(205, 248), 42, 7, {.start = 2.087f, .end = 3.557f, .aspect = 1.0f});
  draw_circle(at(164, 247), 18, 7, {.start = 4.87f, .end = 6.166f, .aspect = 1.0f});
  draw_circle(at(276, 247), 18, 7, {.start = 3.258f, .end = 4.555f, .aspect = 1.0f});
  draw_circle(at(235, 248), 42, 7, {.start = 5.868f, .end = 1.055f, .aspect = 1.0f});
  draw_circle(at(220, 192), 34, 7, {.start = 3.775f, .end = 5.65f, .aspect = 0.125f});
  draw_circle(at(220, 199), 34, 7, {.start = 3.577f, .end = 5.847f, .aspect = 0.125f});
  // Hangs from the centre of the lower scarf arc, so no other drawing call may come between them.
  run_drawing_commands("br7 bu2 d16 r7 u17");
  // the little one in a woolly hat
  draw_circle(at(328, 212), 19, 7, {.start = 5.947f, .end = 0.555f});
  // The head is split in two arcs so that its top stays open under the hat and its bottom at the
  // neck.
  draw_circle(at(328, 212), 19, 7, {.start = 2.586f, .end = 3.478f});
  draw_circle(at(354, 250), 56, 7, {.start = 2.496f, .end = 3.242f, .aspect = 1.0f});
  draw_circle(at(302, 250), 56, 7, {.start = 6.183f, .end = 0.645f, .aspect = 1.0f});
  draw_circle(at(328, 255), 29, 7, {.start = 3.142f, .aspect = 0.913f});
  draw_circle(at(328, 255), 21, 7, {.aspect = 1.133f});
  run_drawing_commands("bl21 bd19 d9 g3 r20 u4");
  run_drawing_commands("br8 d4 r20 h3 u9");
  draw_circle(at(321, 210), 4, 7, {.end = 3.142f, .aspect = 0.833f});
  draw_circle(at(321, 210), 4, 7, {.start = 3.142f, .aspect = 0.5f});
  draw_circle(at(335, 210), 4, 7, {.end = 3.142f, .aspect = 0.833f});
  draw_circle(at(335, 210), 4, 7, {.start = 3.142f, .aspect = 0.5f});
  run_drawing_commands("bl11 bd3 r8 g4 h4");
  // Carries on from the beak's closing point at 324,213, which puts the brim between 307 and 349,
  // centred on 328.
  run_drawing_commands("bl17 bu12 r42 d4 l42 u4");
  draw_circle(at(317, 258), 30, 7, {.start = 2.128f, .end = 3.579f, .aspect = 1.0f});
  draw_circle(at(287, 258), 12, 7, {.start = 4.959f, .end = 6.227f, .aspect = 1.0f});
  draw_circle(at(369, 258), 12, 7, {.start = 3.198f, .end = 4.465f, .aspect = 1.0f});
  draw_circle(at(339, 258), 30, 7, {.start = 5.845f, .end = 1.013f, .aspect = 1.0f});
  draw_circle(at(328, 201), 18, 7, {.start = 6.26f, .end = 1.457f, .aspect = 0.76f});
  // The two arcs of the hat leave a gap at the top, from 1.457 to 1.685, where the bobble sits.
  draw_circle(at(328, 201), 18, 7, {.start = 1.685f, .end = 3.165f, .aspect = 0.76f});
  draw_circle(at(328, 186), 3, 7);
  // the older chick, waving
  draw_circle(at(431, 192), 23, 7, {.start = 5.945f, .end = 3.479f});
  draw_circle(at(467, 241), 72, 7, {.start = 2.5f, .end = 3.232f, .aspect = 1.0f});
  draw_circle(at(395, 241), 72, 7, {.start = 6.192f, .end = 0.641f, .aspect = 1.0f});
  draw_circle(at(431, 247), 36, 7, {.start = 3.142f, .aspect = 0.913f});
  draw_circle(at(431, 247), 27, 7, {.aspect = 1.133f});
  run_drawing_commands("bl27 bd22 d14 g3 r25 u6");
  run_drawing_commands("br10 d6 r25 h3 u14");
  draw_circle(at(422, 189), 5, 7, {.end = 3.142f, .aspect = 0.833f});
  draw_circle(at(422, 189), 5, 7, {.start = 3.142f, .aspect = 0.5f});
  draw_circle(at(440, 189), 5, 7, {.end = 3.142f, .aspect = 0.833f});
  draw_circle(at(440, 189), 5, 7, {.start = 3.142f, .aspect = 0.5f});
  run_drawing_commands("bl14 bd5 r10 g5 h5");
  draw_circle(at(417, 251), 38, 7, {.start = 2.093f, .end = 3.568f, .aspect = 1.0f});
  draw_circle(at(379, 250), 16, 7, {.start = 4.933f, .end = 6.184f, .aspect = 1.0f});
  // The raised flipper: this arc and the next meet at a tip near 483,185, above the shoulder.
  draw_circle(at(443, 192), 40, 7, {.start = 5.305f, .end = 0.188f, .aspect = 1.0f});
  draw_circle(at(488, 215), 30, 7, {.start = 1.739f, .end = 2.896f, .aspect = 1.0f});
}
