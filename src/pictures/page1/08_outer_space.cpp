#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Outer space: planets, a comet, a satellite and a flying saucer.
void page1_picture8() {
  plot_point(at(0, 0), 0);
  // stars
  run_drawing_commands(
      "c7 br200bd37d6bu3bl3r6 bl43bd67d6bu3bl3r6 br177bu13d6bu3bl3r6 br127bd25d6bu3bl3r6 bl93bd9d6bu3bl3r6"
      " bl143bd22d6bu3bl3r6 bl155bd44d6bu3bl3r6 bl51bd25d6bu3bl3r6 br122bd37d6bu3bl3r6 br97bu28d6bu3bl3r6"
      " br27bu53d6bu3bl3r6 br172bu168d6bu3bl3r6");
  // the large planet and its coastlines
  draw_circle(at(499, 298), 200, 7, {.start = 1.5708f, .end = 3.1416f});
  plot_point(at(365, 205), 0);
  run_drawing_commands(
      "c7 e6r6f2e6r6f2e5u1r4f4e3r4f7g3d3r3f5e1r7d1f6g4d5f5g5l5h3g6d7f2g5l5h4g6d7g11d3l1h4e2u11h8l4u6h6l4u5"
      "e3h6l3u6e2h4u1e6");
  plot_point(at(436, 180), 0);
  run_drawing_commands("c7 e4r8f3e4r8f7d3r4f3g3d3l7h1g4d2l5h3g4l4u3h8l4u2e3h1u3");
  // the comet: its head and the two edges of its tail
  draw_circle(at(255, 112), 15, 7);
  draw_circle(at(86, 231), 250, 7, {.start = 0.8f, .end = 1.757f});
  draw_circle(at(48, 238), 255, 7, {.start = 0.69f, .end = 1.6f});
  // the ringed planet: the planet above and below the ring, the front of the ring, its back
  draw_circle(at(420, 72), 22, 7, {.start = 5.9f, .end = 3.52f});
  draw_circle(rel(0, 0), 22, 7, {.start = 3.81f, .end = 5.615f});
  draw_circle(rel(0, 0), 46, 7, {.start = 3.1416f, .aspect = 0.24f});
  draw_circle(rel(0, 0), 34, 7, {.start = 3.1416f, .aspect = 0.2f});
  draw_circle(rel(0, 0), 46, 7, {.end = 1.22f, .aspect = 0.24f});
  draw_circle(rel(0, 0), 46, 7, {.start = 1.92f, .end = 3.1416f, .aspect = 0.24f});
  draw_circle(rel(0, 0), 34, 7, {.end = 0.945f, .aspect = 0.2f});
  draw_circle(rel(0, 0), 34, 7, {.start = 2.197f, .end = 3.1416f, .aspect = 0.2f});
  // the satellite: its body, struts, crossed panels and aerial
  draw_circle(at(185, 205), 14, 7);
  run_drawing_commands(
      "bl14l12 u10l40d20r40u10 l40 br20bu10d20 br60bu10r12 u10r40d20l40u10 r40 bl20bu10d20 bl46bu20u8");
  // three small planets
  draw_circle(at(330, 48), 10, 7);
  draw_circle(at(318, 160), 13, 7);
  draw_circle(at(95, 262), 16, 7);
  // the flying saucer at the left edge, with its dome and two aerials
  draw_circle(at(52, 150), 34, 7, {.aspect = 0.35f});
  draw_circle(at(52, 140), 16, 7, {.end = 3.1416f, .aspect = 0.75f});
  run_drawing_commands("bl6bu11h8 br20bd8e8");
  draw_circle(rel(2, -2), 3, 7);
  draw_circle(rel(-32, 0), 3, 7);
}
