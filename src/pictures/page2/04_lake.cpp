#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Lake with jetty and cabin: the sun setting between two peaks, a jetty out into the lake,
// a leafy tree on the left bank and a log cabin on the right.
void page2_picture4() {
  // the mountains, their snow caps and the setting sun with its rays
  plot_point(at(124, 146));
  run_drawing_commands(
      "c7 e7u4e7u5e8u5e7u3e7u3e6u3e6u3e6u4 f6d2f6d2f7d3f7d3f5d3f5d3f6d4 r84"
      " e4u2e5u3e5u3e6u1e6u1e6u2e6u2 f9f9f10r1f10r1f8f8f14");
  plot_point(at(166, 82));
  run_drawing_commands("c7 f3e3f3e3f3e3f3e3f2e2");
  plot_point(at(330, 88));
  run_drawing_commands("c7 f3e3f3e3f3e3f3e3f2e2");
  draw_circle(at(262, 131), 40, 7, {.start = 0.2f, .end = 2.94f});
  draw_line(at(296, 106), at(306, 99), 7);
  draw_line(at(280, 99), at(286, 89), 7);
  draw_line(at(262, 96), at(262, 86), 7);
  draw_line(at(244, 99), at(238, 89), 7);
  draw_line(at(228, 106), at(218, 99), 7);

  // a bird
  draw_circle(at(364, 50), 8, 7, {.start = 0.6f, .end = 2.5f});
  draw_circle(at(378, 50), 8, 7, {.start = 0.64f, .end = 2.54f});

  // the far shore, the two banks, ripples and lily pads on the water
  draw_line(at(14, 146), at(74, 146), 7);
  draw_line(at(90, 146), at(406, 146), 7);
  draw_line(at(482, 146), at(499, 146), 7);
  draw_circle(at(258, 166), 84, 7, {.end = 3.1416f, .aspect = 0.14f});
  draw_line(at(174, 166), at(136, 196), 7);
  draw_line(at(136, 196), at(100, 206), 7);
  draw_line(at(100, 206), at(14, 282), 7);
  draw_line(at(342, 166), at(372, 194), 7);
  draw_line(at(372, 194), at(384, 214), 7);
  draw_line(at(384, 214), at(498, 290), 7);
  run_drawing_commands(
      "bl262bu118r18 bl64bd14r18 br92bu2r20 bl160bd22r20 br150bu2r18 bl228bd36r22 br218bu8r22"
      " bl286bd38r22 br272bu4r22");
  draw_circle(at(118, 256), 16, 7, {.aspect = 0.35f});
  draw_circle(at(148, 280), 12, 7, {.aspect = 0.35f});
  draw_circle(at(402, 282), 16, 7, {.aspect = 0.35f});

  // the leafy tree and tufts of grass on the bank
  draw_circle(at(82, 52), 24, 7, {.start = 0.27f, .end = 2.87f});
  draw_circle(at(52, 63), 24, 7, {.start = 1.2f, .end = 3.72f});
  draw_circle(at(40, 88), 24, 7, {.start = 1.89f, .end = 4.4f});
  draw_circle(at(52, 113), 24, 7, {.start = 2.56f, .end = 5.08f});
  draw_circle(at(82, 124), 24, 7, {.start = 3.41f, .end = 6.01f});
  draw_circle(at(112, 113), 24, 7, {.start = 4.34f, .end = 0.58f});
  draw_circle(at(124, 88), 24, 7, {.start = 5.03f, .end = 1.25f});
  draw_circle(at(112, 63), 24, 7, {.start = 5.7f, .end = 1.94f});
  plot_point(at(66, 200));
  run_drawing_commands("c7 e8u53 br16 d53f8l32 bl36bu4 e4f4e4f4 bl6bd30 e4f4e4f4");

  // the log cabin: roof with its round window, chimney, logs, window and door
  draw_circle(at(444, 138), 8, 7);
  run_drawing_commands("c7 bl48bd18 e48f48l96");
  run_drawing_commands("br66bu30 c7 u20r10d30");
  plot_point(at(484, 156));
  run_drawing_commands("c7 d48l80");
  draw_circle(at(404, 160), 6, 7);
  run_drawing_commands("c7 bu4 r80");
  draw_circle(at(404, 168), 6, 7);
  run_drawing_commands("c7 bu4 r80");
  draw_circle(at(404, 176), 6, 7);
  run_drawing_commands("c7 bu4 r12br24r44");
  draw_circle(at(404, 184), 6, 7);
  run_drawing_commands("c7 bu4 r12br24r10br22r12");
  draw_circle(at(404, 192), 6, 7);
  run_drawing_commands("c7 bu4 r12br24r10br22r12");
  draw_circle(at(404, 200), 6, 7);
  run_drawing_commands("c7 bu4 r46br22r12");
  draw_line(at(428, 168), at(428, 192), 7);
  draw_line(at(416, 180), at(440, 180), 7);
  run_drawing_commands("c7 bu12 d24l24u24r24");
  draw_circle(at(461, 180), 11, 7, {.end = 3.1416f});
  run_drawing_commands("c7 br11 d24l22u24");
  run_drawing_commands("bl20bd52 e4f4e4f4 br20bu18 e4f4e4f4");

  // the jetty: its deck, the planks and the end
  draw_line(at(196, 298), at(238, 210), 7);
  draw_line(at(318, 298), at(276, 210), 7);
  draw_line(at(238, 210), at(276, 210), 7);
  run_drawing_commands("c7 d6l38u6");
  draw_line(at(233, 222), at(282, 222), 7);
  draw_line(at(226, 236), at(289, 236), 7);
  draw_line(at(218, 252), at(296, 252), 7);
  draw_line(at(210, 270), at(305, 270), 7);
  draw_line(at(200, 290), at(314, 290), 7);

  // the posts standing in the water, with ripples round the near ones
  plot_point(at(222, 216));
  run_drawing_commands("c7 u22br6d22l6");
  draw_circle(at(225, 194), 3, 7);
  plot_point(at(286, 216));
  run_drawing_commands("c7 u22br6d22l6");
  draw_circle(at(289, 194), 3, 7);
  plot_point(at(176, 290));
  run_drawing_commands("c7 u44br12d44l12");
  draw_circle(at(182, 246), 6, 7);
  draw_circle(at(182, 291), 12, 7, {.start = 3.1416f, .aspect = 0.25f});
  plot_point(at(326, 290));
  run_drawing_commands("c7 u44br12d44l12");
  draw_circle(at(332, 246), 6, 7);
  draw_circle(at(332, 291), 12, 7, {.start = 3.1416f, .aspect = 0.25f});
}
