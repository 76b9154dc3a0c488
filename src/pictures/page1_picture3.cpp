#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Decorated tree.
void page1_picture3() {
  plot_point(at(0, 0), 2);
  // ten ornaments
  draw_circle(at(256, 94), 7, 7);
  draw_circle(at(240, 124), 7, 7);
  draw_circle(at(272, 124), 7, 7);
  draw_circle(at(226, 158), 7, 7);
  draw_circle(at(256, 150), 7, 7);
  draw_circle(at(286, 158), 7, 7);
  draw_circle(at(204, 196), 7, 7);
  draw_circle(at(238, 188), 7, 7);
  draw_circle(at(274, 188), 7, 7);
  draw_circle(at(308, 196), 7, 7);
  // the tip, a bow of two flat ellipses
  draw_circle(at(247, 70), 12, 7, {.aspect = 0.5f});
  draw_circle(at(265, 70), 12, 7, {.aspect = 0.5f});
  // the pelmet and the hatched left curtain, tied back
  run_drawing_commands(
      "c7bl251bu34r485bl485r112d48g38f26d70l100u182bd82r78bl78bd8r78bl62bu90d82bd8d92br16bu182d82bd8d92br16"
      "bu182d82bd8d92br16bu182d82bd8d92br16bu182d80bd12d90br16bu182d64bd44d74");
  // the right curtain
  run_drawing_commands(
      "br388bu182l112d48f38g26d70r100u182bd82l78br78bd8l78br62bu90d82bd8d92bl16bu182d82bd8d92bl16bu182d82"
      "bd8d92bl16bu182d82bd8d92bl16bu182d80bd12d90bl16bu182d64bd44d74");
  // the window
  run_drawing_commands("bl276bu176r260br8bd50d104l66bl144l66u104br8bu44r260br2bd38d104l66bl132l66u104");
  // its bars and two glints
  run_drawing_commands(
      "br84bu38d68bd4d32bd16d4br4bu124d68bd4d12bd2d14br88bu100d68bd4d12bd2d14br4bu100d68bd4d32bd16d4bl180"
      "bu56r104br56r104bl264bd4r100br64r100bl238bu40e14bl8bd20e20br164bd14e14bl8bd20e20");
  // the shelf, the panel and the foot of the wall
  run_drawing_commands(
      "bl252bd130r70br144r70bd7l63bl158l63br26bd11r232d42l14bl58l8bl6l60bl6l40bl40bu2u40bf6r86br48r86d30l8"
      "bl52l14bl6l60bl6l74u30bl132bd46r46br66r2br52r18br70r18br6r8br58r14br70r57");
  // the fir tree
  run_drawing_commands("bl243bu192g28r14g32r16g34r20g38r164h38r20h34r16h32r14h28");
  // its pot on a stand
  run_drawing_commands("bl7bd132d8r14u8bl31bd8r48d7l48u7br4bd7d22r40u22bl62bd22r84d6l84u6bf6d35r6u35br60d35r6u35");
  // two presents on the left
  run_drawing_commands(
      "bl199bu8h6g6f6e6e6f6g6h6bl33bd43u34e10r12br10r2br10r22d34g10l56bu34r56d34bu34e10bl41bd10d34br6u34"
      "bl31bd14r56bd6l56br25bu20e8bl2bd8e5br20bd19e10bl10bd16e10br28bu6h6g6f6e6e6f6g6h6bl26bd38u30e8r6br24"
      "r14d30g8l44bu30r44d30bu30e8bl33bd8d30br6u30bl25bd12r44bd6l44br19bu18e7bl1bd7e4br15bd16e8bl8bd14e8");
  // three presents in front and on the right
  run_drawing_commands(
      "br52bu12h6g6f6e6e6f6g6h6bl36bd34u26e8r16br24r24d26g8l64bu26r64d26bu26e8bl43bd8d26br6u26bl35bd10r64"
      "bd6l64br29bu16e7bl1bd7e4br25bd14e8bl8bd14e8br61bu29h6g6f6e6e6f6g6h6bl29bd41u32e10r8br10r2br10r18d32"
      "g10l48bu32r48d32bu32e10bl37bd10d32br6u32bl27bd13r48bd6l48br21bu19e8bl2bd8e5br16bd18e10bl10bd16e10"
      "br49bu28h6g6f6e6e6f6g6h6bl35bd49u40e10r14br10r2br10r24d40g10l60bu40r60d40bu40e10bl43bd10d40br6u40"
      "bl33bd17r60bd6l60br27bu23e8bl2bd8e5bf22e10bl10bd16e10");
}
