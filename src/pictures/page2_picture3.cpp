/*
 * Draws the outlines of a rabbit behind tall leaves, with berries and flowers, as one fixed list
 * of strokes in colour 7. Nothing is filled, so a shape in front does not cover what lies behind
 * it: hidden stretches are left out by hand, by ending an arc or a line at the outline in front.
 * Arc angles are radians, counterclockwise from the right, and an arc whose start is larger than
 * its end passes through 0. Moving a shape therefore means working out again where the shapes it
 * overlaps are cut.
 */
#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

// Rabbit in the leaves: a rabbit looking over tall leaves, three flowers on stems and berries.
void page2_picture3() {
  // the front paws, resting on the leaves
  draw_circle(at(236, 220), 13, 7, {.aspect = 0.65f});
  draw_line(at(232, 224), at(232, 227), 7);
  draw_line(at(240, 224), at(240, 227), 7);
  draw_circle(at(276, 220), 13, 7, {.aspect = 0.65f});
  draw_line(at(272, 224), at(272, 227), 7);
  draw_line(at(280, 224), at(280, 227), 7);

  // the berries
  draw_circle(at(404, 246), 9, 7);
  draw_circle(at(420, 240), 9, 7);
  draw_circle(at(388, 238), 9, 7);
  draw_circle(at(412, 258), 9, 7);
  // The gap from 6.2 through 0 to 0.46 lies where the berry at (412, 258) overlaps this one; the
  // next berry has its gap on the left for the same neighbour.
  draw_circle(at(396, 260), 9, 7, {.start = 0.46f, .end = 6.2f});
  draw_circle(at(428, 254), 9, 7, {.start = 3.62f, .end = 3.33f});
  draw_circle(at(406, 230), 9, 7);

  // the front leaves
  draw_circle(at(290, 281), 80, 7, {.start = 2.39f, .end = 3.36f, .aspect = 1.0f});
  // The right edge of the first leaf: angle 5.93 comes out at about (247, 299) on the ground and
  // 0.58 at about (239, 227). Both edges stop there at the underside of the left paw, which closes
  // the leaf in place of a tip.
  draw_circle(at(172, 271), 80, 7, {.start = 5.93f, .end = 0.58f, .aspect = 1.0f});
  draw_line(at(229, 299), at(234, 244), 7);
  draw_circle(at(341, 268), 80, 7, {.start = 2.6f, .end = 3.53f, .aspect = 1.0f});
  draw_circle(at(225, 284), 80, 7, {.start = 6.11f, .end = 0.8f, .aspect = 1.0f});
  draw_line(at(286, 299), at(279, 244), 7);
  draw_circle(at(207, 270), 75, 7, {.start = 2.67f, .end = 3.53f, .aspect = 1.0f});
  // This leaf is clear of the paws, so its edges must meet in a tip: 2.67 on the arc before and
  // 0.93 on this one both give about (140, 236).
  draw_circle(at(95, 296), 75, 7, {.start = 6.25f, .end = 0.93f, .aspect = 1.0f});
  draw_line(at(155, 299), at(144, 255), 7);
  draw_circle(at(420, 298), 75, 7, {.start = 2.22f, .end = 3.14f, .aspect = 1.0f});
  draw_circle(at(306, 270), 75, 7, {.start = 5.9f, .end = 0.45f, .aspect = 1.0f});
  draw_line(at(359, 299), at(370, 256), 7);
  draw_circle(at(135, 268), 75, 7, {.start = 2.61f, .end = 3.56f, .aspect = 1.0f});
  draw_circle(at(27, 292), 75, 7, {.start = 6.2f, .end = 0.97f, .aspect = 1.0f});
  draw_line(at(85, 299), at(74, 250), 7);
  draw_circle(at(501, 305), 75, 7, {.start = 1.99f, .end = 3.05f, .aspect = 1.0f});
  draw_circle(at(399, 261), 75, 7, {.start = 5.76f, .end = 0.35f, .aspect = 1.0f});
  draw_line(at(443, 299), at(462, 255), 7);
  draw_circle(at(86, 282), 70, 7, {.start = 2.67f, .end = 3.38f, .aspect = 1.0f});
  // The centre lies left of the screen, but the arc drawn stays between about x = 25 and x = 44.
  draw_circle(at(-26, 298), 70, 7, {.start = 6.28f, .end = 0.76f, .aspect = 1.0f});
  draw_line(at(31, 298), at(26, 266), 7);

  // the head
  draw_circle(at(256, 148), 46, 7, {.aspect = 0.68f});

  // the eyes with their glints, the nose, the mouth, the teeth and the whiskers
  draw_circle(at(239, 142), 7, 7, {.aspect = 1.3f});
  plot_point(at(237, 139), 7);
  draw_circle(at(273, 142), 7, 7, {.aspect = 1.3f});
  // Both glints sit 2 left of and 3 above the centre of their eye, not mirrored, so that the eyes
  // look the same way.
  plot_point(at(271, 139), 7);
  draw_circle(at(256, 155), 4, 7);
  draw_line(at(256, 158), at(256, 162), 7);
  draw_circle(at(250, 161), 6, 7, {.start = 3.3f, .end = 6.2f});
  draw_circle(at(262, 161), 6, 7, {.start = 3.22f, .end = 6.12f});
  // The teeth get sides, a base and a divider but no top line, since the mouth arcs lie above
  // them.
  draw_line(at(253, 165), at(253, 171), 7);
  draw_line(at(259, 165), at(259, 171), 7);
  draw_line(at(253, 171), at(259, 171), 7);
  draw_line(at(256, 165), at(256, 171), 7);
  draw_line(at(242, 153), at(216, 148), 7);
  draw_line(at(242, 156), at(216, 156), 7);
  draw_line(at(242, 159), at(216, 164), 7);
  // The right whiskers mirror the left ones about x = 256: 242 becomes 270 and 216 becomes 296.
  draw_line(at(270, 153), at(296, 148), 7);
  draw_line(at(270, 156), at(296, 156), 7);
  draw_line(at(270, 159), at(296, 164), 7);

  // the body behind the leaves
  draw_circle(at(256, 222), 54, 7, {.start = 5.59f, .end = 1.25f, .aspect = 0.9f});
  // The gap between 1.25 and 1.89 is the top of the body, hidden by the head. The lower gaps are
  // hidden by the two front leaves below the paws.
  draw_circle(at(256, 222), 54, 7, {.start = 1.89f, .end = 3.87f, .aspect = 0.9f});
  // The short piece of the body's underside that shows between those two leaves, from about x =
  // 251 to x = 262.
  draw_circle(at(256, 222), 54, 7, {.start = 4.62f, .end = 4.83f, .aspect = 0.9f});

  // the back leaves
  draw_circle(at(233, 259), 85, 7, {.start = 2.37f, .end = 2.98f, .aspect = 1.0f});
  // The tip is at about (172, 200), where 0.98 on this arc meets 2.37 on the one before. That left
  // edge ends at 2.98, about (149, 245), because there it runs into the front leaf whose tip is at
  // (140, 236).
  draw_circle(at(125, 271), 85, 7, {.start = 5.96f, .end = 0.98f, .aspect = 1.0f});
  draw_line(at(182, 298), at(175, 226), 7);
  draw_circle(at(390, 270), 85, 7, {.start = 2.14f, .end = 3.48f, .aspect = 1.0f});
  draw_circle(at(284, 258), 85, 7, {.start = 0.15f, .end = 0.79f, .aspect = 1.0f});
  draw_line(at(334, 297), at(341, 224), 7);
  draw_circle(at(154, 251), 85, 7, {.start = 2.26f, .end = 2.92f, .aspect = 1.0f});
  draw_circle(at(68, 265), 85, 7, {.start = 0.25f, .end = 1.18f, .aspect = 1.0f});
  draw_line(at(116, 294), at(104, 215), 7);
  draw_circle(at(454, 264), 85, 7, {.start = 1.98f, .end = 2.86f, .aspect = 1.0f});
  // A hundredth of a radian at radius 85 is less than a pixel long: the speck of this leaf's left
  // edge that shows at the ground, beside the front leaf.
  draw_circle(at(454, 264), 85, 7, {.start = 3.54f, .end = 3.55f, .aspect = 1.0f});
  draw_circle(at(366, 252), 85, 7, {.start = 0.03f, .end = 0.89f, .aspect = 1.0f});
  // One vein in five pieces, broken where berries lie over it. The gap from y = 264 to 252, for
  // example, is the height of the berry at (412, 258).
  draw_line(at(405, 294), at(409, 264), 7);
  draw_line(at(411, 252), at(411, 249), 7);
  draw_line(at(412, 244), at(412, 242), 7);
  draw_line(at(413, 237), at(414, 232), 7);
  draw_line(at(414, 229), at(416, 215), 7);
  draw_circle(at(82, 257), 80, 7, {.start = 2.28f, .end = 2.59f, .aspect = 1.0f});
  draw_circle(at(-2, 269), 80, 7, {.start = 0.46f, .end = 1.16f, .aspect = 1.0f});
  draw_line(at(45, 296), at(34, 223), 7);
  draw_circle(at(533, 270), 80, 7, {.start = 2.08f, .end = 2.82f, .aspect = 1.0f});
  // The right edge is this short because it leaves the canvas: 0.75 is already at about x = 499,
  // the last column of the interior.
  draw_circle(at(441, 260), 80, 7, {.start = 0.75f, .end = 0.85f, .aspect = 1.0f});
  draw_line(at(484, 298), at(491, 226), 7);

  // the long ears and their insides
  draw_circle(at(236, 90), 44, 7, {.start = 5.58f, .end = 4.06f, .aspect = 3.0f});
  // The right ear is the left one mirrored, so its angles are 3 pi less the other's, swapped: 9.42
  // - 4.06 gives the start and 9.42 - 5.58 the end, to within rounding. The gap at the bottom is
  // where the head covers the ear.
  draw_circle(at(276, 90), 44, 7, {.start = 5.37f, .end = 3.85f, .aspect = 3.0f});
  draw_circle(at(236, 94), 34, 7, {.start = 5.45f, .end = 4.16f, .aspect = 3.6f});
  draw_circle(at(276, 94), 34, 7, {.start = 5.27f, .end = 3.97f, .aspect = 3.6f});

  // three flowers on their stems
  draw_circle(at(64, 100), 8, 7);
  // Petals are cut where the flower's centre or a neighbouring petal overlaps them, which is why
  // some take two or three arcs.
  draw_circle(at(64, 88), 11, 7, {.start = 5.02f, .end = 4.42f});
  draw_circle(at(48, 96), 11, 7, {.start = 6.2f, .end = 0.26f});
  draw_circle(at(48, 96), 11, 7, {.start = 0.95f, .end = 5.7f});
  draw_circle(at(54, 110), 11, 7, {.start = 2.1f, .end = 0.72f});
  draw_circle(at(54, 110), 11, 7, {.start = 1.19f, .end = 1.63f});
  draw_circle(at(74, 110), 11, 7, {.start = 3.44f, .end = 1.96f});
  draw_circle(at(74, 110), 11, 7, {.start = 2.44f, .end = 2.84f});
  draw_circle(at(80, 96), 11, 7, {.start = 4.65f, .end = 2.18f});
  draw_circle(at(80, 96), 11, 7, {.start = 2.89f, .end = 3.24f});
  draw_circle(at(80, 96), 11, 7, {.start = 3.74f, .end = 4.18f});
  // The second flower repeats the first one's eleven calls moved by (60, 44), and the third moves
  // them by (384, -8). The angles are the same, so a change to one petal belongs in all three.
  draw_circle(at(124, 144), 8, 7);
  draw_circle(at(124, 132), 11, 7, {.start = 5.02f, .end = 4.42f});
  draw_circle(at(108, 140), 11, 7, {.start = 6.2f, .end = 0.26f});
  draw_circle(at(108, 140), 11, 7, {.start = 0.95f, .end = 5.7f});
  draw_circle(at(114, 154), 11, 7, {.start = 2.1f, .end = 0.72f});
  draw_circle(at(114, 154), 11, 7, {.start = 1.19f, .end = 1.63f});
  draw_circle(at(134, 154), 11, 7, {.start = 3.44f, .end = 1.96f});
  draw_circle(at(134, 154), 11, 7, {.start = 2.44f, .end = 2.84f});
  draw_circle(at(140, 140), 11, 7, {.start = 4.65f, .end = 2.18f});
  draw_circle(at(140, 140), 11, 7, {.start = 2.89f, .end = 3.24f});
  draw_circle(at(140, 140), 11, 7, {.start = 3.74f, .end = 4.18f});
  draw_circle(at(448, 92), 8, 7);
  draw_circle(at(448, 80), 11, 7, {.start = 5.02f, .end = 4.42f});
  draw_circle(at(432, 88), 11, 7, {.start = 6.2f, .end = 0.26f});
  draw_circle(at(432, 88), 11, 7, {.start = 0.95f, .end = 5.7f});
  draw_circle(at(438, 102), 11, 7, {.start = 2.1f, .end = 0.72f});
  draw_circle(at(438, 102), 11, 7, {.start = 1.19f, .end = 1.63f});
  draw_circle(at(458, 102), 11, 7, {.start = 3.44f, .end = 1.96f});
  draw_circle(at(458, 102), 11, 7, {.start = 2.44f, .end = 2.84f});
  draw_circle(at(464, 88), 11, 7, {.start = 4.65f, .end = 2.18f});
  draw_circle(at(464, 88), 11, 7, {.start = 2.89f, .end = 3.24f});
  draw_circle(at(464, 88), 11, 7, {.start = 3.74f, .end = 4.18f});
  // The stems start below the flower's centre and end on the edge of a leaf, so they seem to go on
  // behind it.
  draw_line(at(64, 112), at(68, 232), 7);
  draw_line(at(124, 156), at(126, 204), 7);
  draw_line(at(448, 104), at(452, 248), 7);
}
