/*
 * Asks a YES or NO question in a dialog over the picture and carries out Clear, New Picture or
 * Quit after a YES. The screen is saved on page 1 and comes back from there only on NO; after YES
 * the command itself repaints or leaves the screen.
 */
#include "workspace/prompt.h"

#include <string>

#include "workspace/chooser.h"
#include "services/fill.h"
#include "services/mouse.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/buttons.h"
#include "workspace/canvas.h"
#include "workspace/closing_screen.h"
#include "workspace/keeping.h"
#include "workspace/text_frame.h"
#include "workspace/workspace_state.h"

bool confirm(int prompt_colour, std::string_view question) {
  WorkspaceState& w = workspace();
  Activity before = w.activity;
  set_activity(Activity::Prompt);
  hide_pointer();
  copy_page(0, 1);
  const std::string blank(23, '\0');
  for (int row = 21; row <= 28; ++row) {
    set_cursor(row, 20);
    print_line(blank);
  }
  draw_frame(20, 28, 20, 22, 15, kSingleLine);
  draw_frame(21, 23, 23, 16, 15, kSingleLine);
  draw_frame(24, 27, 22, 7, 15, kSingleLine);
  draw_frame(24, 27, 33, 7, 15, kSingleLine);
  // Each fill stops at colour 15, so the frame that holds it in has to be drawn first: the panel,
  // then the lower cell of each button.
  fill_area(at(160, 160), 7, 15);
  draw_frame(26, 27, 22, 7, 15, kSingleLine);
  fill_area(at(182, 210), 10, 15);
  draw_frame(26, 27, 33, 7, 15, kSingleLine);
  fill_area(at(268, 209), 12, 15);
  set_text_colour(prompt_colour);
  set_cursor(22, 25);
  print_line(question);
  set_text_colour(10);
  set_cursor(25, 25);
  print_line("YES");
  set_text_colour(12);
  set_cursor(25, 36);
  print_line("NO");
  show_pointer();

  for (;;) {
    read_workspace_mouse();
    // Exactly 1 is wanted, so two buttons held together choose nothing; neither does the gap from
    // x 240 to 259.
    if (w.mouse_buttons != 1 || w.mouse_y < 188 || w.mouse_y > 215) continue;
    if (w.mouse_x >= 172 && w.mouse_x <= 239) {
      set_activity(before);
      return true;
    }
    if (w.mouse_x >= 260 && w.mouse_x <= 326) break;
  }
  hide_pointer();
  copy_page(1, 0);
  // This spot lies between the canvas, which ends at y 300, and the buttons, which begin at 317,
  // so a button still held from NO lands on nothing in the colouring loop.
  place_pointer(380, 308);
  show_pointer();
  set_activity(before);
  return false;
}

static void draw_current_picture() {
  if (const KeptPicture* p = colouring_picture()) draw_outline(*p);
}

bool clear_command() {
  if (!confirm(11, "Clear  Picture")) return false;
  hide_pointer();
  press_feedback_clear();
  clear_canvas();
  draw_current_picture();
  // Comes after the outline because it copies the canvas: leave_colouring compares that copy with
  // the starting one to tell whether anything is coloured.
  colouring_changed();
  show_pointer();
  return true;
}

void quit_at_once() {
  press_feedback_quit();
  show_closing_screen();
}

bool quit_command() {
  if (!confirm(12, " EXIT PROGRAM ")) return false;
  // Done first because quit_at_once does not return.
  leave_colouring();
  quit_at_once();
}

bool new_picture_command() {
  if (!confirm(10, " New  Picture ")) return false;
  hide_pointer();
  press_feedback_new_picture();
  // Writes the copy taken at the last change, not the screen, so the dialog still showing does not
  // get into the kept picture.
  leave_colouring();
  clear_canvas();
  draw_canvas_and_slots();
  draw_chooser_page();
  show_pointer();
  // Otherwise host_status_for would give the next picture the sheet's area.
  workspace().sheet = 0;
  return true;
}
