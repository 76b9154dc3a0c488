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

// Beach: a lighthouse on a point of land, and a child building a sandcastle on the shore.
void page2_picture7() {
  // the point of land, the sea line and the shore
  const int land[][2] = {{14, 120}, {204, 120}, {214, 128}, {222, 138}, {232, 145}, {14, 160}};
  polyline(land);
  draw_line(at(232, 145), at(499, 145), 7);
  const int shore_left[][2] = {{14, 204}, {40, 208}, {66, 204}, {92, 208}, {118, 204}, {137, 207}};
  polyline(shore_left);
  const int shore_middle[][2] = {{198, 206}, {220, 208}, {252, 205}};
  polyline(shore_middle);
  draw_line(at(282, 206), at(300, 206), 7);
  draw_line(at(340, 206), at(358, 206), 7);
  const int shore_right[][2] = {{388, 205}, {414, 208}, {440, 204}, {466, 208}, {499, 204}};
  polyline(shore_right);

  // the lighthouse with its bands, gallery, lantern, flag and door
  draw_line(at(156, 120), at(163, 70), 7);
  draw_line(at(200, 120), at(193, 70), 7);
  draw_line(at(159, 102), at(198, 102), 7);
  draw_line(at(161, 86), at(195, 86), 7);
  draw_line(at(154, 70), at(202, 70), 7);
  draw_line(at(154, 65), at(202, 65), 7);
  draw_line(at(154, 65), at(154, 70), 7);
  draw_line(at(202, 65), at(202, 70), 7);
  draw_line(at(157, 65), at(157, 57), 7);
  draw_line(at(199, 65), at(199, 57), 7);
  draw_line(at(157, 57), at(199, 57), 7);
  draw_line(at(168, 65), at(168, 50), 7);
  draw_line(at(188, 65), at(188, 50), 7);
  draw_line(at(178, 65), at(178, 50), 7);
  draw_line(at(165, 50), at(191, 50), 7);
  draw_circle(at(178, 50), 11, 7, {.end = 3.1416f});
  draw_line(at(178, 42), at(178, 30), 7);
  draw_line(at(178, 30), at(194, 34), 7);
  draw_line(at(194, 34), at(178, 38), 7);
  draw_line(at(172, 120), at(172, 110), 7);
  draw_line(at(184, 120), at(184, 110), 7);
  draw_circle(at(178, 110), 6, 7, {.end = 3.1416f});

  // the little house beside it
  draw_line(at(100, 120), at(100, 100), 7);
  draw_line(at(140, 120), at(140, 100), 7);
  draw_line(at(96, 100), at(144, 100), 7);
  draw_line(at(96, 100), at(120, 84), 7);
  draw_line(at(120, 84), at(144, 100), 7);
  draw_line(at(102, 96), at(102, 84), 7);
  draw_line(at(102, 84), at(108, 84), 7);
  draw_line(at(108, 84), at(108, 92), 7);
  draw_line(at(108, 120), at(108, 107), 7);
  draw_line(at(108, 107), at(117, 107), 7);
  draw_line(at(117, 107), at(117, 120), 7);
  draw_line(at(124, 106), at(134, 106), 7);
  draw_line(at(134, 106), at(134, 114), 7);
  draw_line(at(134, 114), at(124, 114), 7);
  draw_line(at(124, 114), at(124, 106), 7);

  // a cloud, the sun and its rays
  draw_circle(at(276, 88), 14, 7, {.start = 1.14f, .end = 3.1416f});
  draw_circle(at(300, 86), 20, 7, {.start = 0.5f, .end = 2.64f});
  draw_circle(at(324, 88), 14, 7, {.end = 2.0f});
  draw_line(at(262, 88), at(338, 88), 7);
  draw_circle(at(428, 82), 30, 7);
  const int rays[12][4] = {{464, 82, 478, 82},   {459, 69, 471, 64},   {446, 59, 453, 50},
                           {428, 56, 428, 46},   {410, 59, 403, 50},   {397, 69, 385, 64},
                           {392, 82, 378, 82},   {397, 95, 385, 100},  {410, 105, 403, 114},
                           {428, 108, 428, 118}, {446, 105, 453, 114}, {459, 95, 471, 100}};
  for (const auto& r : rays) draw_line(at(r[0], r[1]), at(r[2], r[3]), 7);

  // the sandcastle: two towers, the wall, the keep with its flag, windows and the door
  const int left_tower[][2] = {{252, 286}, {252, 188}, {259, 188}, {259, 194},
                               {263, 194}, {263, 188}, {271, 188}, {271, 194},
                               {275, 194}, {275, 188}, {282, 188}, {282, 286}};
  polyline(left_tower);
  const int right_tower[][2] = {{358, 286}, {358, 188}, {365, 188}, {365, 194},
                                {369, 194}, {369, 188}, {377, 188}, {377, 194},
                                {381, 194}, {381, 188}, {388, 188}, {388, 286}};
  polyline(right_tower);
  const int keep[][2] = {{300, 236}, {300, 176}, {308, 176}, {308, 182}, {316, 182}, {316, 176},
                         {324, 176}, {324, 182}, {332, 182}, {332, 176}, {340, 176}, {340, 236}};
  polyline(keep);
  const int wall[][2] = {{282, 236}, {288, 236}, {288, 230}, {294, 230}, {294, 236}, {346, 236},
                         {346, 230}, {352, 230}, {352, 236}, {358, 236}};
  polyline(wall);
  draw_line(at(252, 286), at(388, 286), 7);
  draw_line(at(320, 176), at(320, 150), 7);
  draw_line(at(320, 150), at(338, 155), 7);
  draw_line(at(338, 155), at(320, 160), 7);
  draw_circle(at(320, 205), 6, 7);
  draw_line(at(264, 215), at(270, 215), 7);
  draw_line(at(270, 215), at(270, 228), 7);
  draw_line(at(270, 228), at(264, 228), 7);
  draw_line(at(264, 228), at(264, 215), 7);
  draw_line(at(370, 215), at(376, 215), 7);
  draw_line(at(376, 215), at(376, 228), 7);
  draw_line(at(376, 228), at(370, 228), 7);
  draw_line(at(370, 228), at(370, 215), 7);
  draw_line(at(312, 286), at(312, 266), 7);
  draw_line(at(328, 286), at(328, 266), 7);
  draw_circle(at(320, 266), 8, 7, {.end = 3.1416f});

  // the bucket with its rim, stripes and handle
  draw_circle(at(438, 250), 28, 7, {.aspect = 0.3f});
  draw_line(at(410, 250), at(418, 286), 7);
  draw_line(at(466, 250), at(458, 286), 7);
  draw_circle(at(438, 286), 20, 7, {.start = 3.1416f, .aspect = 0.3f});
  draw_line(at(413, 264), at(463, 264), 7);
  draw_line(at(416, 274), at(461, 274), 7);
  draw_circle(at(438, 250), 24, 7, {.start = 0.25f, .end = 2.9f, .aspect = 0.9f});

  // the child: the sun hat,
  draw_line(at(126, 167), at(178, 167), 7);
  draw_line(at(128, 171), at(176, 171), 7);
  draw_line(at(126, 167), at(128, 171), 7);
  draw_line(at(178, 167), at(176, 171), 7);
  draw_circle(at(152, 167), 14, 7, {.end = 3.1416f, .aspect = 0.8f});
  draw_line(at(139, 162), at(165, 162), 7);
  // the face, an eye and a smile, and the neck
  draw_circle(at(152, 177), 17, 7, {.start = 2.64f, .end = 0.5f});
  draw_circle(at(159, 178), 5, 7, {.aspect = 1.3f});
  draw_circle(at(151, 182), 6, 7, {.start = 3.75f, .end = 5.55f});
  draw_line(at(149, 189), at(149, 196), 7);
  draw_line(at(156, 189), at(156, 196), 7);
  // the round T-shirt, open where the arm and the legs come out of it, and the waistband
  draw_circle(at(151, 221), 25, 7, {.start = 0.85f, .end = 3.94f, .aspect = 1.39f});
  draw_circle(at(151, 221), 25, 7, {.start = 5.5f, .end = 0.25f, .aspect = 1.39f});
  draw_line(at(136, 234), at(166, 234), 7);
  // the arm with its sleeve, and the hand round the spade handle
  const int arm_top[][2] = {{163, 202}, {178, 207}, {198, 222}};
  polyline(arm_top);
  const int arm_bottom[][2] = {{168, 215}, {176, 218}, {197, 227}};
  polyline(arm_bottom);
  draw_line(at(178, 207), at(176, 218), 7);
  draw_circle(at(204, 225), 7, 7);
  // the front leg, bent at the knee, with the hem of the shorts and the shoe
  draw_line(at(164, 239), at(190, 242), 7);
  draw_circle(at(190, 249), 7, 7, {.end = 1.5708f, .aspect = 1.0f});
  const int shin[][2] = {{197, 249}, {196, 276}, {207, 279}};
  polyline(shin);
  draw_circle(at(207, 283), 4, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 1.0f});
  const int heel[][2] = {{207, 287}, {184, 287}, {185, 276}, {184, 256}, {174, 252}};
  polyline(heel);
  draw_line(at(185, 276), at(196, 276), 7);
  draw_line(at(174, 240), at(174, 252), 7);
  // the back leg kneeling, its knee on the sand, with its hem and shoe
  const int back_leg[][2] = {{138, 239}, {137, 276}, {112, 276}};
  polyline(back_leg);
  draw_circle(at(112, 282), 6, 7, {.start = 1.5708f, .end = 4.7124f, .aspect = 1.0f});
  draw_line(at(112, 288), at(156, 288), 7);
  draw_circle(at(156, 281), 7, 7, {.start = 4.7124f, .aspect = 1.0f});
  draw_line(at(163, 281), at(174, 252), 7);
  draw_line(at(118, 277), at(118, 288), 7);
  draw_line(at(138, 256), at(172, 256), 7);

  // the spade, its handle behind the hand
  draw_line(at(192, 204), at(196, 202), 7);
  draw_line(at(192, 204), at(200, 220), 7);
  draw_line(at(196, 202), at(205, 220), 7);
  draw_line(at(205, 230), at(219, 256), 7);
  draw_line(at(209, 228), at(224, 258), 7);
  draw_line(at(213, 254), at(231, 261), 7);
  draw_line(at(231, 261), at(228, 280), 7);
  draw_line(at(228, 280), at(217, 278), 7);
  draw_line(at(217, 278), at(213, 254), 7);
}
