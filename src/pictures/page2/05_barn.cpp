/*
 * Draws the scene as outlines in one straight pass of draw_line and draw_circle calls on fixed
 * coordinates, keeping no state of its own. The ground at y = 276 is the base on which the silo,
 * barn and shed walls end. Parts hidden behind something are left out through end points and arc
 * angles, so moving a building means recomputing the strokes that stop at it. The barn, its cupola
 * and its doors mirror about x = 190, so paired x values add up to 380.
 */
#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

// Barn and silo: a barn with its side shed and a tall silo, rolling hills and a smiling sun.
void page2_picture5() {
  // the smiling sun and its rays
  draw_circle(at(436, 76), 30, 7);
  draw_circle(at(427, 70), 3, 7);
  draw_circle(at(445, 70), 3, 7);
  // Angles are in radians, counter-clockwise from the right, so 3.7 to 5.7 passes through the
  // bottom and curves up into a smile.
  draw_circle(at(436, 78), 16, 7, {.start = 3.7f, .end = 5.7f});
  draw_line(at(472, 76), at(486, 76), 7);
  draw_line(at(461, 57), at(471, 50), 7);
  draw_line(at(436, 50), at(436, 40), 7);
  draw_line(at(411, 57), at(401, 50), 7);
  draw_line(at(400, 76), at(386, 76), 7);
  draw_line(at(411, 95), at(401, 102), 7);
  draw_line(at(436, 102), at(436, 112), 7);
  draw_line(at(461, 95), at(471, 102), 7);

  // the ground, the path to the barn doors and the rolling hills
  draw_line(at(14, 276), at(498, 276), 7);
  draw_line(at(150, 276), at(118, 298), 7);
  draw_line(at(230, 276), at(262, 298), 7);
  // One hill in two arcs, interrupted by the silo: this piece ends near x = 24, short of the silo
  // wall at 26, and the next fills the gap from about 87 to 109, before the barn wall at 110.
  draw_circle(at(60, 230), 90, 7, {.start = 1.976f, .end = 2.088f, .aspect = 0.3f});
  draw_circle(at(60, 230), 90, 7, {.start = 0.999f, .end = 1.262f, .aspect = 0.3f});
  draw_circle(at(430, 230), 150, 7, {.start = 1.109f, .end = 2.106f, .aspect = 0.3f});
  draw_circle(at(500, 276), 120, 7, {.start = 1.597f, .end = 3.122f, .aspect = 0.5f});

  // the silo with its dome and bands
  draw_line(at(26, 76), at(26, 276), 7);
  draw_line(at(86, 76), at(86, 276), 7);
  draw_circle(at(56, 76), 30, 7, {.end = 3.1416f});
  // Only the lower half shows, as the near side of a hoop; aspect 0.2 makes it sag 30 * 0.2 = 6
  // pixels.
  draw_circle(at(56, 106), 30, 7, {.start = 3.1416f, .aspect = 0.2f});
  draw_circle(at(56, 114), 30, 7, {.start = 3.1416f, .aspect = 0.2f});
  draw_circle(at(56, 166), 30, 7, {.start = 3.1416f, .aspect = 0.2f});
  draw_circle(at(56, 174), 30, 7, {.start = 3.1416f, .aspect = 0.2f});
  draw_circle(at(56, 226), 30, 7, {.start = 3.1416f, .aspect = 0.2f});
  draw_circle(at(56, 234), 30, 7, {.start = 3.1416f, .aspect = 0.2f});

  // the barn: its walls, the gambrel roof with its trim
  draw_line(at(110, 276), at(110, 150), 7);
  draw_line(at(110, 150), at(132, 102), 7);
  draw_line(at(132, 102), at(190, 74), 7);
  draw_line(at(190, 74), at(248, 102), 7);
  draw_line(at(248, 102), at(270, 150), 7);
  draw_line(at(270, 150), at(270, 276), 7);
  draw_line(at(102, 154), at(126, 98), 7);
  draw_line(at(126, 98), at(190, 66), 7);
  draw_line(at(190, 66), at(254, 98), 7);
  draw_line(at(254, 98), at(278, 154), 7);
  draw_line(at(102, 154), at(110, 154), 7);
  draw_line(at(278, 154), at(270, 154), 7);
  draw_line(at(110, 150), at(270, 150), 7);

  // the cupola with its arched window
  draw_line(at(174, 48), at(174, 74), 7);
  // The feet rest on the outer roof line, which has dropped from 66 to 74 at 16 pixels either side
  // of the ridge.
  draw_line(at(206, 48), at(206, 74), 7);
  draw_line(at(168, 48), at(212, 48), 7);
  draw_line(at(168, 48), at(190, 31), 7);
  draw_line(at(190, 31), at(212, 48), 7);
  draw_circle(at(190, 56), 6, 7, {.end = 3.1416f});
  draw_line(at(184, 56), at(184, 63), 7);
  draw_line(at(196, 56), at(196, 63), 7);
  draw_line(at(184, 63), at(196, 63), 7);

  // the hay-loft door with hay heaped inside and spilling over the sill
  draw_line(at(168, 90), at(212, 90), 7);
  draw_line(at(168, 90), at(168, 128), 7);
  draw_line(at(212, 90), at(212, 128), 7);
  draw_line(at(168, 128), at(212, 128), 7);
  // The three heaps meet where their angles cut them, near (183, 118) and (201, 119), and the
  // outer two start at the door jambs, x = 168 and 212.
  draw_circle(at(179, 128), 11, 7, {.start = 1.16f, .end = 3.1416f, .aspect = 1.0f});
  draw_circle(at(191, 128), 13, 7, {.start = 0.71f, .end = 2.245f, .aspect = 1.0f});
  draw_circle(at(203, 128), 9, 7, {.end = 1.85f, .aspect = 1.0f});
  draw_line(at(185, 117), at(181, 109), 7);
  draw_line(at(198, 118), at(203, 112), 7);
  draw_line(at(171, 128), at(163, 135), 7);
  draw_line(at(178, 128), at(176, 139), 7);
  draw_line(at(188, 128), at(191, 136), 7);
  draw_line(at(203, 128), at(201, 138), 7);
  draw_line(at(209, 128), at(216, 133), 7);

  // the big doors with their braces
  draw_line(at(150, 186), at(230, 186), 7);
  draw_line(at(150, 186), at(150, 276), 7);
  draw_line(at(190, 186), at(190, 276), 7);
  draw_line(at(230, 186), at(230, 276), 7);
  draw_line(at(150, 186), at(190, 276), 7);
  draw_line(at(190, 186), at(150, 276), 7);
  draw_line(at(190, 186), at(230, 276), 7);
  draw_line(at(230, 186), at(190, 276), 7);

  // the side shed with its two windows
  draw_line(at(270, 168), at(370, 204), 7);
  draw_line(at(270, 162), at(374, 200), 7);
  draw_line(at(374, 200), at(370, 204), 7);
  // The top follows the lower roof line: 168 + 92 * 0.36 is about 201 at x = 362.
  draw_line(at(362, 201), at(362, 276), 7);
  draw_line(at(284, 216), at(308, 216), 7);
  draw_line(at(308, 216), at(308, 240), 7);
  draw_line(at(308, 240), at(284, 240), 7);
  draw_line(at(284, 240), at(284, 216), 7);
  draw_line(at(296, 216), at(296, 240), 7);
  draw_line(at(284, 228), at(308, 228), 7);
  // The same window as the first, shifted 38 pixels right.
  draw_line(at(322, 216), at(346, 216), 7);
  draw_line(at(346, 216), at(346, 240), 7);
  draw_line(at(346, 240), at(322, 240), 7);
  draw_line(at(322, 240), at(322, 216), 7);
  draw_line(at(334, 216), at(334, 240), 7);
  draw_line(at(322, 228), at(346, 228), 7);
}
