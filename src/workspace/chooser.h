#pragma once
// The picture chooser and its loop. Its pages: 1 and 2, the program's own pictures; 3, the
// user's own pictures, there only when there are any; 4, the kept colourings, there only
// when there are any. Each page is fifteen framed slots with thumbnails.
#include "workspace/loops.h"

void draw_chooser_page();
// Waits until the pointer lies in a slot, opens it and says which loop comes next.
Loop choose_slot();
// The Page button: the next page that exists, redrawn.
void switch_page();
// Page 3 in view shows at once a picture that came or went; the other pages never change.
void show_arrived_pictures();

// The slot (1..15) under (x, y), or 0 between and around the slots.
int slot_at(int x, int y);
