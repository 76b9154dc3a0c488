#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Crayons and a picture book on the table, with the crayon box.
void page1_picture6() {
  plot_point(at(0, 0), 0);
  // the curved edge of the table
  draw_circle(at(256, 173), 400, 7, {.start = 4.063f, .end = 5.362f, .aspect = 0.2725f});
  draw_circle(at(256, 181), 400, 7, {.start = 4.063f, .end = 5.362f, .aspect = 0.2725f});
  // the open book: the curved tops and bottoms of its pages
  draw_circle(at(155, 174), 95, 7, {.end = 3.1416f, .aspect = 0.19f});
  draw_circle(at(345, 174), 95, 7, {.end = 3.1416f, .aspect = 0.19f});
  draw_circle(at(155, 252), 95, 7, {.end = 3.1416f, .aspect = 0.125f});
  draw_circle(at(345, 252), 95, 7, {.end = 3.1416f, .aspect = 0.125f});
  // page sides, spine, cover and the lines of print
  run_drawing_commands(
      "bl285bu78d78 br380u78 bl190d86 bl198u76r8bl8bd76r396u76l8 bl360bd4r150 bl150bd12r140 bl140bd12r150"
      "bl150bd12r110");
  // the picture on the right-hand page
  draw_circle(at(345, 206), 40, 7);
  draw_circle(at(330, 198), 5, 7);
  draw_circle(at(360, 198), 5, 7);
  draw_circle(at(345, 222), 7, 7);
  // the open crayon box with its lid up
  plot_point(at(300, 144), 7);
  run_drawing_commands("u49r35br70r35d49l140 br140e25u49g25 bl140e25r140 bl140u36r140d36 bl165bd58r140e25");
  draw_circle(at(370, 95), 35, 7, {.start = 3.1416f, .aspect = 0.6f});
  // nine crayons, each with its sharpened point and the wrapper round its middle
  plot_point(at(24, 146), 7);
  run_drawing_commands(
      "u77e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1r6d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d77l24"
      " bu77r24 bd14g3h3g3h3g3h3g3h3 bd51f3e3f3e3f3e3f3e3");
  plot_point(at(53, 146), 7);
  run_drawing_commands(
      "u87e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1r6d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d87l24"
      " bu87r24 bd14g3h3g3h3g3h3g3h3 bd61f3e3f3e3f3e3f3e3");
  plot_point(at(82, 146), 7);
  run_drawing_commands(
      "u65e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1r6d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d65l24"
      " bu65r24 bd14g3h3g3h3g3h3g3h3 bd39f3e3f3e3f3e3f3e3");
  plot_point(at(111, 146), 7);
  run_drawing_commands(
      "u92e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1r6d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d92l24"
      " bu92r24 bd14g3h3g3h3g3h3g3h3 bd66f3e3f3e3f3e3f3e3");
  plot_point(at(140, 146), 7);
  run_drawing_commands(
      "u73e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1r6d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d73l24"
      " bu73r24 bd14g3h3g3h3g3h3g3h3 bd47f3e3f3e3f3e3f3e3");
  plot_point(at(169, 146), 7);
  run_drawing_commands(
      "u59e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1r6d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d59l24"
      " bu59r24 bd14g3h3g3h3g3h3g3h3 bd33f3e3f3e3f3e3f3e3");
  plot_point(at(198, 146), 7);
  run_drawing_commands(
      "u85e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1r6d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d85l24"
      " bu85r24 bd14g3h3g3h3g3h3g3h3 bd59f3e3f3e3f3e3f3e3");
  plot_point(at(227, 146), 7);
  run_drawing_commands(
      "u71e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1r6d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d71l24"
      " bu71r24 bd14g3h3g3h3g3h3g3h3 bd45f3e3f3e3f3e3f3e3");
  plot_point(at(256, 146), 7);
  run_drawing_commands(
      "u81e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1r6d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d81l24"
      " bu81r24 bd14g3h3g3h3g3h3g3h3 bd55f3e3f3e3f3e3f3e3");
}
