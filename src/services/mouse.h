#pragma once
// The mouse as the program's driver calls saw it: detection, a nesting visibility count,
// position and buttons, placing, limits, a 16x16 XOR pointer image and a motion ratio.
// Every operation but detect_mouse does nothing while no mouse was found.

#include <string_view>

#include "platform/platform.h"

void detect_mouse(int& answer);
void show_pointer();
void hide_pointer();
void read_mouse(int& x, int& y, int& buttons);
void place_pointer(int x, int y);
void confine_pointer(int top, int left, int bottom, int right);
void set_pointer_shape(int hot_x, int hot_y, std::string_view table);
void set_pointer_speed(int ratio);

struct MouseState {
  bool present = false;
  int count = -1;  // visible while 0
  int x = 320, y = 175;
  int buttons = 0;
  int xmin = 0, xmax = 639, ymin = 0, ymax = 349;
  int speed = 8;
  platform::PointerOverlay image;
  // The buttons as the backend has them; `buttons` adds a press still owed to the program:
  // per button 2 until `read_mouse` reads it, then 1 for one more reading. Where it was last
  // down, and when it ended.
  int raw_buttons = 0;
  int owed[3] = {};
  double ended_at[3] = {};
  int pressed_x = 0, pressed_y = 0;
};
const MouseState& mouse_state();
void reset_mouse();

// The backend's raw reading, taken in by every pump.
void mouse_raw_input(int x, int y, int buttons);
