#pragma once
// The picture chooser: two pages of fifteen framed slots with thumbnails, and a third with
// the user's own pictures when there are any.
#include <string>

#include "workspace/loops.h"

void draw_chooser_page();
// Waits until the pointer lies in a slot, opens it and says which loop comes next.
Loop choose_slot();
// The Page button: the other page, redrawn.
void switch_page();
// Page 3 in view shows at once a picture that came or went; the other pages never change.
void show_arrived_pictures();

// The slot (1..15) under (x, y), or 0 between and around the slots.
int slot_at(int x, int y);

// The title of the picture chosen last when it is one of the user's own; empty otherwise.
std::string chosen_picture_title();
