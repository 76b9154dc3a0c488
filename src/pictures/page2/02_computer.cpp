#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Personal computer: a monitor on its stand, standing on a desktop system unit.
void page2_picture2() {
  // the monitor, its screen, the two knobs and the button
  draw_box(at(102, 36), at(412, 180), 7);
  draw_box(at(118, 48), at(342, 170), 7);
  draw_box(at(130, 58), at(330, 160), 7);
  run_drawing_commands("c7 bl186bu76 e14 bd22bl14 e24");
  draw_circle(at(377, 80), 13, 7, {.start = -1.2f, .end = 1.1f});
  draw_circle(at(377, 110), 13, 7, {.start = -2.4f, .end = 2.25f});
  draw_box(at(365, 136), at(389, 152), 7);

  // the stand: the neck and the foot, drawn on in the colour of the plot
  plot_point(at(235, 180), 7);
  run_drawing_commands("d16 r44 u16 bd16 r28 f18 l136 e18 r28");

  // the system unit on its feet
  draw_box(at(42, 214), at(472, 284), 7);
  draw_box(at(70, 284), at(100, 290), 7);
  draw_box(at(414, 284), at(444, 290), 7);

  // the drive panel with two drives, each with its slot and eject button
  draw_box(at(62, 226), at(212, 272), 7);
  draw_box(at(74, 236), at(176, 242), 7);
  draw_box(at(184, 234), at(200, 244), 7);
  draw_box(at(74, 256), at(176, 262), 7);
  draw_box(at(184, 254), at(200, 264), 7);

  // the row of vents and the row of buttons below it
  plot_point(at(238, 226), 7);
  run_drawing_commands(
      "c7 d18r5u18l5 br13 d18r5u18l5 br13 d18r5u18l5 br13 d18r5u18l5 br13 d18r5u18l5 br13"
      " d18r5u18l5 br13 d18r5u18l5 br13 d18r5u18l5");
  draw_box(at(238, 254), at(256, 266), 7);
  draw_box(at(264, 254), at(282, 266), 7);
  draw_box(at(290, 254), at(308, 266), 7);
  draw_box(at(316, 254), at(334, 266), 7);

  // the round lock and the power switch
  draw_circle(at(386, 244), 14, 7);
  draw_circle(at(386, 244), 4, 7);
  draw_box(at(428, 228), at(452, 262), 7);
  draw_box(at(434, 234), at(446, 256), 7);
}
