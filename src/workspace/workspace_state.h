#pragma once
// The workspace's global state: the last mouse reading, the chooser page, the picture,
// the current tile and the sheet flag, plus what the program is doing right now.
#include <string>

enum class Activity { Title, Chooser, Colouring, Sheet, Pen, Prompt, Saver, Timer, Closing };

struct WorkspaceState {
  int mouse_x = 0, mouse_y = 0, mouse_buttons = 0;
  int page = 1;
  int picture = 0;
  std::string current_tile;
  int sheet = 0;
  Activity activity = Activity::Title;
};

WorkspaceState& workspace();

// Sets the button variable to 0 and reads the mouse into the workspace state.
void read_workspace_mouse();

// A press: the left button alone.
inline bool pressed() { return workspace().mouse_buttons == 1; }

const char* activity_name(Activity a);

// What the program does now; the host is told when that changes what it shows.
void set_activity(Activity a);
