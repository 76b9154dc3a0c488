#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

// Hearts: six hearts of two lobes and two sides, and six small circles between them.
void page2_picture14() {
  const int starts[6][2] = {{69, 80}, {69, 213}, {280, 80}, {280, 213}, {181, 142}, {397, 142}};
  for (const auto& s : starts) {
    draw_circle(at(s[0], s[1]), 24, 7, {.end = 3.5f});
    draw_circle(rel(48, 0), 24, 7, {.start = 5.9f, .end = 3.0f});
    draw_circle(rel(-45, -10), 70, 7, {.start = 5.05f, .end = 6.1f, .aspect = 1.0f});
    draw_circle(rel(42, 0), 70, 7, {.start = 3.3f, .end = 4.43f, .aspect = 1.0f});
  }
  const int circles[6][2] = {{91, 167}, {303, 167}, {204, 83}, {204, 239}, {421, 83}, {421, 239}};
  for (const auto& c : circles) draw_circle(at(c[0], c[1]), 20, 7);
}
