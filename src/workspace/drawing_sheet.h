#pragma once
// Slot 15 of page 1: an empty sheet on which the keyboard pen draws an outline, coloured
// afterwards in the sheet loop.
#include "workspace/loops.h"

Loop open_drawing_sheet();  // always Loop::Sheet
void keyboard_pen();
