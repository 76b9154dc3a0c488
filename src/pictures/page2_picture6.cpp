/*
 * Draws the outlines of a round little man standing on a floor line, as a fixed list of strokes in
 * colour 7. The left and right parts mirror each other about x = 256, save for the pupils, so a
 * change on one side needs its counterpart on the other. Parts are joined by choosing end points
 * that lie on the neighbouring outline, which ties the coordinates of head, belly, limbs and shoes
 * together.
 */
#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

// Grinning figure: a round little man with a big grin, a bow tie and big shoes.
void page2_picture6() {
  // the head and the tuft of hair
  draw_circle(at(256, 94), 96, 7, {.aspect = 0.55f});
  // The tuft is one zigzag, each line starting where the last one ended. Its two ends, at x = 230
  // and x = 282, lie on the outline of the head.
  draw_line(at(230, 43), at(219, 30), 7);
  draw_line(at(219, 30), at(237, 38), 7);
  draw_line(at(237, 38), at(243, 29), 7);
  draw_line(at(243, 29), at(256, 37), 7);
  draw_line(at(256, 37), at(269, 29), 7);
  draw_line(at(269, 29), at(275, 38), 7);
  draw_line(at(275, 38), at(293, 30), 7);
  draw_line(at(293, 30), at(282, 43), 7);

  // the ears
  draw_circle(at(158, 96), 20, 7, {.start = 1.6f, .end = 4.8f});
  draw_circle(at(161, 96), 11, 7, {.start = 1.8f, .end = 4.5f});
  // Mirroring turns an angle a into pi - a and swaps start and end: 1.6 to 4.8 on the left becomes
  // 4.62 to 1.54 here, which passes through 0.
  draw_circle(at(354, 96), 20, 7, {.start = 4.62f, .end = 1.54f});
  draw_circle(at(351, 96), 11, 7, {.start = 4.9f, .end = 1.3f});

  // the eyes, the eyebrows and the nose
  draw_circle(at(224, 76), 16, 7, {.aspect = 1.45f});
  draw_circle(at(228, 80), 5, 7);
  draw_circle(at(288, 76), 16, 7, {.aspect = 1.45f});
  // Both pupils are 4 right of and 4 below the centre of their eye, so the eyes look the same way.
  draw_circle(at(292, 80), 5, 7);
  draw_circle(at(224, 78), 24, 7, {.start = 1.2f, .end = 2.1f, .aspect = 1.45f});
  draw_circle(at(288, 78), 24, 7, {.start = 1.05f, .end = 1.95f, .aspect = 1.45f});
  draw_circle(at(256, 98), 14, 7);

  // the grin: lips, the two rows of teeth and the dimples
  draw_circle(at(256, 106), 70, 7, {.start = 3.1416f, .aspect = 0.143f});
  // The four lip arcs share centre and radius and so meet in the corners of the mouth. The aspect
  // sets the depth: 70 times 0.143, 0.286, 0.37 and 0.486 puts them at about y = 116, 126, 132 and
  // 140 in the middle.
  draw_circle(at(256, 106), 70, 7, {.start = 3.1416f, .aspect = 0.286f});
  draw_circle(at(256, 106), 70, 7, {.start = 3.1416f, .aspect = 0.37f});
  draw_circle(at(256, 106), 70, 7, {.start = 3.1416f, .aspect = 0.486f});
  // Each row is x, top y and bottom y. The ends lie on the lip arcs, so they rise towards the
  // corners and must be worked out again if an aspect changes.
  const int upper_teeth[7][3] = {{211, 114, 121}, {226, 115, 124}, {241, 116, 125}, {256, 116, 126},
                                 {271, 116, 125}, {286, 115, 124}, {301, 114, 121}};
  for (const auto& t : upper_teeth) draw_line(at(t[0], t[1]), at(t[0], t[2]), 7);
  const int lower_teeth[6][3] = {{221, 129, 136}, {235, 131, 138}, {249, 132, 140},
                                 {263, 132, 140}, {277, 131, 138}, {291, 129, 136}};
  for (const auto& t : lower_teeth) draw_line(at(t[0], t[1]), at(t[0], t[2]), 7);
  draw_circle(at(194, 106), 12, 7, {.start = 2.5f, .end = 3.8f});
  draw_circle(at(318, 106), 12, 7, {.start = 5.62f, .end = 0.64f});

  // the bow tie and the collar
  draw_circle(at(256, 155), 7, 7, {.aspect = 1.0f});
  draw_line(at(232, 148), at(232, 170), 7);
  draw_line(at(232, 148), at(249, 153), 7);
  draw_line(at(232, 170), at(249, 158), 7);
  draw_line(at(280, 148), at(280, 170), 7);
  draw_line(at(280, 148), at(263, 153), 7);
  draw_line(at(280, 170), at(263, 158), 7);
  draw_line(at(224, 144), at(210, 172), 7);
  // The collar ends on the side of the bow at x = 232, between its corners at y = 148 and y = 170.
  draw_line(at(210, 172), at(232, 163), 7);
  draw_line(at(288, 144), at(302, 172), 7);
  draw_line(at(302, 172), at(280, 163), 7);

  // the round belly with its buttons, the belt and the buckle
  draw_circle(at(256, 196), 80, 7, {.start = 2.02f, .end = 1.12f});
  draw_circle(at(256, 182), 5, 7);
  draw_circle(at(256, 198), 5, 7);
  draw_line(at(180, 214), at(242, 214), 7);
  draw_line(at(187, 226), at(242, 226), 7);
  // The belt stops at x = 242 and goes on at x = 270, so no line crosses the buckle.
  draw_line(at(270, 214), at(332, 214), 7);
  draw_line(at(270, 226), at(325, 226), 7);
  draw_line(at(242, 209), at(270, 209), 7);
  draw_line(at(270, 209), at(270, 231), 7);
  draw_line(at(270, 231), at(242, 231), 7);
  draw_line(at(242, 231), at(242, 209), 7);
  draw_line(at(248, 214), at(264, 214), 7);
  draw_line(at(264, 214), at(264, 226), 7);
  draw_line(at(264, 226), at(248, 226), 7);
  draw_line(at(248, 226), at(248, 214), 7);
  plot_point(at(256, 220), 7);

  // the arms, the cuffs and the hands
  draw_line(at(187, 166), at(99, 215), 7);
  draw_line(at(176, 195), at(114, 229), 7);
  draw_line(at(124, 201), at(134, 218), 7);
  draw_circle(at(96, 228), 18, 7);
  draw_line(at(325, 166), at(413, 215), 7);
  draw_line(at(336, 195), at(398, 229), 7);
  draw_line(at(388, 201), at(378, 218), 7);
  draw_circle(at(416, 228), 18, 7);

  // the legs and the shoes on the floor
  draw_line(at(222, 249), at(222, 270), 7);
  // The inner legs start and end lower than the outer ones, following the curve of the belly above
  // and of the shoe below.
  draw_line(at(240, 253), at(240, 275), 7);
  draw_line(at(272, 253), at(272, 275), 7);
  draw_line(at(290, 249), at(290, 270), 7);
  draw_circle(at(204, 288), 48, 7, {.end = 3.1416f, .aspect = 0.4f});
  draw_circle(at(308, 288), 48, 7, {.end = 3.1416f, .aspect = 0.4f});
  // The floor also closes the soles: the shoes are upper halves of ellipses centred on this line.
  draw_line(at(14, 288), at(499, 288), 7);
}
