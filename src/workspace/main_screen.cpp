/*
 * Paints the whole working screen in one pass, from the frames and buttons to the first chooser
 * page, and sets the starting tile and page on the way. The order matters because the background
 * fill stops at lines of colour 7, which must already be there.
 */
#include "workspace/main_screen.h"

#include <string>

#include "workspace/chooser.h"
#include "services/fill.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/buttons.h"
#include "workspace/canvas.h"
#include "workspace/palette.h"
#include "workspace/text_frame.h"
#include "workspace/workspace_state.h"

namespace {

void print_at(int row, int column, int colour, const std::string& text) {
  set_text_colour(colour);
  set_cursor(row, column);
  print_line(text);
}

// A field of the banner, filled up with blanks to its last column.
std::string field(const std::string& text, int width) { return text + std::string(width - text.size(), ' '); }

}  // namespace

void draw_main_screen() {
  draw_frame(4, 38, 2, 60, 7, kDoubleLine);   // canvas
  draw_frame(6, 38, 64, 14, 7, kSingleLine);  // palette panel
  draw_frame(39, 41, 68, 9, 7, kSingleLine);  // timer box

  draw_crayons();
  build_fill_tiles();
  paint_swatches();
  workspace().current_tile = fill_tile(1, 1);

  draw_quit_face();
  draw_clear_face();
  draw_new_picture_face();

  draw_frame(1, 3, 5, 54, 7, kDoubleLine);  // title bar
  // The three fields meet without a gap: 23 columns from 6 end at 28, 14 from 29 end at 42, 17
  // from 43 end at 59.
  print_at(2, 6, 13, field(" Quorvane ", 23));
  print_at(2, 29, 6, " Version 3.1  ");
  print_at(2, 43, 14, field(" TINTAVEL ", 17));

  draw_page_face();

  draw_frame(2, 4, 67, 8, 7, kDoubleLine);  // palette heading
  const char* letters = "Colors";
  const int colours[6] = {15, 10, 11, 12, 13, 14};
  for (int i = 0; i < 6; ++i) print_at(3, 69 + i, colours[i], std::string(1, letters[i]));

  draw_box(at(2, 2), at(20, 20), 7);  // saver box
  // The seed lies just outside the saver box, whose outline in 7 keeps the blue out of it.
  fill_area(at(1, 1), 1, 7);          // the blue background

  print_at(2, 2, 3, "S");
  print_at(40, 70, 13, " Timer ");

  draw_canvas_and_slots();
  // Set before the call below, which is not told the page.
  workspace().page = 1;
  draw_chooser_page();
}
