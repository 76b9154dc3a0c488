#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

// Grinning figure: a round little man with a big grin, a bow tie and big shoes.
void page2_picture6() {
  // the head
  draw_circle(at(256, 99), 96, 7, {.aspect = 0.55f});
  // the tuft of hair: a few spikes sticking up from the crown
  const int hair[11][2] = {{232, 47}, {222, 35}, {240, 43}, {240, 31}, {251, 42}, {258, 30},
                           {264, 42}, {275, 32}, {273, 43}, {291, 36}, {281, 47}};
  for (int i = 0; i < 10; ++i)
    draw_line(at(hair[i][0], hair[i][1]), at(hair[i + 1][0], hair[i + 1][1]), 7);

  // the ears
  draw_circle(at(150, 101), 20, 7, {.start = 1.04f, .end = 5.36f});
  draw_circle(at(152, 101), 11, 7, {.start = 1.4f, .end = 4.9f});
  draw_circle(at(362, 101), 20, 7, {.start = 4.06f, .end = 2.1f});
  draw_circle(at(360, 101), 11, 7, {.start = 4.52f, .end = 1.74f});

  // the eyes, the eyebrows and the nose
  draw_circle(at(224, 81), 16, 7, {.aspect = 1.45f});
  draw_circle(at(228, 85), 5, 7);
  draw_circle(at(288, 81), 16, 7, {.aspect = 1.45f});
  draw_circle(at(292, 85), 5, 7);
  draw_circle(at(224, 83), 24, 7, {.start = 1.2f, .end = 2.1f, .aspect = 1.45f});
  draw_circle(at(288, 83), 24, 7, {.start = 1.05f, .end = 1.95f, .aspect = 1.45f});
  draw_circle(at(256, 103), 14, 7);

  // the grin: lips, the two rows of teeth and the dimples
  draw_circle(at(256, 111), 70, 7, {.start = 3.1416f, .aspect = 0.143f});
  // the teeth stop short of the corners, so the dark of the mouth runs on into them
  draw_circle(at(256, 111), 70, 7, {.start = 3.785f, .end = 5.64f, .aspect = 0.286f});
  draw_circle(at(256, 111), 70, 7, {.start = 3.897f, .end = 5.528f, .aspect = 0.37f});
  draw_line(at(200, 117), at(200, 123), 7);
  draw_line(at(312, 117), at(312, 123), 7);
  draw_line(at(205, 129), at(205, 134), 7);
  draw_line(at(307, 129), at(307, 134), 7);
  // the lips meet in a point at each corner; these close the pinhole left between them
  draw_line(at(186, 112), at(187, 114), 7);
  draw_line(at(326, 112), at(325, 114), 7);
  draw_circle(at(256, 111), 70, 7, {.start = 3.1416f, .aspect = 0.486f});
  const int upper_teeth[7][3] = {{211, 119, 126}, {226, 120, 129}, {241, 121, 130}, {256, 121, 131},
                                 {271, 121, 130}, {286, 120, 129}, {301, 119, 126}};
  for (const auto& t : upper_teeth) draw_line(at(t[0], t[1]), at(t[0], t[2]), 7);
  const int lower_teeth[6][3] = {{221, 134, 141}, {235, 136, 143}, {249, 137, 145},
                                 {263, 137, 145}, {277, 136, 143}, {291, 134, 141}};
  for (const auto& t : lower_teeth) draw_line(at(t[0], t[1]), at(t[0], t[2]), 7);
  draw_circle(at(192, 111), 12, 7, {.start = 2.5f, .end = 3.8f});
  draw_circle(at(320, 111), 12, 7, {.start = 5.62f, .end = 0.64f});
  // the cheeks
  draw_circle(at(190, 97), 9, 7);
  draw_circle(at(322, 97), 9, 7);

  // the bow tie and the collar
  draw_circle(at(256, 160), 7, 7, {.aspect = 1.0f});
  draw_line(at(232, 153), at(232, 175), 7);
  draw_line(at(232, 153), at(249, 158), 7);
  draw_line(at(232, 175), at(249, 163), 7);
  draw_line(at(280, 153), at(280, 175), 7);
  draw_line(at(280, 153), at(263, 158), 7);
  draw_line(at(280, 175), at(263, 163), 7);
  draw_line(at(224, 149), at(210, 177), 7);
  draw_line(at(210, 177), at(232, 168), 7);
  draw_line(at(288, 149), at(302, 176), 7);
  draw_line(at(302, 176), at(280, 168), 7);

  // the round belly with its buttons, the belt and the buckle
  draw_circle(at(256, 201), 80, 7, {.start = 2.02f, .end = 1.12f});
  draw_circle(at(256, 187), 5, 7);
  draw_circle(at(256, 203), 5, 7);
  draw_line(at(180, 219), at(242, 219), 7);
  draw_line(at(187, 231), at(242, 231), 7);
  draw_line(at(270, 219), at(332, 219), 7);
  draw_line(at(270, 231), at(325, 231), 7);
  draw_line(at(242, 214), at(270, 214), 7);
  draw_line(at(270, 214), at(270, 236), 7);
  draw_line(at(270, 236), at(242, 236), 7);
  draw_line(at(242, 236), at(242, 214), 7);
  draw_line(at(248, 219), at(264, 219), 7);
  draw_line(at(264, 219), at(264, 231), 7);
  draw_line(at(264, 231), at(248, 231), 7);
  draw_line(at(248, 231), at(248, 219), 7);
  plot_point(at(256, 225), 7);
  draw_line(at(206, 219), at(206, 231), 7);
  draw_line(at(306, 219), at(306, 231), 7);

  // the shirt pocket and the patch on the trousers
  draw_line(at(194, 192), at(216, 192), 7);
  draw_line(at(194, 192), at(194, 206), 7);
  draw_line(at(216, 192), at(216, 206), 7);
  draw_line(at(194, 206), at(205, 211), 7);
  draw_line(at(216, 206), at(205, 211), 7);
  draw_line(at(272, 239), at(288, 239), 7);
  draw_line(at(288, 239), at(288, 250), 7);
  draw_line(at(288, 250), at(272, 250), 7);
  draw_line(at(272, 250), at(272, 239), 7);

  // the arms, the cuffs with their buttons and the mittens
  draw_line(at(186, 173), at(99, 220), 7);
  draw_line(at(176, 200), at(114, 234), 7);
  draw_line(at(130, 203), at(142, 219), 7);
  draw_circle(at(123, 219), 6, 7);
  draw_circle(at(96, 233), 18, 7, {.start = 2.64f, .end = 1.8f});
  draw_circle(at(84, 222), 8, 7, {.start = 0.4f, .end = 4.05f});
  draw_line(at(326, 173), at(413, 220), 7);
  draw_line(at(336, 200), at(398, 234), 7);
  draw_line(at(382, 203), at(370, 219), 7);
  draw_circle(at(389, 219), 6, 7);
  draw_circle(at(416, 233), 18, 7, {.start = 1.34f, .end = 0.5f});
  draw_circle(at(428, 222), 8, 7, {.start = 5.37f, .end = 2.74f});

  // the legs with their hems, and the shoes on the floor
  draw_line(at(222, 254), at(222, 267), 7);
  draw_line(at(240, 258), at(240, 272), 7);
  draw_line(at(272, 258), at(272, 272), 7);
  draw_line(at(290, 254), at(290, 267), 7);
  draw_line(at(222, 262), at(240, 262), 7);
  draw_line(at(272, 262), at(290, 262), 7);
  draw_circle(at(204, 283), 48, 7, {.end = 3.1416f, .aspect = 0.36f});
  draw_line(at(157, 279), at(251, 279), 7);
  draw_circle(at(170, 283), 26, 7, {.start = 0.28f, .end = 1.335f, .aspect = 0.55f});
  draw_circle(at(308, 283), 48, 7, {.end = 3.1416f, .aspect = 0.36f});
  draw_line(at(261, 279), at(355, 279), 7);
  draw_circle(at(342, 283), 26, 7, {.start = 1.807f, .end = 2.862f, .aspect = 0.55f});
  draw_line(at(14, 283), at(499, 283), 7);
}
