#pragma once
// What a child would meet in a picture: strokes the canvas cuts off, colours a fill does not
// stop at, areas too small to hit, and how many areas there are to fill.
#include <string>
#include <vector>

#include "pictures/picture_file.h"

struct PictureCheck {
  int outside = 0;                      // pixels of strokes outside the canvas interior
  int outside_x0 = 0, outside_y0 = 0, outside_x1 = 0, outside_y1 = 0;
  // Plots outside it, which only place the pen, as the built-in pictures open with.
  struct Dot {
    int x, y;
  };
  std::vector<Dot> dots;
  std::vector<int> outside_lines;       // the lines that drew there
  int other_colours[16] = {};           // pixels of each colour but 0 and 7 in the canvas
  std::vector<int> colour_lines;        // the lines that drew them
  struct Area {
    int x, y, pixels;                   // (x, y): its top-left pixel
  };
  std::vector<Area> small;              // areas under 30 pixels
  // Areas inside the cells of a printed text: the holes of letters such as A, o and 4, which
  // are no one's to colour and are left out of `small` and `smallest`.
  std::vector<Area> letter_holes;
  int areas = 0, largest = 0, smallest = 0;
  bool fit() const;
};

// Draws the picture over the main screen's cleared canvas and looks at it; the screen shows
// the picture with any strokes outside the canvas left in, for --png.
PictureCheck check_picture(const OwnPicture& picture);

// The report's lines, as the checker prints them after the file's name.
std::vector<std::string> report_lines(const PictureCheck& check);
