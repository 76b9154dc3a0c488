#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Block letters QV and three small aeroplanes flying to the right.
void page1_picture7() {
  plot_point(at(0, 0), 0);
  // the letters: Q with its hole and tail, then V
  run_drawing_commands(
      "br52bd40 c7 r60f28d48g12f22g12h22g4l60h28u48e28 br9bd22r42f15d30g15l42h15u30e15 br105bu22"
      "r24d48f32e32u48r24d48g56h56u48");
  const int planes[3][2] = {{400, 88}, {150, 226}, {392, 226}};
  for (const auto& p : planes) {
    plot_point(at(p[0], p[1]), 0);
    // the fuselage, its window, the nose and the spinner
    draw_circle(rel(0, 0), 66, 7, {.start = 0.77f, .end = 3.1416f, .aspect = 0.22f});
    draw_circle(rel(0, 0), 66, 7, {.start = 3.1416f, .end = 5.51f, .aspect = 0.3f});
    draw_circle(rel(27, -14), 13, 7, {.start = 3.16f, .end = 6.0f, .aspect = 0.7f});
    draw_circle(rel(23, 16), 13, 7, {.aspect = 1.44f});
    draw_circle(rel(13, 0), 5, 7, {.aspect = 1.2f});
    // the Q on the tail fin; its tail, the V, the fin, the two wings and the propeller
    draw_circle(rel(-123, -25), 4, 7, {.aspect = 1.4f});
    run_drawing_commands(
        "bf2f3 br1bu8d3f3e3u3 br18bd14h28l8d40 br94bu13h38l28f37 br32bd33g47l30e46 br63bu23u12bd22d12");
  }
}
