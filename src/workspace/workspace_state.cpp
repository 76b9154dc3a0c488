/*
 * Keeps the one state object that the program's screens and commands share by reference. Mouse
 * readings are stored in it, and a change of activity also updates the host status.
 */
#include "workspace/workspace_state.h"

#include "services/host.h"
#include "services/mouse.h"
#include "workspace/hints.h"

WorkspaceState& workspace() {
  static WorkspaceState w;
  return w;
}

void read_workspace_mouse() {
  WorkspaceState& w = workspace();
  // Cleared first, so an earlier press cannot linger if the read leaves the variable alone.
  w.mouse_buttons = 0;
  read_mouse(w.mouse_x, w.mouse_y, w.mouse_buttons);
}

const char* activity_name(Activity a) {
  switch (a) {
    case Activity::Title: return "title";
    case Activity::Chooser: return "chooser";
    case Activity::Colouring: return "colouring";
    case Activity::Sheet: return "sheet";
    case Activity::Pen: return "pen";
    case Activity::Prompt: return "prompt";
    case Activity::Saver: return "saver";
    case Activity::Timer: return "timer";
    case Activity::Closing: return "closing";
  }
  // Reached just by a value outside the enumeration.
  return "?";
}

void set_activity(Activity a) {
  workspace().activity = a;
  set_host_status(host_status_for(a));
}
