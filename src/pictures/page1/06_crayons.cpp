#include "pictures/picture_list.h"

#include <string>

#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

namespace {

// An upright crayon of the given height from the pen at its lower-left corner: a point
// stepped up to a blunt end, and zigzag bands round the wrapper.
void crayon(int height) {
  std::string h = std::to_string(height);
  run_drawing_commands("u" + h + "e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1e1u1r6d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d1f1d" + h +
                       "l24 bu" + h + "r24 bd14g3h3g3h3g3h3g3h3 bd" + std::to_string(height - 26) +
                       "f3e3f3e3f3e3f3e3");
}

}  // namespace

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
  const int heights[] = {77, 87, 65, 92, 73, 59, 85, 71, 81};
  for (int i = 0; i < 9; ++i) {
    plot_point(at(24 + 29 * i, 146), 7);
    crayon(heights[i]);
  }
}
