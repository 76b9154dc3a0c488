#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// House in the country.
void page1_picture1() {
  plot_point(at(0, 0), 2);
  // the sun
  draw_circle(at(300, 56), 20, 7);
  // its rays
  run_drawing_commands("c7br24r8bl56l8br32bu18u7bd43d6br17bu37e5bl39bd5h5br39bd31f5bl39bu5g5");
  // the far mountains
  run_drawing_commands("bl264bd30e30f28e38f36e24f34e20f30br54bd2e42f30e40f30e24f25");
  // the near mountains
  run_drawing_commands("bl485bd39e24f18bf4br33bu17e5f14e20f32br155bu9e19f34e30f14bf5br35bu13e2f30e11");
  // the foot of the mountains
  run_drawing_commands("bl485bd27r28br76r28br200r56br76r21");
  // two fir trees
  run_drawing_commands(
      "bl419bu60g26r10g26r12g26r112h26r12h26r10h26bl7bd78d23br14u23br353bu78g26r10g26r12g26r32br4r76h26r12"
      "h26r10h26bl7bd78d13bf12br2u25");
  // the house, its gable, roof and chimney
  run_drawing_commands("bl301bd54u80e40r80u20r16d20r24f40d80l200bu80r200bl120d80bu80h40br80r16");
  // the door and two windows
  run_drawing_commands("bl108bd120u40r24d40br48bu60r34d32l34u32br17d32bl17bu16r34be16r34d32l34u32br17d32bl17bu16r34");
  // the path
  run_drawing_commands("bl156bd44g58br82bu58f58");
  // the left fence: pickets, then single rails seen between them, then the ground line
  run_drawing_commands(
      "bl242bu88e3f5d28br8u28e5f5d28br8u28e5f5d28br8u28e5f5d28br8u28e5f5d28br8u28e5f5d28br8u28e5f5d28"
      "br8u28e5f3bd8bl8l8bl10l8bl10l8bl10l8bl10l8bl10l8bl10l8bd12r8br10r8br10r8br10r8br10r8br10r8br10r8"
      "bd10bl124r132");
  // the right fence, passing behind the well
  run_drawing_commands(
      "br208u28e5f5d28br8u28e5f5d28br8u22bd22br56u22bu6e5f5d28br7u28e5f5d28br7u28e5f5d28bu22r8bl18l7bl10l7"
      "bl66l8bl10l8bl10l8bd12r8br10r8br10r8br48r8br10r7br10r7br10r8bd10bl152r152");
  // the pond
  draw_circle(at(418, 280), 75, 7, {.aspect = 0.22f});
  // the well
  run_drawing_commands(
      "bl22bu16u20l4u4r6u22l14e34f34l14d22r6d4l4d20l44br2bu46r40bl40bd22r40bl40bu16r40bl20d5bl7r14d8l14u8"
      "bl15bd25r44");
}
