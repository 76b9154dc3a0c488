#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Steam train: a locomotive puffing smoke, pulling a carriage along the rail.
void page2_picture13() {
  // the rail
  draw_line(at(15, 262), at(497, 262), 7);
  draw_line(at(15, 268), at(497, 268), 7);

  // the cow-catcher, then the footplate, the boiler, the smokebox, the cab and its window
  draw_line(at(70, 220), at(70, 262), 7);
  draw_line(at(33, 241), at(70, 241), 7);
  draw_line(at(26, 262), at(42, 220), 7);
  run_drawing_commands(
      "c7 u6 r220 d6 l220 bu6 br18 u64 r140 u30 l6 r74 l6 d94 bl62 u64 bl110 d64 bu82 br124 r34 "
      "d28 l34 u28");
  // the handrail, the lamp and the row of rivets
  draw_line(at(90, 170), at(200, 170), 7);
  draw_circle(at(75, 182), 8, 7);
  const int rivets[6] = {102, 120, 138, 156, 174, 192};
  for (int x : rivets) draw_circle(at(x, 204), 3, 7);
  // the roof of the cab, the dome and the funnel
  draw_circle(at(231, 120), 37, 7, {.start = 6.24f, .end = 3.18f, .aspect = 0.22f});
  draw_circle(at(145, 150), 16, 7, {.start = 6.2f, .end = 3.24f});
  run_drawing_commands("bl79 u30 l4 u8 r26 d8 l4 d30");
  // the puffs of smoke
  draw_circle(at(92, 94), 13, 7);
  draw_circle(at(122, 74), 17, 7);
  draw_circle(at(166, 58), 21, 7);
  draw_circle(at(222, 52), 26, 7);

  // the wheels with their hubs
  draw_circle(at(105, 243), 26, 7);
  draw_circle(at(105, 243), 6, 7);
  draw_circle(at(175, 243), 26, 7);
  draw_circle(at(175, 243), 6, 7);

  // the coupling and the carriage with its roof, two windows and two wheels
  draw_line(at(262, 217), at(290, 217), 7);
  draw_circle(at(385, 150), 95, 7, {.start = 6.24f, .end = 3.18f, .aspect = 0.18f});
  run_drawing_commands("bl95 d75 r190 u75 l190 bd15 br20 r55 d35 l55 u35 br95 r55 d35 l55 u35");
  draw_circle(at(325, 246), 22, 7);
  draw_circle(at(325, 246), 5, 7);
  draw_circle(at(445, 246), 22, 7);
  draw_circle(at(445, 246), 5, 7);
}
