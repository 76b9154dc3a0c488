/*
 * Puts an empty framed sheet on the canvas and runs a keyboard loop in which each key read may
 * become one drawing command. The colouring starts after the sheet is blank and before the pen
 * runs, because start_colouring takes the canvas as it stands for the uncoloured state. Each
 * stroke then reports a change, and Q hands control on to the sheet loop.
 */
#include "workspace/drawing_sheet.h"

#include <string>

#include "services/clock.h"
#include "services/draw_commands.h"
#include "services/fill.h"
#include "services/keyboard.h"
#include "services/mouse.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/keeping.h"
#include "workspace/text_frame.h"
#include "workspace/workspace_state.h"

namespace {

// The step each pen key draws, in the drawing-command language.
const char* step_of(const std::string& key) {
  // Pen keys arrive as two characters, a zero and a code: zero with 72 gives " U1". Q and the
  // space bar are single characters, so they give nullptr.
  if (key.size() != 2 || key[0] != '\0') return nullptr;
  switch (static_cast<unsigned char>(key[1])) {
    case 72: return " U1";
    case 80: return " D1";
    case 75: return " L1";
    case 77: return " R1";
    case 71: return " H1";
    case 73: return " E1";
    case 79: return " G1";
    case 81: return " F1";
  }
  return nullptr;
}

const std::string kSixBlanks(6, ' ');

// The pen goes on outside the sheet; only this flash tells the user.
void bounds_warning() {
  wait_seconds(0.2f);
  set_text_colour(13);
  set_cursor(40, 70);
  print_line("BOUNDS");
  wait_seconds(0.2f);
  set_cursor(40, 70);
  print_line(kSixBlanks);
}

}  // namespace

void keyboard_pen() {
  // The seed is on the saver box's outline: the whole box sinks into the blue.
  fill_area(at(2, 2), 1, 1);
  set_text_colour(14);
  set_cursor(40, 70);
  print_line(kSixBlanks);
  set_viewport(13, 28, 499, 298, -1, -1, true);

  std::string ink = "7", trail, last_key;
  for (;;) {
    // A key read at the end of one pass is acted on at the start of the next; the first pass has
    // none and draws nothing.
    if (const char* step = step_of(last_key)) {
      run_drawing_commands(trail + "C" + ink + step);
      colouring_changed();
    } else if (last_key == " ") {
      // The trail doubles as the pen's switch: "" goes with ink 7 and " " with ink 8, so a step
      // right is "C7 R1" or " C8 R1".
      trail = trail.empty() ? " " : "";
      ink = trail == " " ? "8" : "7";
    }
    const Pen& pen = screen().g.pen;
    int x = pen.x, y = pen.y;
    // Tested on every pass, so the flash repeats while the pen stays outside; beyond a corner it
    // runs twice, 0.4 seconds each time, before the next key is read.
    if (x < 14) bounds_warning();
    if (x > 499) bounds_warning();
    if (y < 29) bounds_warning();
    if (y > 298) bounds_warning();
    keep_when_due();
    last_key = read_key();
    if (last_key == "Q") break;
  }

  // The viewport goes first: the saver box ends at y 20, above the viewport's top edge at 28.
  reset_viewport();
  draw_box(at(2, 2), at(20, 20), 7);
  fill_area(at(3, 3), 0, 7);
  set_text_colour(3);
  set_cursor(2, 2);
  print_line("S");
}

void draw_blank_sheet() {
  for (int row = 4; row <= 37; ++row) {
    set_cursor(row, 2);
    print_line(std::string(62, '\0'));
  }
  // Drawn last, since the blanks run over cells the frame uses.
  draw_frame(4, 38, 2, 60, 7, kSingleLine);
}

Loop open_drawing_sheet() {
  WorkspaceState& w = workspace();
  hide_pointer();
  w.sheet = 1;
  draw_blank_sheet();
  start_colouring({1, 15, ""});
  Activity before = w.activity;
  set_activity(Activity::Pen);
  keyboard_pen();
  set_activity(before);
  show_pointer();
  return Loop::Sheet;
}
