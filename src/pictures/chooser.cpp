/*
 * The chooser is drawn from the workspace's page and picture numbers, and a press is turned into
 * the next loop to run. Pictures that came or went are taken in just before page 3 is counted or
 * drawn, because the number of own pictures decides whether that page exists and which of its
 * slots open. Redraws hide the pointer first and show it again at the end.
 */
#include "pictures/chooser.h"

#include "pictures/arriving_pictures.h"
#include "pictures/own_pictures.h"
#include "pictures/pictures.h"
#include "pictures/thumbnails.h"
#include "services/mouse.h"
#include "services/text.h"
#include "workspace/buttons.h"
#include "workspace/canvas.h"
#include "workspace/drawing_sheet.h"
#include "workspace/workspace_state.h"

// Both ends of each range count as inside. For (140, 140) the row is 2 and the column is 2, so the
// slot is 5 * 1 + 2 = 7.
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
  // Taking the changes in may have emptied page 3, so this must come after it and before the
  // heading is chosen.
  if (w.page == 3 && own_picture_count() == 0) w.page = 1;
  set_text_colour(11);
  set_cursor(41, 57);
  print_line(w.page == 1 ? "Page 1" : w.page == 2 ? "Page 2" : "Page 3");
  if (w.page == 1)
    draw_page1_thumbnails();
  else if (w.page == 2)
    draw_page2_thumbnails();
  else
    draw_own_thumbnails();
}

Loop choose_slot() {
  WorkspaceState& w = workspace();
  int slot = 0;
  // The press that brought us here chose; until the pointer is in a slot, keep reading.
  while (!slot) {
    read_workspace_mouse();
    slot = slot_at(w.mouse_x, w.mouse_y);
  }
  if (w.page == 1 && slot == 15) return open_drawing_sheet();
  // An empty slot of page 3 opens nothing.
  if (w.page == 3 && slot > own_picture_count()) return Loop::Chooser;
  // Set only once the slot is known to hold a picture; the returns above leave the earlier choice
  // standing.
  w.picture = slot;
  hide_pointer();
  clear_canvas();
  draw_picture(w.page, w.picture);
  show_pointer();
  return Loop::Colouring;
}

void switch_page() {
  WorkspaceState& w = workspace();
  press_feedback_page();
  // Taken before the page is picked, so that a first own picture already opens the way from page 2
  // to 3.
  take_arriving_pictures();
  // Page 3 is there only when the user has pictures of their own.
  w.page = w.page == 1 ? 2 : w.page == 2 && own_picture_count() > 0 ? 3 : 1;
  hide_pointer();
  clear_canvas();
  draw_canvas_and_slots();
  draw_chooser_page();
  show_pointer();
}

void show_arrived_pictures() {
  if (workspace().page != 3 || !own_pictures_waiting()) return;
  hide_pointer();
  clear_canvas();
  draw_canvas_and_slots();
  draw_chooser_page();
  show_pointer();
}

std::string chosen_picture_title() {
  const WorkspaceState& w = workspace();
  // The list can have shrunk since the picture was chosen, so its number is checked again before
  // the lookup.
  if (w.page != 3 || w.picture < 1 || w.picture > own_picture_count()) return "";
  return own_picture(w.picture).title;
}
