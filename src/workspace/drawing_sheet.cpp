// Placeholder until the keyboard pen lands.
#include "workspace/drawing_sheet.h"

#include "workspace/workspace_state.h"

void keyboard_pen() {}

Loop open_drawing_sheet() {
  workspace().sheet = 1;
  return Loop::Sheet;
}
