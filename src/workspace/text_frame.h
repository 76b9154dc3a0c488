#pragma once
// Rectangles of code page 437 box-drawing characters on the text grid.
constexpr int kDoubleLine = 1;
constexpr int kSingleLine = 4;

void draw_frame(int top, int bottom, int left, int width, int colour, int style);
