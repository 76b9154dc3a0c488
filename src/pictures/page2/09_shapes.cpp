#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

namespace {

// Strokes from each point to the next.
template <int N>
void polyline(const int (&points)[N][2]) {
  for (int i = 0; i + 1 < N; ++i)
    draw_line(at(points[i][0], points[i][1]), at(points[i + 1][0], points[i + 1][1]), 7);
}

}  // namespace

// Shapes: eight plain shapes in two rows, and an aeroplane, a pickup truck and a sailing boat.
void page2_picture9() {
  // the square, the star, the triangle and the arrow
  const int square[][2] = {{37, 46}, {113, 46}, {113, 101}, {37, 101}, {37, 46}};
  polyline(square);
  const int star[][2] = {{195, 40}, {184, 64}, {149, 64}, {178, 79}, {166, 103}, {168, 103},
                         {195, 88}, {222, 103}, {224, 103}, {212, 79}, {241, 64}, {206, 64},
                         {195, 40}};
  polyline(star);
  const int triangle[][2] = {{315, 42}, {357, 103}, {273, 103}, {315, 42}};
  polyline(triangle);
  const int arrow[][2] = {{385, 62}, {440, 62}, {440, 44}, {482, 74},
                          {440, 104}, {440, 86}, {385, 86}, {385, 62}};
  polyline(arrow);

  // the pentagon, the half disc, the ellipse and the cross
  const int pentagon[][2] = {{75, 128}, {31, 152}, {48, 189}, {102, 189}, {119, 152}, {75, 128}};
  polyline(pentagon);
  draw_circle(at(195, 186), 50, 7, {.start = 6.26f, .end = 3.165f});
  draw_line(at(145, 186), at(245, 186), 7);
  draw_circle(at(315, 160), 50, 7, {.aspect = 0.55f});
  const int cross[][2] = {{421, 126}, {449, 126}, {449, 150}, {481, 150}, {481, 170},
                          {449, 170}, {449, 194}, {421, 194}, {421, 170}, {389, 170},
                          {389, 150}, {421, 150}, {421, 126}};
  polyline(cross);

  // the aeroplane seen from above: the fuselage with its nose and cockpit, the wings and the
  // tailplane
  const int fuselage[][2] = {{160, 243}, {40, 243}, {24, 248}, {24, 252}, {40, 257}, {160, 257}};
  polyline(fuselage);
  draw_circle(at(160, 250), 14, 7, {.start = 4.68f, .end = 1.6f, .aspect = 0.5f});
  draw_line(at(146, 243), at(146, 257), 7);
  const int upper_wing[][2] = {{118, 243}, {92, 212}, {78, 212}, {88, 243}};
  polyline(upper_wing);
  const int lower_wing[][2] = {{118, 257}, {92, 288}, {78, 288}, {88, 257}};
  polyline(lower_wing);
  const int upper_tail[][2] = {{54, 243}, {38, 228}, {30, 228}, {40, 243}};
  polyline(upper_tail);
  const int lower_tail[][2] = {{54, 257}, {38, 272}, {30, 272}, {40, 257}};
  polyline(lower_tail);

  // the pickup truck: the body, the cab window, the door and the wheels with their hubs
  const int truck[][2] = {{195, 270}, {195, 246}, {262, 246}, {262, 222}, {290, 222},
                          {302, 244}, {326, 246}, {330, 252}, {330, 270}, {195, 270}};
  polyline(truck);
  const int window[][2] = {{268, 228}, {288, 228}, {297, 244}, {268, 244}, {268, 228}};
  polyline(window);
  draw_line(at(262, 246), at(262, 270), 7);
  draw_line(at(302, 244), at(302, 270), 7);
  draw_circle(at(222, 275), 15, 7, {.start = 2.67f, .end = 0.472f});
  draw_circle(at(222, 275), 5, 7);
  draw_circle(at(303, 275), 15, 7, {.start = 2.67f, .end = 0.472f});
  draw_circle(at(303, 275), 5, 7);

  // the sailing boat: the hull, the mast with its flag, the mainsail and the jib
  draw_line(at(360, 262), at(472, 262), 7);
  draw_circle(at(416, 262), 56, 7, {.start = 3.1416f, .aspect = 0.39f});
  draw_line(at(410, 262), at(410, 210), 7);
  const int flag[][2] = {{410, 210}, {428, 214}, {410, 218}};
  polyline(flag);
  draw_line(at(362, 256), at(460, 256), 7);
  draw_circle(at(428, 280), 70, 7, {.start = 1.825f, .end = 2.8f, .aspect = 1.0f});
  draw_circle(at(403, 290), 66, 7, {.start = 0.53f, .end = 1.471f, .aspect = 1.0f});
}
