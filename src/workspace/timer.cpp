#include "workspace/timer.h"

#include <string>

#include "services/clock.h"
#include "services/line_input.h"
#include "services/mouse.h"
#include "services/music.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/workspace_state.h"

namespace {

int minutes = 0;               // N, kept after the alarm to re-arm
std::string state = "Timer";   // "Timer" idle, empty while running
int target_minute = 0;

const std::string kBlanks(8, ' ');

void arm() { target_minute = (clock_minute_field() + minutes) % 60; }

}  // namespace

void reset_timer() {
  minutes = 0;
  state = "Timer";
  target_minute = 0;
}

int timer_minutes() { return minutes; }

void set_timer() {
  Activity before = workspace().activity;
  set_activity(Activity::Timer);
  hide_pointer();
  set_cursor(40, 69);
  print_line(kBlanks);
  set_text_colour(14);
  set_cursor(40, 69);
  // The answer's echo runs out of the box onto the Quit button and the background, and
  // after a "Redo from start" its line end scrolls the whole screen up: keep a copy to put
  // the main screen back.
  copy_page(0, 1);
  minutes = input_number("Time");
  copy_page(1, 0);
  set_cursor(40, 69);
  print_line(kBlanks);
  state = (minutes >= 1 && minutes <= 45) ? "" : "Timer";
  arm();
  show_pointer();
  set_activity(before);
}

void timer_tick() {
  if (state == "Timer") {
    set_cursor(40, 70);
    set_text_colour(13);
    print_line(" Timer ");
    return;
  }
  int left = ((target_minute - clock_minute_field()) % 60 + 60) % 60;
  set_text_colour(13);
  set_cursor(40, 71);
  print_number(left);
  if (left == 0) sound_alarm();
}

void sound_alarm() {
  ClockStart start;
  while (!start.reached(3.0f)) {
    play_music("T100 o3 L6 fc");
    set_text_colour(10);
    set_cursor(40, 69);
    print_line("Times Up");
  }
  arm();
  set_cursor(40, 69);
  print_line(kBlanks);
}
