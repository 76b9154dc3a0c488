#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Fire engine on the road, facing left.
void page1_picture12() {
  plot_point(at(0, 0), 0);
  // the road: its far edge behind the engine, the dashed centre line and the near edge
  run_drawing_commands(
      "br15bd223 c7r45 br390 r47 bl477bd53 r20br14 r20br14 r20br14 r20br14 r20br14 r20br14 "
      "r20br14 r20br14 r20br14 r20br14 r20br14 r20br14 r20br14 r20br14 bl481bd13 r482");
  // the cab with its window, door, bumper and headlight
  run_drawing_commands(
      "bl437bu49 u82e30r70d112 bl86bu72 e30r48d30l78 br24 d42r52u42 bl46bd8 r8 bl52bd52 l10d12r10");
  draw_circle(at(68, 208), 5, 7);
  // the roof light
  draw_circle(at(125, 128), 12, 7, {.end = 3.1416f});
  // the body, its underside running to the tyres to close the wheel arches, and the lockers
  run_drawing_commands(
      "br35 u10r290d122 bl400 r30 br60 r150 br60 r10 br60 r30 "
      "bl280bu92 r50d82l50u82 br56 r48d82l48u82 br64 r62d50l62u50 br68 r62d50l62u50");
  draw_circle(at(110, 240), 36, 7, {.end = 3.1416f});
  draw_circle(at(355, 240), 75, 7, {.end = 3.1416f, .aspect = 0.45f});
  // the row of lights
  draw_circle(at(180, 133), 6, 7);
  draw_circle(at(214, 133), 6, 7);
  draw_circle(at(248, 133), 6, 7);
  draw_circle(at(282, 133), 6, 7);
  draw_circle(at(316, 133), 6, 7);
  draw_circle(at(350, 133), 6, 7);
  draw_circle(at(384, 133), 6, 7);
  draw_circle(at(418, 133), 6, 7);
  // the ladder on its two posts
  run_drawing_commands(
      "bl288bu45 r340d14l340u14 bd14 br17u14 br17d14 br17u14 br17d14 br17u14 br17d14 br17u14 "
      "br17d14 br17u14 br17d14 br17u14 br17d14 br17u14 br17d14 br17u14 br17d14 br17u14 br17d14 "
      "br17u14 bl273bd14 d16 br250bu16 d16");
  // the wheels: tyre, rim and hub
  draw_circle(at(110, 240), 30, 7);
  draw_circle(rel(0, 0), 20, 7);
  draw_circle(rel(0, 0), 6, 7);
  draw_circle(at(320, 240), 30, 7);
  draw_circle(rel(0, 0), 20, 7);
  draw_circle(rel(0, 0), 6, 7);
  draw_circle(at(390, 240), 30, 7);
  draw_circle(rel(0, 0), 20, 7);
  draw_circle(rel(0, 0), 6, 7);
}
