#include "workspace/loops.h"

#include "workspace/chooser.h"
#include "services/fill.h"
#include "services/host.h"
#include "services/mouse.h"
#include "services/text.h"
#include "workspace/buttons.h"
#include "workspace/keeping.h"
#include "workspace/palette.h"
#include "workspace/print_command.h"
#include "workspace/prompt.h"
#include "workspace/screen_saver.h"
#include "workspace/timer.h"
#include "workspace/undo_history.h"
#include "workspace/workspace_state.h"

namespace {

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

void timer_entry() {
  set_timer();
  hide_pointer();
  set_text_colour(13);
  set_cursor(40, 71);
  print_number(timer_minutes());
  show_pointer();
}

// What a press in the colouring or sheet loop did: nothing more to do, a prompt answered NO
// (a new pass at once), or New Picture (the chooser).
enum class Outcome { Stay, Restart, ToChooser };

// The regions shared by the colouring and sheet loops; `clear` is false on the sheet.
Outcome colouring_press(bool clear) {
  WorkspaceState& w = workspace();
  int x = w.mouse_x, y = w.mouse_y;
  if (within(y, 3, 20)) {
    if (within(x, 4, 20)) run_screen_saver();
  } else if (within(y, 29, 300)) {
    if (within(x, 16, 499))
      fill_at_pointer();
    else if (within(x, 509, 628))
      palette_pick();
  } else if (within(y, 317, 332)) {
    if (clear && within(x, 149, 194)) {
      // Clear is a step too: a YES by mistake can be taken back.
      begin_step();
      if (!clear_command()) return Outcome::Restart;
      end_step();
    } else if (within(x, 18, 62)) {
      // A locked Quit is a press on nothing: no prompt, and the pass goes on.
      if (host_allows(platform::HostAction::Quit) && !quit_command()) return Outcome::Restart;
    } else if (within(x, 228, 343)) {
      return new_picture_command() ? Outcome::ToChooser : Outcome::Restart;
    }
  }
  return Outcome::Stay;
}

Loop colouring_or_sheet(bool sheet) {
  // The picture is drawn long before the click that chose it is over; that click is not
  // a press in the picture, so it does not fill where it happens to be.
  bool choosing_click = !sheet;
  for (;;) {
    set_activity(sheet ? Activity::Sheet : Activity::Colouring);
    read_workspace_mouse();
    while (std::optional<platform::HostCommand> c = take_host_command()) {
      if (*c == platform::HostCommand::Print) {
        print_command();
        continue;
      }
      *c == platform::HostCommand::Undo ? undo_step() : redo_step();
      colouring_changed();
    }
    if (workspace().mouse_buttons == 0) choosing_click = false;
    if (pressed() && !choosing_click) {
      Outcome o = colouring_press(!sheet);
      if (o == Outcome::ToChooser) return Loop::Chooser;
      if (o == Outcome::Restart) continue;
    }
    keep_when_due();
    timer_tick();
  }
}

}  // namespace

void (*canvas_fill_watch)(bool before) = nullptr;

void fill_at_pointer() {
  WorkspaceState& w = workspace();
  hide_pointer();
  if (canvas_fill_watch) canvas_fill_watch(true);
  begin_step();
  fill_area_with_tile(at(w.mouse_x, w.mouse_y), w.current_tile, 7);
  end_step();
  colouring_changed();
  if (canvas_fill_watch) canvas_fill_watch(false);
  show_pointer();
}

Loop chooser_loop() {
  for (;;) {
    WorkspaceState& w = workspace();
    set_activity(Activity::Chooser);
    show_arrived_pictures();
    read_workspace_mouse();
    // Only a print is kept here: the outline under the pointer.
    while (take_host_command()) print_command();
    if (pressed()) {
      int x = w.mouse_x, y = w.mouse_y;
      if (within(y, 29, 300)) {
        if (within(x, 16, 499)) {
          Loop next = choose_slot();
          start_history();
          return next;
        }
      } else if (within(y, 309, 320)) {
        if (within(x, 18, 62)) {
          if (host_allows(platform::HostAction::Quit)) quit_at_once();
        } else if (within(x, 437, 503)) {
          switch_page();
          continue;
        } else if (within(x, 540, 620)) {
          timer_entry();
        }
      }
    }
    timer_tick();
  }
}

Loop colouring_loop() { return colouring_or_sheet(false); }
Loop sheet_loop() { return colouring_or_sheet(true); }

void run_loops() {
  Loop loop = Loop::Chooser;
  for (;;) {
    switch (loop) {
      case Loop::Chooser: loop = chooser_loop(); break;
      case Loop::Colouring: loop = colouring_loop(); break;
      case Loop::Sheet: loop = sheet_loop(); break;
    }
  }
}
