/*
 * Blanks the canvas or draws its slots by way of the text grid; blanking covers columns 2 to 63,
 * border included, so the frame is drawn again afterwards.
 */
#include "workspace/canvas.h"

#include <string>

#include "services/text.h"
#include "workspace/text_frame.h"

void clear_canvas() {
  const std::string blank(62, '\0');
  for (int row = 4; row <= 38; ++row) {
    set_cursor(row, 2);
    print_line(blank);
  }
  draw_frame(4, 38, 2, 60, 7, kDoubleLine);
}

void draw_canvas_and_slots() {
  draw_frame(4, 38, 2, 60, 7, kDoubleLine);
  // Three bands of rows times five left columns give the 15 slots.
  const int bands[3][2] = {{7, 15}, {17, 25}, {27, 35}};
  for (const auto& band : bands)
    for (int left : {6, 17, 28, 39, 50}) draw_frame(band[0], band[1], left, 8, 4, kSingleLine);
}
