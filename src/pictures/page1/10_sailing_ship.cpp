#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Sailing ship with three masts, on the sea under the sun.
void page1_picture10() {
  plot_point(at(0, 0), 0);
  // the sea line, broken where the hull stands in front of it
  run_drawing_commands("bd232br14 c7 r148 br186 r150");
  // the sun
  draw_circle(at(455, 62), 28, 7);
  // the hull: keel, stern castle, deck, forecastle and bow, the wale, gun ports, stern windows
  // and the bowsprit
  draw_circle(at(255, 175), 170, 7, {.start = 3.64f, .end = 5.78f, .aspect = 0.4f});
  run_drawing_commands(
      "bl149bd32 h30u23r44d16r226u10r94d12g36 bl315bu18r333 bl62bu14r8d8l8u8"
      "bl40r8d8l8u8 bl40r8d8l8u8 bl40r8d8l8u8 bl40r8d8l8u8 bl40r8d8l8u8"
      " bl74bu17r7d6l7u6 br16r7d6l7u6 br338bd1e28");
  // the mizzen mast with its flag and yards, and the sides of its two sails
  run_drawing_commands("bl318bu68 r18g4f4l18bu8d12 bl29r62 bl70bd28r80 bl80bd40r80 bl43d26");
  draw_circle(at(126, 90), 14, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  draw_circle(at(174, 90), 14, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  draw_circle(at(118, 124), 20, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  draw_circle(at(182, 124), 20, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  // the main mast and its three sails
  run_drawing_commands("br73bu90 r18g4f4l18bu8d12 bl29r62 bl70bd28r79 bl87bd36r97 bl97bd44r97 bl52d16");
  draw_circle(at(231, 60), 14, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  draw_circle(at(279, 60), 14, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  draw_circle(at(223, 92), 18, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  draw_circle(at(287, 92), 18, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  draw_circle(at(215, 132), 22, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  draw_circle(at(295, 132), 22, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  // the fore mast and its two sails
  run_drawing_commands("br60bu76 r18g4f4l18bu8d12 bl33r71 bl79bd32r89 bl89bd44r89 bl48d16");
  draw_circle(at(327, 84), 16, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  draw_circle(at(383, 84), 16, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  draw_circle(at(319, 122), 22, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  draw_circle(at(391, 122), 22, 7, {.start = 4.7124f, .end = 1.5708f, .aspect = 2.8f});
  // waves
  draw_circle(at(60, 262), 10, 7, {.end = 3.1416f, .aspect = 0.5f});
  draw_circle(at(80, 262), 10, 7, {.end = 3.1416f, .aspect = 0.5f});
  draw_circle(at(235, 282), 10, 7, {.end = 3.1416f, .aspect = 0.5f});
  draw_circle(at(255, 282), 10, 7, {.end = 3.1416f, .aspect = 0.5f});
  draw_circle(at(410, 258), 10, 7, {.end = 3.1416f, .aspect = 0.5f});
  draw_circle(at(430, 258), 10, 7, {.end = 3.1416f, .aspect = 0.5f});
}
