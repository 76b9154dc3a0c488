#include "workspace/program.h"

#include <cstdio>

#include "pictures/own_pictures.h"
#include "services/errors.h"
#include "services/host.h"
#include "services/keyboard.h"
#include "services/mouse.h"
#include "services/music.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/keeping.h"
#include "workspace/loops.h"
#include "workspace/main_screen.h"
#include "workspace/pointer_shape.h"
#include "workspace/timer.h"
#include "workspace/title_screen.h"
#include "workspace/workspace_state.h"

namespace {

[[noreturn]] void start_up() {
  set_caps_lock(true);
  set_screen_mode(9);
  set_text_grid(80, 43);
  clear_screen();
  set_activity(Activity::Title);
  show_title_screen();
  // The chooser counts page 3's pictures: those the title had no time for are read now.
  load_queued_own_pictures();
  reset_timer();
  workspace().sheet = 0;
  int answer = 0;
  detect_mouse(answer);
  set_pointer_speed(10);
  confine_pointer(1, 1, 41, 80);
  set_pointer_shape(8, 0, pointer_shape_table());
  workspace().picture = 0;
  draw_main_screen();
  show_pointer();
  run_loops();
}

// A run-time error: its message, then a key back to the system.
int report_error(const RuntimeError& e) {
  // This needs its own try: run_program calls it from inside a handler, and the handlers beside
  // that one do not catch what is thrown here.
  try {
    set_host_status({});
    stop_music();
    print_line(e.what());
    print_line("Hit any key to return to system");
    while (read_key().empty()) {
    }
  } catch (const ProgramExit& e) {
    return e.status;  // the window was closed while the message waited
  }
  return 1;
}

}  // namespace

int run_program() {
  try {
    start_up();
  } catch (const ProgramExit& e) {
    // However the program ends, the colouring under way is kept.
    leave_colouring();
    stop_music();
    return e.status;
  } catch (const RuntimeError& e) {
    leave_colouring();
    return report_error(e);
  }
}

std::string state_report() {
  const WorkspaceState& w = workspace();
  const MouseState& m = mouse_state();
  std::string tile;
  char hex[4];
  // Unsigned, so a byte such as 0xFF prints as FF and is not sign-extended past two digits.
  for (unsigned char c : w.current_tile) {
    std::snprintf(hex, sizeof hex, "%02X", c);
    tile += hex;
  }
  char buf[256];
  // snprintf cuts the line at 255 characters, so a very long tile costs the fields after it.
  std::snprintf(buf, sizeof buf, "loop=%s page=%d picture=%d sheet=%d tile=%s pointer=%d,%d visible=%d",
                activity_name(w.activity), w.page, w.picture, w.sheet, tile.empty() ? "-" : tile.c_str(), m.x,
                m.y, m.present && m.count == 0 ? 1 : 0);
  return buf;
}
