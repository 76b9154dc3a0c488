#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Space shuttle on the launch pad, beside its launch tower.
void page1_picture14() {
  plot_point(at(0, 0), 0);
  // the ground and the pad
  draw_line(at(15, 272), at(497, 272), 7);
  run_drawing_commands("bl427 e16r350f16");
  // the sun and its rays
  draw_circle(at(440, 78), 30, 7);
  run_drawing_commands(
      "bu34 u8 bd76 d8 bl34bu42 l8 br76 r8 bl18bu20 e7 bl55bd7 h7 br55bd47 f7 bl55bu7 g7");
  // the launch tower with its ten platforms and the mast on top
  run_drawing_commands(
      "bl324bd151 u198r36d198 bl44bu18 r52 bu18 l52 bu18 r52 bu18 l52 bu18 r52 bu18 l52 bu18 r52 "
      "bu18 l52 bu18 r52 bu18 l52 br26bu18 u20");
  run_drawing_commands(
      "bl18bd20 f18e18 bl36bd36 e18f18 bl36 f18e18 bl36bd36 e18f18 bl36 f18e18 bl36bd36 e18f18 "
      "bl36 f18e18 bl36bd36 e18f18 bl36 f18e18 bl36bd36 e18f18 bl36 f18e18");
  // the fuel tank with its pointed top and its bands
  run_drawing_commands("br79bd6 u144r70d144 bl70bu120 r70 bl70bd10 r70");
  draw_circle(at(270, 100), 70, 7, {.start = 2.094f, .end = 3.1416f, .aspect = 0.957f});
  draw_circle(at(200, 100), 70, 7, {.end = 1.047f, .aspect = 0.957f});
  draw_circle(at(235, 244), 35, 7, {.start = 3.1416f, .end = 6.2831f, .aspect = 0.34f});
  // the shuttle: nose, body, wings, tail fin and cockpit windows
  draw_circle(at(341, 135), 30, 7, {.end = 3.1416f, .aspect = 1.58f});
  run_drawing_commands(
      "bl19 d104r38u104 bl38bd40 g45d12r45 br38bu57 f45d12l45 bl22bu38 r6d45 bl6bu45 d45 bl7bu117 "
      "r8d6l8u6 br12 r8d6l8u6");
  // the engines
  draw_circle(at(330, 239), 8, 7, {.start = 3.1416f, .end = 6.2831f, .aspect = 1.6f});
  draw_circle(at(341, 239), 8, 7, {.start = 3.1416f, .end = 6.2831f, .aspect = 1.6f});
  draw_circle(at(352, 239), 8, 7, {.start = 3.1416f, .end = 6.2831f, .aspect = 1.6f});
  // the struts holding the shuttle and the arm from the tower
  run_drawing_commands("bl82bu79 r52 bl52bd65 r7 bl156bu115 r79 bl79bd6 r79");
  // the flame pits in the pad
  run_drawing_commands("br14bd144 r42d8l42u8 br103 r48d8l48u8");
}
