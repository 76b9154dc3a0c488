/*
 * Draws the scene with one moving pen: relative circles and command strings start where the
 * previous drawing call ended, so their order matters.
 */
#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"
#include "services/text.h"

// Car at the city limits.
void page1_picture4() {
  plot_point(at(0, 0), 2);
  set_text_colour(7);
  set_cursor(20, 4);
  print_line("CITY LIMITS");
  set_cursor(21, 6);
  print_line("Pop. 10");
  run_drawing_commands("bd260 br15 c7 r484");
  // The road line ends at (499, 260), which puts this wheel's centre at (159, 238).
  draw_circle(rel(-340, -22), 30, 7);
  draw_circle(rel(0, 0), 25, 7);
  draw_circle(rel(0, 0), 5, 7);
  draw_circle(rel(200, 0), 30, 7);
  draw_circle(rel(0, 0), 25, 7);
  draw_circle(rel(0, 0), 5, 7);
  // From the second wheel's centre, br30 skips its radius; br60 later skips the first wheel, x 129
  // to 189.
  run_drawing_commands(
      "br30r35e15u10l8u6r16d6l8bu6u30h6e10u4l20g10l180g30l80g20l8d6r16u6l8bd6d4f11r15br60 r140");
  run_drawing_commands(
      "bl270bd21u85l40u30r95d30l60br20d85bl6bu115u40l53br53bd20r100d72u140r120d110bu55r90d56u80r100d140bu70r20d70"
      "l62bl334l27bl16l45");
  run_drawing_commands("br309bd2u8e8u42l95g30d29r115bu30l110e26r90d26l5br15u29r85f4d26l89");
}
