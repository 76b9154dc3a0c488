#pragma once
// The canvas on the left of the main screen, where the chooser and the pictures stand.
void clear_canvas();
void draw_canvas_and_slots();
