#include "workspace/hints.h"

#include "workspace/keeping.h"
#include "workspace/workspace_state.h"

const char* activity_hint(Activity a) {
  switch (a) {
    case Activity::Title: return "Press any key";
    case Activity::Timer: return "Type the minutes (1 to 45), then Enter";
    case Activity::Pen: return "Arrow keys draw, space bar switches pen, Q ends drawing";
    case Activity::Saver: return "Space bar ends the screen saver";
    case Activity::Prompt: return "YES or NO?";
    default: return "";
  }
}

platform::HostStatus host_status_for(Activity a) {
  platform::HostStatus s;
  s.hint = activity_hint(a);
  s.activity = activity_name(a);
  if (a == Activity::Chooser && workspace().page == 4) s.hint = "Your colourings: pick one to go on";
  s.keys_free = a == Activity::Chooser || a == Activity::Colouring || a == Activity::Sheet ||
                a == Activity::Prompt;
  s.printable = a == Activity::Chooser || a == Activity::Colouring || a == Activity::Sheet;
  if (a == Activity::Colouring || a == Activity::Sheet) {
    s.picture = current_picture_name();
    // A colouring that cannot be kept says so while it goes on.
    if (std::string trouble = keeping_trouble(); !trouble.empty()) s.hint = trouble;
    // Inside the canvas frame: the sheet's single line leaves a little more than the
    // pictures' double one.
    s.picture_area = workspace().sheet ? platform::Area{13, 29, 486, 271} : platform::Area{15, 29, 483, 269};
  }
  return s;
}
