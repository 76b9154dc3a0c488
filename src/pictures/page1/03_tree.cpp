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
  // the tip, a bow of two flat ellipses; the pelmet string is measured from the second centre
  draw_circle(at(249, 69), 12, 7, {.aspect = 0.5f});
  draw_circle(at(263, 69), 12, 7, {.aspect = 0.5f});
  // the pelmet and the hatched left curtain, tied back
  run_drawing_commands(
      "c7bl249bu33r485bl485r112d48g38f26d70l100u182bd82r78bl78bd8r78bl62bu90d82bd8d92br16bu182d82bd8d92br16"
      "bu182d82bd8d92br16bu182d82bd8d92br16bu182d80bd12d90br16bu182d64bd44d74");
  // the right curtain
  run_drawing_commands(
      "br388bu182l112d48f38g26d70r100u182bd82l78br78bd8l78br62bu90d82bd8d92bl16bu182d82bd8d92bl16bu182d82"
      "bd8d92bl16bu182d82bd8d92bl16bu182d80bd12d90bl16bu182d64bd44d74");
  // the window
  run_drawing_commands("bl276bu176r260br8bd50d104l66bl144l66u104br8bu44r260br2bd38d104l66bl132l66u104");
  // its bars and two glints
  run_drawing_commands(
      "br84bu38d68bd4d32bd20br4bu124d68bd4d12bd2d14br88bu100d68bd4d12bd2d14br4bu100d68bd4d32bd20bl180"
      "bu56r104br56r104bl264bd4r100br64r100bl238bu40e14bl8bd20e20br164bd14e14bl8bd20e20");
  // the shelf, the panel and the foot of the wall
  run_drawing_commands(
      "bl252bd130r70br144r70bd7l63bl158l63br26bd11r232d42l14bl58l8bl6l60bl6l40bl40bu2u40bf6r86br48r86d30l8"
      "bl52l14bl6l60bl6l58bl16u30bl132bd46r46br66r2br52r30br66r10br6r8br58r14br70r57");
  // the fir tree
  run_drawing_commands("bl243bu192g28r14g32r16g34r20g38r164h38r20h34r16h32r14h28");
  // its pot on a stand
  run_drawing_commands("bl7bd132d8r14u8bl31bd8r48d7l48u7br4bd7d22r40u22bl62bd22r84d6l84u6bf6d15br6u15br60d35r6u35");
  // two presents on the left; each ribbon runs over the box edges into its bow
  run_drawing_commands(
      "bh9bl188h6g6f6e6e6f6g6h6bf3g7r25e10l19bf9bd1d14l25bl6l25bd6r25br6r25d14e10u34bd14g10bd6e10bg10bd14"
      "l56u34e10r13bf6g4l25br25d34br6u34bf4br59h6g6f6e6e6f6g6h6bf3g5r20e8l14bf6bd2d12l20bl6l18bd6r18br6r20"
      "d12e8u30bd12g8bd6e8bg8bd12l44u30e8r6bf6g2l18br18d30br6u30");
  // three presents in front and on the right
  run_drawing_commands(
      "bf2br87h6g6f6e6e6f6g6h6bf3g5r29e8l23bg8bl6d24bl6u24l29e8r17bf6g2bd9l29bd6r29be6r29u9be8d24g8l64u24"
      "bf15br20r29d9bu9e8bu6g8be35br28h6g6f6e6e6f6g6h6bf3g7r21e10l15bf5bd5d13l21bl6l21bd6r21br6r21d13e10u32"
      "bd13g10bd6e10bg10bd13l48u32e10r9bf6g4l21br21d32br6u32be20br62h6g6f6e6e6f6g6h6bf3g7r27e10l21bf10br1"
      "d17l27bl6l27bd6r27br6r27d17e10u40bd17g10bd6e10bg10bd17l60u40e10r15bf6g4l27br27d40br6u40");
}
