#pragma once
// Slot 15 of page 1: an empty sheet on which the keyboard pen draws an outline, coloured
// afterwards in the sheet loop.
#include "workspace/loops.h"

Loop open_drawing_sheet();  // always Loop::Sheet
// The sheet, empty in its frame, over the canvas.
void draw_blank_sheet();
void keyboard_pen();
