#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

// Ripples: four stones dropped near the corners, their rings meeting around a diamond.
void page2_picture15() {
  const int radii[6] = {62, 94, 126, 158, 190, 222};
  // Each ring runs from one edge of the canvas to the other, so its ends close on the frame.
  struct Ripples {
    int x, y;
    float arcs[6][2];
  };
  const Ripples corners[4] = {
      // the top left
      {44, 54, {{4.200f, 0.605f}, {4.383f, 0.380f}, {4.469f, 0.282f},
                {4.519f, 0.224f}, {4.552f, 0.185f}, {4.575f, 0.159f}}},
      // the top right
      {468, 54, {{2.536f, 5.225f}, {2.761f, 5.042f}, {2.860f, 4.956f},
                 {2.917f, 4.906f}, {2.956f, 4.873f}, {2.983f, 4.850f}}},
      // the bottom left
      {44, 272, {{5.656f, 2.083f}, {5.891f, 1.900f}, {5.992f, 1.814f},
                 {6.052f, 1.764f}, {6.092f, 1.731f}, {6.119f, 1.708f}}},
      // the bottom right
      {468, 272, {{1.058f, 3.769f}, {1.241f, 3.534f}, {1.327f, 3.433f},
                  {1.377f, 3.373f}, {1.410f, 3.333f}, {1.433f, 3.305f}}},
  };
  for (const auto& c : corners) {
    draw_circle(at(c.x, c.y), 24, 7);
    for (int i = 0; i < 6; ++i)
      draw_circle(at(c.x, c.y), radii[i], 7, {.start = c.arcs[i][0], .end = c.arcs[i][1]});
  }
}
