#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"

// Castle.
void page1_picture2() {
  plot_point(at(0, 0), 2);
  // the sun
  draw_circle(at(62, 62), 22, 7);
  // its rays
  run_drawing_commands("c7br26r8bl60l8br34bu20u7bd47d6br18bu40e5bl41bd5h5br41bd33f5bl41bu5g5");
  // the mountains
  run_drawing_commands("bl25bd63e19be3e24f24bf9f13e2br44bu32f24e44f11br37bd21e28f30e44f36e30f30e33");
  // the ground behind the castle
  run_drawing_commands("bl485bd117r24br300r15");
  // the left front tower with its battlements
  run_drawing_commands("bl315bd55u110l5u23r12d8r12u8r12d8r12u8r12d23l5d110bu110l50");
  // the right front tower
  run_drawing_commands("br250bd110u110l5u23r12d8r12u8r12d8r12u8r12d23l5d110bu110l50");
  // the crenellated wall
  run_drawing_commands(
      "bl200bd110u103r8d8r8u8r8d8r8u8r8d8r8u8r8d8r8u8r8d8r8u8r8d8r8u8r8d8r8u8r8d8r8u8r8d8r8u8r8d8r8u8r8d8r8"
      "u8r8d8r8u8r8d103");
  // two rear towers with pointed roofs and pennants
  run_drawing_commands("bl180bu103u42l5e25f25l5d50bl45bu50r50bh25u14f6g6br100bd77u50l5e25f25l5d42bl45bu42r50bh25u14f6g6");
  // windows
  run_drawing_commands(
      "bl190bd97u16e5f5d16l10bd45u16e5f5d16l10br250bu45u16e5f5d16l10bd45u16e5f5d16l10bl185bu90u16e5f5d16l10"
      "br120u16e5f5d16l10bl115bd65u16e5f5d16l10br110u16e5f5d16l10");
  // the gate and its portcullis
  run_drawing_commands("bl70bd55u40e20f20d40bl30u50be10d60br10u50br10bd30l40");
  // the moat
  run_drawing_commands("bl130bd5l12g12f28r292e28h12l12bl300bd15r300");
  // the bridge and the road
  run_drawing_commands("bl170d25g18br76h18u25bl40bd8r40bd8l40bd9r40");
  // the hill, the small castle and its winding road
  run_drawing_commands(
      "br130bu67e11r2e14r3e12r4e10r6e6r66f6r6f10r4f1bl161bd43r161bl91bu60u31r5d5r5u5r5d5r5u5r5d5r5u5r5d5r5"
      "u5r5d31bl33bu26u26r4d4r4u4r4d4r4u4r4d26bl15bd26u8e5f5d8bl10g14f20g18f8br14bu60g14f20g18f8");
}
