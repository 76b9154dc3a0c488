/*
 * Draws a box outline on the text grid: top edge, bottom edge, then the left and right sides. The
 * inside is left untouched, and the text colour stays set for the caller's next print.
 */
#include "workspace/text_frame.h"

#include <string>

#include "services/text.h"

void draw_frame(int top, int bottom, int left, int width, int colour, int style) {
  struct Pieces {
    char top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
  };
  // A style other than kDoubleLine gives single lines.
  const Pieces p = style == kDoubleLine
                       ? Pieces{char(201), char(187), char(200), char(188), char(205), char(186)}
                       : Pieces{char(218), char(191), char(192), char(217), char(196), char(179)};
  const std::string horizontals(static_cast<size_t>(width), p.horizontal);
  set_cursor(top, left);
  set_text_colour(colour);
  print_text(std::string(1, p.top_left));
  print_text(horizontals);
  print_line(std::string(1, p.top_right));
  set_cursor(bottom, left);
  print_text(std::string(1, p.bottom_left));
  print_text(horizontals);
  print_line(std::string(1, p.bottom_right));
  // With top 26 and bottom 27 there is no row between, so just the two edges are drawn.
  for (int r = top + 1; r <= bottom - 1; ++r) {
    set_cursor(r, left);
    print_line(std::string(1, p.vertical));
  }
  for (int r = top + 1; r <= bottom - 1; ++r) {
    // width counts the columns between the corners: left 20 and width 22 put this side in column
    // 43.
    set_cursor(r, left + width + 1);
    print_line(std::string(1, p.vertical));
  }
}
