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
  draw_circle(at(155, 252), 95, 7, {.end = 3.1416f, .aspect = 0.11f});
  draw_circle(at(345, 252), 95, 7, {.end = 3.1416f, .aspect = 0.11f});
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
  // nine crayons, each with its tip and the wrapper round its middle
  plot_point(at(24, 146), 7);
  run_drawing_commands("u84e8u3r8d3f8d84l24 bu84r24 bd14g3h3g3h3g3h3g3h3 bd58f3e3f3e3f3e3f3e3");
  plot_point(at(53, 146), 7);
  run_drawing_commands("u94e8u3r8d3f8d94l24 bu94r24 bd14g3h3g3h3g3h3g3h3 bd68f3e3f3e3f3e3f3e3");
  plot_point(at(82, 146), 7);
  run_drawing_commands("u72e8u3r8d3f8d72l24 bu72r24 bd14g3h3g3h3g3h3g3h3 bd46f3e3f3e3f3e3f3e3");
  plot_point(at(111, 146), 7);
  run_drawing_commands("u99e8u3r8d3f8d99l24 bu99r24 bd14g3h3g3h3g3h3g3h3 bd73f3e3f3e3f3e3f3e3");
  plot_point(at(140, 146), 7);
  run_drawing_commands("u80e8u3r8d3f8d80l24 bu80r24 bd14g3h3g3h3g3h3g3h3 bd54f3e3f3e3f3e3f3e3");
  plot_point(at(169, 146), 7);
  run_drawing_commands("u66e8u3r8d3f8d66l24 bu66r24 bd14g3h3g3h3g3h3g3h3 bd40f3e3f3e3f3e3f3e3");
  plot_point(at(198, 146), 7);
  run_drawing_commands("u92e8u3r8d3f8d92l24 bu92r24 bd14g3h3g3h3g3h3g3h3 bd66f3e3f3e3f3e3f3e3");
  plot_point(at(227, 146), 7);
  run_drawing_commands("u78e8u3r8d3f8d78l24 bu78r24 bd14g3h3g3h3g3h3g3h3 bd52f3e3f3e3f3e3f3e3");
  plot_point(at(256, 146), 7);
  run_drawing_commands("u88e8u3r8d3f8d88l24 bu88r24 bd14g3h3g3h3g3h3g3h3 bd62f3e3f3e3f3e3f3e3");
}
