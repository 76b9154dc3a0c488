#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// House in the country.
void page1_picture1() {
  plot_point(at(0, 0), 2);
  // the sun
  draw_circle(at(330, 52), 22, 7);
  // the far mountains
  run_drawing_commands("c7bl316bd48e34f30e46f34e20f16e36f44e30f20e40f30e26f30e10f39");
  // the near mountains
  run_drawing_commands("bl485bd37e16f17br70bd4e23f23br33bu23e2f2br40e6f6br75bd21e25f30e20f9br45bu23e6f37");
  // the foot of the mountains
  run_drawing_commands("bl485bd25r16br100r16br200r44br100r9");
  // two fir trees
  run_drawing_commands(
      "bl419bu72g26r10g26r12g26r49d42r14u42r49h26r12h26r10h26br360g26r10g26r12g26r49d42r14u42r49h26r12h26r1"
      "0h26");
  // the house, its gable, roof and chimney
  run_drawing_commands("bl294bd144u80e40r80u20r16d20r24f40d80l200bu80r80d80bu80h40br80r16");
  // the door and two windows
  run_drawing_commands("bl108bd120u40r24d40br48bu60r34d32l34u32br17d32bl17bu16r34be16r34d32l34u32br17d32bl17bu16r34");
  // the path
  run_drawing_commands("bl156bd44g58br82bu58f58");
  // the left fence
  run_drawing_commands(
      "bl236bu58u28e4f4d28br6u28e4f4d28br6u28e4f4d28br6u28e4f4d28br6u28e4f4d28br6u28e4f4d28br6u28e4f4d28br6"
      "u28e4f4d28br6u28e4f4d28bl126bu24r6bl6bd4r6bl6bd10r6bl6bd4r6br8bu18r6bl6bd4r6bl6bd10r6bl6bd4r6br8bu18"
      "r6bl6bd4r6bl6bd10r6bl6bd4r6br8bu18r6bl6bd4r6bl6bd10r6bl6bd4r6br8bu18r6bl6bd4r6bl6bd10r6bl6bd4r6br8bu"
      "18r6bl6bd4r6bl6bd10r6bl6bd4r6br8bu18r6bl6bd4r6bl6bd10r6bl6bd4r6br8bu18r6bl6bd4r6bl6bd10r6bl6bd4r6br8"
      "bu18r6bl6bd4r6bl6bd10r6bl6bd4r6br8bu18r6bl6bd4r6bl6bd10r6bl6bd4r6bl132bd6r132");
  // the right fence
  run_drawing_commands(
      "br206u28e4f4d28br6u28e4f4d28br6u28e4f4d10br23bu13e1f4d28br6u28e4f4d28br6u28e4f4d28br6u28e4f4d28br6u2"
      "8e4f4d28br6u28e4f4d28br6u28e4f3bl153bd5r6bl6bd4r6bl6bd10r6bl6bd4r6br8bu18r6bl6bd4r6bl6bd10r6bl6bd4r6"
      "br8bu18r6bl6bd4r6bl6bd10r6bl6bd4r6br8bu18r1bl1bd4r1br27bu4r6bl6bd4r6bl6bd10r6bl6bd4r6br8bu18r6bl6bd4"
      "r6bl6bd10r6bl6bd4r6br8bu18r6bl6bd4r6bl6bd10r6bl6bd4r6br8bu18r6bl6bd4r6bl6bd10r6bl6bd4r6br8bu18r6bl6b"
      "d4r6bl6bd10r6bl6bd4r6br8bu18r6bl6bd4r6bl6bd10r6bl6bd4r6bl146bd6r41br26r86");
  // the pond
  draw_circle(at(400, 272), 70, 7, {.aspect = 0.3f});
  // the well
  run_drawing_commands("bl13bu21u25l3u4r5u17l11e22f22l11d17r5d4l3d25l26br2bu46r22bl22bd7r22bl24bd20r26bl26bd8r26");
}
