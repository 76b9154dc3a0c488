/*
 * Builds the rabbit scene from arcs and straight lines in colour 7, with the overlaps worked out
 * beforehand in the start and end angles. The drawing calls do not hide anything, so moving a near
 * shape leaves wrong gaps in those behind it until their angles are recalculated. A leaf is a pair
 * of arcs bulging away from each other and meeting at the tip. Angles are radians, anticlockwise
 * from the right, and a start greater than the end takes the arc through zero. The rabbit itself
 * is symmetrical about x = 256, apart from the glints in its eyes.
 */
#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

// Rabbit in the leaves: a rabbit looking over tall leaves, three flowers on stems and berries.
// Drawn from the front backwards: each outline stops where a nearer one already stands, so
// every leaf, petal and berry is one area of its own.
void page2_picture3() {
  // the front paws, resting on the leaves
  draw_circle(at(236, 220), 13, 7, {.aspect = 0.65f});
  // The toe marks stop at y = 227, just inside the lower edge of the paw, which lies 13 * 0.65 = 8
  // below its centre.
  draw_line(at(232, 224), at(232, 227), 7);
  draw_line(at(240, 224), at(240, 227), 7);
  draw_circle(at(276, 220), 13, 7, {.aspect = 0.65f});
  draw_line(at(272, 224), at(272, 227), 7);
  draw_line(at(280, 224), at(280, 227), 7);

  // the berries
  draw_circle(at(405, 246), 9, 7);
  draw_circle(at(420, 239), 9, 7);
  // Three berries are whole and the other four have a gap where a nearer one covers them. This one
  // is open from 5.47 to 6.24, at its lower right, behind the berry at (405, 246).
  draw_circle(at(390, 241), 9, 7, {.start = 6.24f, .end = 5.47f});
  draw_circle(at(412, 258), 9, 7);
  draw_circle(at(396, 260), 9, 7, {.start = 0.46f, .end = 6.2f});
  draw_circle(at(428, 254), 9, 7, {.start = 3.62f, .end = 3.33f});
  draw_circle(at(409, 236), 9, 7, {.start = 0.48f, .end = 3.78f});

  // the twig of the berries and its two small leaves
  draw_circle(at(431, 213), 14, 7, {.start = 1.12f, .end = 2.86f, .aspect = 1.0f});
  // Lower edge of the first small leaf. It meets the upper edge near (417, 208), on the twig, and
  // near (437, 200), at the tip.
  draw_circle(at(423, 195), 14, 7, {.start = 4.26f, .end = 6.0f, .aspect = 1.0f});
  draw_circle(at(413, 201), 13, 7, {.start = 3.12f, .end = 4.88f, .aspect = 1.0f});
  draw_circle(at(401, 215), 13, 7, {.start = 6.26f, .end = 1.74f, .aspect = 1.0f});
  draw_line(at(407, 224), at(420, 203), 7);
  draw_line(at(407, 224), at(408, 229), 7);

  // the front leaves, each with its midrib and two veins
  draw_circle(at(314, 289), 70, 7, {.start = 2.54f, .end = 3.26f, .aspect = 1.0f});
  // Right edge of the foremost leaf. Its centre lies far to the left, so the arc passes through
  // zero on its right side. Both edges end near (256, 249) at the tip and near y = 298 at the
  // foot, level with the lower end of the midrib.
  draw_circle(at(200, 291), 70, 7, {.start = 6.19f, .end = 0.65f, .aspect = 1.0f});
  draw_line(at(257, 298), at(256, 266), 7);
  draw_line(at(257, 286), at(249, 276), 7);
  draw_line(at(257, 276), at(262, 269), 7);

  draw_circle(at(290, 281), 80, 7, {.start = 2.39f, .end = 3.35f, .aspect = 1.0f});
  // Stops at 0.13, about (251, 261), because the foremost leaf covers everything below. At the
  // top, both edges end under the left paw instead of meeting in a tip.
  draw_circle(at(172, 271), 80, 7, {.start = 0.13f, .end = 0.58f, .aspect = 1.0f});
  draw_line(at(229, 298), at(234, 244), 7);
  draw_line(at(232, 271), at(224, 261), 7);
  draw_line(at(233, 257), at(241, 247), 7);

  draw_circle(at(341, 268), 80, 7, {.start = 2.6f, .end = 3.05f, .aspect = 1.0f});
  draw_circle(at(225, 284), 80, 7, {.start = 6.11f, .end = 0.8f, .aspect = 1.0f});
  draw_line(at(286, 298), at(279, 244), 7);
  draw_line(at(282, 270), at(274, 260), 7);
  draw_line(at(280, 257), at(288, 247), 7);

  draw_circle(at(206, 269), 75, 7, {.start = 2.66f, .end = 3.53f, .aspect = 1.0f});
  draw_circle(at(95, 297), 75, 7, {.start = 6.28f, .end = 0.96f, .aspect = 1.0f});
  draw_line(at(154, 298), at(144, 255), 7);
  draw_line(at(149, 278), at(141, 268), 7);
  draw_line(at(146, 266), at(154, 257), 7);

  draw_circle(at(420, 298), 75, 7, {.start = 2.2f, .end = 3.14f, .aspect = 1.0f});
  draw_circle(at(307, 270), 75, 7, {.start = 5.91f, .end = 0.46f, .aspect = 1.0f});
  draw_line(at(360, 298), at(370, 256), 7);
  draw_line(at(365, 279), at(357, 269), 7);
  draw_line(at(368, 267), at(376, 257), 7);

  draw_circle(at(135, 269), 75, 7, {.start = 2.58f, .end = 3.53f, .aspect = 1.0f});
  draw_circle(at(28, 291), 75, 7, {.start = 6.19f, .end = 0.97f, .aspect = 1.0f});
  draw_line(at(85, 298), at(75, 250), 7);
  draw_line(at(80, 275), at(72, 265), 7);
  draw_line(at(78, 262), at(86, 252), 7);

  draw_circle(at(501, 305), 75, 7, {.start = 1.96f, .end = 3.04f, .aspect = 1.0f});
  draw_circle(at(400, 261), 75, 7, {.start = 5.77f, .end = 0.36f, .aspect = 1.0f});
  draw_line(at(444, 298), at(463, 255), 7);
  draw_line(at(453, 278), at(445, 268), 7);
  draw_line(at(458, 266), at(466, 256), 7);

  draw_circle(at(85, 280), 70, 7, {.start = 2.68f, .end = 3.1416f, .aspect = 1.0f});
  // The centre may lie off the picture as long as the arc itself does not: from x = -27 a radius
  // of 70 brings this edge to between about x = 21 and 43. The other edge ends at x = 15, where
  // the left border cuts the leaf off.
  draw_circle(at(-27, 300), 70, 7, {.start = 0.04f, .end = 0.81f, .aspect = 1.0f});
  draw_line(at(30, 298), at(25, 266), 7);
  draw_line(at(28, 286), at(20, 276), 7);
  draw_line(at(26, 276), at(32, 269), 7);

  // the head
  draw_circle(at(256, 148), 46, 7, {.aspect = 0.68f});

  // the eyes with their glints, the nose, the mouth, the teeth and the whiskers
  draw_circle(at(239, 142), 7, 7, {.aspect = 1.3f});
  plot_point(at(237, 139), 7);
  draw_circle(at(273, 142), 7, 7, {.aspect = 1.3f});
  // Both glints sit 2 left of and 3 above the centre of their eye, so they are shifted alike and
  // not mirrored.
  plot_point(at(271, 139), 7);
  draw_circle(at(256, 155), 4, 7);
  draw_line(at(256, 158), at(256, 162), 7);
  draw_circle(at(250, 161), 6, 7, {.start = 3.3f, .end = 6.2f});
  // The left half mirrored: 3.3 and 6.2 become pi - 3.3 and pi - 6.2, which with a full turn added
  // are 6.12 and 3.22.
  draw_circle(at(262, 161), 6, 7, {.start = 3.22f, .end = 6.12f});
  draw_line(at(253, 165), at(253, 171), 7);
  draw_line(at(259, 165), at(259, 171), 7);
  draw_line(at(253, 171), at(259, 171), 7);
  draw_line(at(256, 165), at(256, 171), 7);
  // Whiskers mirror about x = 256, so x becomes 512 - x: 242 and 216 on the left give 270 and 296
  // on the right.
  draw_line(at(242, 153), at(216, 148), 7);
  draw_line(at(242, 156), at(216, 156), 7);
  draw_line(at(242, 159), at(216, 164), 7);
  draw_line(at(270, 153), at(296, 148), 7);
  draw_line(at(270, 156), at(296, 156), 7);
  draw_line(at(270, 159), at(296, 164), 7);

  // the body behind the leaves
  draw_circle(at(256, 222), 54, 7, {.start = 5.59f, .end = 1.25f, .aspect = 0.9f});
  // The body needs two arcs because it is hidden twice: by the head between 1.25 and 1.89, and by
  // the front leaves between 3.87 and 5.59.
  draw_circle(at(256, 222), 54, 7, {.start = 1.89f, .end = 3.87f, .aspect = 0.9f});

  // the back leaves, each with its midrib
  draw_circle(at(234, 260), 85, 7, {.start = 2.33f, .end = 2.99f, .aspect = 1.0f});
  draw_circle(at(127, 269), 85, 7, {.start = 0.24f, .end = 0.32f, .aspect = 1.0f});
  // Second piece of the right edge. Between 0.32 and 0.43, around (206, 238), the side of the body
  // bulges over the leaf and the line is left out.
  draw_circle(at(127, 269), 85, 7, {.start = 0.43f, .end = 0.98f, .aspect = 1.0f});
  draw_line(at(183, 297), at(177, 225), 7);

  draw_circle(at(390, 270), 85, 7, {.start = 2.13f, .end = 3.32f, .aspect = 1.0f});
  draw_circle(at(284, 258), 85, 7, {.start = 0.15f, .end = 0.8f, .aspect = 1.0f});
  draw_line(at(334, 297), at(341, 224), 7);

  draw_circle(at(154, 251), 85, 7, {.start = 2.25f, .end = 2.91f, .aspect = 1.0f});
  draw_circle(at(68, 265), 85, 7, {.start = 0.21f, .end = 1.19f, .aspect = 1.0f});
  draw_line(at(116, 294), at(104, 215), 7);

  draw_circle(at(435, 266), 85, 7, {.start = 2.08f, .end = 2.63f, .aspect = 1.0f});
  draw_circle(at(338, 256), 85, 7, {.start = 5.77f, .end = 6.26f, .aspect = 1.0f});
  // The right edge of this leaf shows in four pieces. Going up, the gaps are the berry at (428,
  // 254), the berry at (420, 239) and, between 0.53 and 0.66, one of the small leaves on the twig.
  // This piece is the short stretch between the two berries, from about y = 250 to 244.
  draw_circle(at(338, 256), 85, 7, {.start = 0.07f, .end = 0.14f, .aspect = 1.0f});
  draw_circle(at(338, 256), 85, 7, {.start = 0.26f, .end = 0.53f, .aspect = 1.0f});
  draw_circle(at(338, 256), 85, 7, {.start = 0.66f, .end = 0.87f, .aspect = 1.0f});
  draw_line(at(383, 296), at(388, 247), 7);
  // The midrib is broken from y = 247 to 234, where the berry at (390, 241) covers it.
  draw_line(at(389, 234), at(390, 220), 7);

  draw_circle(at(82, 257), 80, 7, {.start = 2.26f, .end = 2.58f, .aspect = 1.0f});
  draw_circle(at(-2, 269), 80, 7, {.start = 0.45f, .end = 1.17f, .aspect = 1.0f});
  draw_line(at(45, 296), at(34, 223), 7);

  draw_circle(at(533, 270), 80, 7, {.start = 2.06f, .end = 2.83f, .aspect = 1.0f});
  // Just a short stretch by the tip is drawn, because at 0.77 the edge reaches x = 498, the right
  // border of the picture.
  draw_circle(at(441, 260), 80, 7, {.start = 0.77f, .end = 0.86f, .aspect = 1.0f});
  draw_line(at(484, 298), at(491, 226), 7);

  // the long ears and their insides
  draw_circle(at(236, 90), 44, 7, {.start = 5.61f, .end = 4.05f, .aspect = 2.8f});
  // Mirrors the left ear by pi - a, so 5.61 and 4.05 become 3.81 and 5.37. The gap at the bottom
  // follows the top of the head. With an aspect of 2.8 the radius 44 is the half-height and the
  // half-width is about 16.
  draw_circle(at(276, 90), 44, 7, {.start = 5.37f, .end = 3.81f, .aspect = 2.8f});
  draw_circle(at(236, 95), 33, 7, {.start = 5.56f, .end = 4.14f, .aspect = 3.0f});
  draw_circle(at(276, 95), 33, 7, {.start = 5.28f, .end = 3.86f, .aspect = 3.0f});

  // three flowers, each a centre ringed by five petals
  draw_circle(at(64, 100), 8, 7);
  draw_circle(at(64, 88), 11, 7, {.start = 5.02f, .end = 4.42f});
  // From here on a petal gives way to the centre and to petals drawn before it. This one loses
  // 0.26 to 0.95 to the top petal and 5.7 to 6.2 to the centre, which leaves two arcs.
  draw_circle(at(48, 96), 11, 7, {.start = 6.2f, .end = 0.26f});
  draw_circle(at(48, 96), 11, 7, {.start = 0.95f, .end = 5.7f});
  draw_circle(at(54, 110), 11, 7, {.start = 2.1f, .end = 0.72f});
  draw_circle(at(54, 110), 11, 7, {.start = 1.19f, .end = 1.63f});
  draw_circle(at(74, 110), 11, 7, {.start = 3.44f, .end = 1.96f});
  draw_circle(at(74, 110), 11, 7, {.start = 2.44f, .end = 2.84f});
  // The last petal overlaps two earlier ones as well as the centre, so it takes three arcs.
  draw_circle(at(80, 96), 11, 7, {.start = 4.65f, .end = 2.18f});
  draw_circle(at(80, 96), 11, 7, {.start = 2.89f, .end = 3.24f});
  draw_circle(at(80, 96), 11, 7, {.start = 3.74f, .end = 4.18f});

  // The same flower moved by (60, 44); the angles stay valid because all its parts move together.
  // The third flower is the first moved by (384, -8).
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

  // their stems, each with a leaf
  draw_circle(at(82, 165), 18, 7, {.start = 1.23f, .end = 2.91f, .aspect = 1.0f});
  draw_circle(at(70, 143), 18, 7, {.start = 4.38f, .end = 6.05f, .aspect = 1.0f});
  // The stem starts 12 below the flower's centre and stops at y = 228, on the edge of the back
  // leaf it disappears behind. The other two stems end on a leaf edge in the same way, so their
  // lengths depend on the leaves.
  draw_line(at(64, 112), at(66, 228), 7);
  draw_circle(at(119, 161), 18, 7, {.start = 3.38f, .end = 5.05f, .aspect = 1.0f});
  draw_circle(at(107, 183), 18, 7, {.start = 0.23f, .end = 1.91f, .aspect = 1.0f});
  draw_line(at(124, 156), at(125, 203), 7);
  // The same leaf as on the second stem, moved by (325, -28), with its base touching the stem near
  // (450, 150).
  draw_circle(at(444, 133), 18, 7, {.start = 3.38f, .end = 5.05f, .aspect = 1.0f});
  draw_circle(at(432, 155), 18, 7, {.start = 0.23f, .end = 1.91f, .aspect = 1.0f});
  draw_line(at(448, 104), at(450, 250), 7);
}
