#include "workspace/closing_screen.h"

#include "services/clock.h"
#include "services/end_program.h"
#include "services/keyboard.h"
#include "services/mouse.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/workspace_state.h"

namespace {

// On a desktop the window would vanish at once; hold the screen until a key, a click or
// three seconds. Keys typed earlier and a button still held from Quit do not count.
void hold_for_a_moment() {
  flush_keyboard();
  int x, y, held = 0;
  read_mouse(x, y, held);
  ClockStart start;
  while (!start.reached(3.0f)) {
    if (!read_key().empty()) return;
    int b = 0;
    read_mouse(x, y, b);
    if (b & ~held) return;
    held &= b;
  }
}

}  // namespace

void show_closing_screen() {
  set_activity(Activity::Closing);
  hide_pointer();
  clear_screen();
  set_screen_mode(0);
  set_text_grid(80, 25);
  set_text_colours(10, 0);
  set_cursor(6, 32);
  print_line(" TINTAVEL");
  hold_for_a_moment();
  end_program();
}
