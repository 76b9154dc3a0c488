/*
 * Shows a page of picture slots, turns the pointer position into a slot and opens what stands
 * there. The page and picture numbers live in the shared workspace state, and the Loop value
 * returned tells the caller which loop comes next. Pages 3 and 4 exist only while they hold
 * something, so the page is checked again whenever it is drawn. Each hide_pointer needs its
 * show_pointer, because the calls are counted.
 */
#include "workspace/chooser.h"

#include <string>

#include "pictures/arriving_pictures.h"
#include "pictures/kept_colourings.h"
#include "pictures/own_pictures.h"
#include "pictures/pictures.h"
#include "pictures/thumbnails.h"
#include "services/mouse.h"
#include "services/text.h"
#include "workspace/buttons.h"
#include "workspace/canvas.h"
#include "workspace/drawing_sheet.h"
#include "workspace/keeping.h"
#include "workspace/workspace_state.h"

namespace {

bool page_exists(int page) {
  if (page == 3) return own_picture_count() > 0;
  if (page == 4) return kept_colouring_count() > 0;
  return page == 1 || page == 2;
}

// How many slots of the page open something.
int slots_on(int page) {
  if (page == 3) return own_picture_count();
  if (page == 4) return kept_colouring_count();
  return 15;
}

// A kept sheet goes back to the sheet loop and a kept picture to the colouring loop; the blank
// sheet or outline is drawn before the colouring is opened on it.
Loop open_kept(int slot) {
  WorkspaceState& w = workspace();
  const KeptColouring kept = kept_colouring(slot);
  w.picture = slot;
  hide_pointer();
  if (kept.picture.sheet()) {
    w.sheet = 1;
    draw_blank_sheet();
  } else {
    clear_canvas();
    draw_outline(kept.picture);
  }
  open_kept_colouring(kept);
  show_pointer();
  if (!kept.picture.sheet()) return Loop::Colouring;
  // The sheet loop fills at the first press it sees, and the click that chose is no fill.
  while (w.mouse_buttons != 0) read_workspace_mouse();
  return Loop::Sheet;
}

}  // namespace

// Slots run from 1 to 15 along the rows, with bounds included; the gaps between them give 0. The
// point (400, 220) is in row 3 and column 5, so 5 * 2 + 5 = 15.
int slot_at(int x, int y) {
  const int rows[3][2] = {{53, 117}, {132, 197}, {212, 276}};
  const int columns[5][2] = {{43, 116}, {132, 205}, {220, 293}, {308, 381}, {396, 469}};
  int row = 0, column = 0;
  for (int i = 0; i < 3 && !row; ++i)
    if (y >= rows[i][0] && y <= rows[i][1]) row = i + 1;
  if (!row) return 0;
  for (int i = 0; i < 5 && !column; ++i)
    if (x >= columns[i][0] && x <= columns[i][1]) column = i + 1;
  if (!column) return 0;
  return 5 * (row - 1) + column;
}

void draw_chooser_page() {
  WorkspaceState& w = workspace();
  // Pictures that came or went since: none is being coloured now.
  take_arriving_pictures();
  if (!page_exists(w.page)) w.page = 1;
  set_text_colour(11);
  set_cursor(41, 57);
  print_line("Page " + std::to_string(w.page));
  switch (w.page) {
    case 1: draw_page1_thumbnails(); break;
    case 2: draw_page2_thumbnails(); break;
    case 3: draw_own_thumbnails(); break;
    case 4: draw_kept_thumbnails(); break;
  }
}

Loop choose_slot() {
  WorkspaceState& w = workspace();
  int slot = 0;
  // The press that brought us here chose; until the pointer is in a slot, keep reading.
  while (!slot) {
    read_workspace_mouse();
    slot = slot_at(w.mouse_x, w.mouse_y);
  }
  // This slot is tested first because slots_on counts it among the 15 and it would otherwise be
  // opened as a picture.
  if (w.page == 1 && slot == 15) return open_drawing_sheet();
  // An empty slot of page 3 or 4 opens nothing.
  if (slot > slots_on(w.page)) return Loop::Chooser;
  if (w.page == 4) return open_kept(slot);
  w.picture = slot;
  hide_pointer();
  clear_canvas();
  draw_picture(w.page, w.picture);
  start_colouring({w.page, w.picture, w.page == 3 ? own_picture(w.picture).name : ""});
  show_pointer();
  return Loop::Colouring;
}

void switch_page() {
  WorkspaceState& w = workspace();
  press_feedback_page();
  take_arriving_pictures();
  // Page 4 wraps to 1, and missing pages are passed over: from 2, with page 3 empty, it goes to 4
  // if that exists, else to 1. Pages 1 and 2 are always there, so the loop ends.
  do
    w.page = w.page % 4 + 1;
  while (!page_exists(w.page));
  hide_pointer();
  clear_canvas();
  draw_canvas_and_slots();
  draw_chooser_page();
  show_pointer();
}

// Nothing is redrawn unless page 3 is showing and pictures wait; draw_chooser_page then takes them
// in itself.
void show_arrived_pictures() {
  if (workspace().page != 3 || !own_pictures_waiting()) return;
  hide_pointer();
  clear_canvas();
  draw_canvas_and_slots();
  draw_chooser_page();
  show_pointer();
}
