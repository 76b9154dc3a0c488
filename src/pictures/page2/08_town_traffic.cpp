#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/screen.h"

// Town traffic: an airliner and a helicopter over a domed building, a lorry and a van below.
void page2_picture8() {
  // the airliner: fuselage, nose, tail fin, windows, wing and engine
  draw_line(at(40, 56), at(212, 56), 7);
  draw_line(at(70, 72), at(212, 72), 7);
  draw_line(at(70, 72), at(40, 58), 7);
  draw_line(at(40, 56), at(40, 58), 7);
  draw_circle(at(212, 64), 11, 7, {.start = 4.712f, .end = 1.571f});
  draw_line(at(50, 56), at(36, 36), 7);
  draw_line(at(36, 36), at(48, 36), 7);
  draw_line(at(48, 36), at(76, 56), 7);
  draw_line(at(80, 60), at(196, 60), 7);
  draw_line(at(80, 64), at(196, 64), 7);
  draw_line(at(80, 60), at(80, 64), 7);
  draw_line(at(196, 60), at(196, 64), 7);
  const int windows[6] = {96, 112, 128, 144, 160, 176};
  for (int x : windows) draw_line(at(x, 60), at(x, 64), 7);
  draw_line(at(150, 72), at(112, 92), 7);
  draw_line(at(112, 92), at(98, 92), 7);
  draw_line(at(98, 92), at(124, 72), 7);
  draw_line(at(162, 72), at(162, 76), 7);
  draw_circle(at(162, 81), 12, 7, {.aspect = 0.45f});

  // the helicopter: cabin and window, tail boom and rotor, main rotor and skids
  draw_circle(at(404, 86), 26, 7, {.aspect = 0.55f});
  draw_line(at(404, 72), at(404, 86), 7);
  draw_line(at(404, 86), at(378, 86), 7);
  draw_line(at(426, 80), at(471, 82), 7);
  draw_line(at(426, 92), at(471, 86), 7);
  draw_circle(at(478, 84), 8, 7);
  draw_line(at(404, 72), at(404, 64), 7);
  draw_line(at(346, 64), at(462, 64), 7);
  draw_line(at(392, 99), at(386, 110), 7);
  draw_line(at(416, 99), at(422, 110), 7);
  draw_line(at(370, 110), at(434, 110), 7);
  draw_line(at(370, 110), at(364, 106), 7);

  // two clouds
  draw_line(at(376, 150), at(466, 150), 7);
  draw_circle(at(394, 150), 18, 7, {.start = 1.205f, .end = 3.003f});
  draw_circle(at(420, 144), 22, 7, {.start = 0.405f, .end = 2.736f});
  draw_circle(at(448, 150), 18, 7, {.start = 0.138f, .end = 1.994f});
  draw_line(at(40, 138), at(130, 138), 7);
  draw_circle(at(58, 138), 18, 7, {.start = 1.205f, .end = 3.003f});
  draw_circle(at(84, 132), 22, 7, {.start = 0.405f, .end = 2.736f});
  draw_circle(at(112, 138), 18, 7, {.start = 0.138f, .end = 1.994f});

  // the domed building: flag, lantern, dome and drum
  draw_line(at(256, 98), at(256, 64), 7);
  draw_line(at(256, 64), at(280, 70), 7);
  draw_line(at(280, 70), at(256, 76), 7);
  draw_line(at(250, 107), at(250, 98), 7);
  draw_line(at(262, 107), at(262, 98), 7);
  draw_line(at(248, 98), at(264, 98), 7);
  draw_circle(at(256, 128), 32, 7, {.end = 3.1416f});
  draw_line(at(224, 128), at(224, 146), 7);
  draw_line(at(288, 128), at(288, 146), 7);
  // the cornice, the walls, the columns and the door
  draw_line(at(206, 146), at(306, 146), 7);
  draw_line(at(206, 156), at(306, 156), 7);
  draw_line(at(206, 146), at(206, 156), 7);
  draw_line(at(306, 146), at(306, 156), 7);
  draw_line(at(214, 156), at(214, 206), 7);
  draw_line(at(298, 156), at(298, 206), 7);
  const int columns[8] = {220, 228, 234, 242, 270, 278, 284, 292};
  for (int x : columns) draw_line(at(x, 156), at(x, 206), 7);
  draw_line(at(250, 206), at(250, 182), 7);
  draw_line(at(250, 182), at(262, 182), 7);
  draw_line(at(262, 182), at(262, 206), 7);
  // the stepped base
  draw_line(at(206, 206), at(306, 206), 7);
  draw_line(at(196, 214), at(316, 214), 7);
  draw_line(at(186, 222), at(326, 222), 7);
  draw_line(at(206, 206), at(206, 214), 7);
  draw_line(at(306, 206), at(306, 214), 7);
  draw_line(at(196, 214), at(196, 222), 7);
  draw_line(at(316, 214), at(316, 222), 7);
  draw_line(at(186, 222), at(186, 230), 7);
  draw_line(at(326, 222), at(326, 230), 7);

  // the kerb, broken where the lorry and the van stand in front of it, and the road markings
  draw_line(at(14, 230), at(22, 230), 7);
  draw_line(at(178, 230), at(362, 230), 7);
  draw_line(at(488, 230), at(498, 230), 7);
  const int dashes[4] = {190, 226, 262, 298};
  for (int x : dashes) draw_line(at(x, 272), at(x + 18, 272), 7);

  // the lorry: its box with a stripe, the cab with its window, and two wheels under arches
  draw_line(at(22, 180), at(124, 180), 7);
  draw_line(at(22, 180), at(22, 262), 7);
  draw_line(at(124, 180), at(124, 262), 7);
  draw_line(at(22, 244), at(124, 244), 7);
  draw_line(at(124, 204), at(158, 204), 7);
  draw_line(at(158, 204), at(178, 228), 7);
  draw_line(at(178, 228), at(178, 262), 7);
  draw_line(at(130, 210), at(157, 210), 7);
  draw_line(at(157, 210), at(170, 226), 7);
  draw_line(at(170, 226), at(130, 226), 7);
  draw_line(at(130, 226), at(130, 210), 7);
  draw_line(at(22, 262), at(37, 262), 7);
  draw_line(at(83, 262), at(125, 262), 7);
  draw_line(at(171, 262), at(178, 262), 7);
  draw_circle(at(60, 268), 24, 7, {.start = 0.342f, .end = 2.8f});
  draw_circle(at(60, 268), 18, 7);
  draw_circle(at(60, 268), 7, 7);
  draw_circle(at(148, 268), 24, 7, {.start = 0.342f, .end = 2.8f});
  draw_circle(at(148, 268), 18, 7);
  draw_circle(at(148, 268), 7, 7);

  // the van: bonnet, windscreen and window, the sliding door, and two wheels under arches
  draw_line(at(334, 236), at(334, 262), 7);
  draw_line(at(334, 236), at(362, 230), 7);
  draw_line(at(362, 230), at(382, 204), 7);
  draw_line(at(382, 204), at(488, 204), 7);
  draw_line(at(488, 204), at(488, 262), 7);
  draw_line(at(372, 226), at(386, 210), 7);
  draw_line(at(386, 210), at(414, 210), 7);
  draw_line(at(414, 210), at(414, 226), 7);
  draw_line(at(414, 226), at(372, 226), 7);
  draw_line(at(424, 204), at(424, 262), 7);
  draw_line(at(424, 240), at(488, 240), 7);
  draw_line(at(334, 262), at(347, 262), 7);
  draw_line(at(393, 262), at(433, 262), 7);
  draw_line(at(479, 262), at(488, 262), 7);
  draw_circle(at(370, 268), 24, 7, {.start = 0.342f, .end = 2.8f});
  draw_circle(at(370, 268), 18, 7);
  draw_circle(at(370, 268), 7, 7);
  draw_circle(at(456, 268), 24, 7, {.start = 0.342f, .end = 2.8f});
  draw_circle(at(456, 268), 18, 7);
  draw_circle(at(456, 268), 7, 7);
}
