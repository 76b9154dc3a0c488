/*
 * Checks how a page of colour numbers becomes the displayed picture: the RGB value of a palette
 * entry, and the pointer laid over a copy while the page itself stays unchanged.
 */
#include "platform/compose.h"

#include <gtest/gtest.h>

#include <vector>

#include "workspace/pointer_shape.h"

namespace {

TEST(Compose, PaletteValuesGiveTheEgaColours) {
  struct Case {
    uint8_t value;
    uint32_t rgb;
  } cases[] = {{0, 0x000000}, {1, 0x0000AA}, {20, 0xAA5500}, {7, 0xAAAAAA},
               {56, 0x555555}, {57, 0x5555FF}, {62, 0xFFFF55}, {63, 0xFFFFFF}};
  for (const Case& c : cases) EXPECT_EQ(platform::ega_rgb(c.value), c.rgb) << int(c.value);
}

TEST(Compose, PointerInvertsTheColoursUnderItsMaskAndLeavesThePageAlone) {
  std::vector<uint8_t> page(640 * 350, 1), out(640 * 350);
  uint8_t palette[16] = {};
  platform::Display d{page.data(), palette, {}};
  d.pointer.visible = true;
  d.pointer.x = 100;
  d.pointer.y = 50;
  d.pointer.hot_x = 8;
  d.pointer.hot_y = 0;
  std::string table = pointer_shape_table();
  for (int i = 0; i < 16; ++i) {
    // All ones keep the page colour, so a set pointer bit then inverts it: 1 xor 15 = 14.
    d.pointer.screen_mask[i] = 0xFFFF;
    // The pointer mask starts at byte 32, low byte first. The casts stop a signed char from
    // spreading its sign into the high byte.
    d.pointer.pointer_mask[i] = static_cast<uint16_t>(static_cast<uint8_t>(table[32 + 2 * i]) |
                                                      static_cast<uint8_t>(table[33 + 2 * i]) << 8);
  }
  platform::compose_indexed(d, out.data());
  // Row 1 of the pail is "0000000110000000": image columns 7 and 8, screen x 99 and 100.
  EXPECT_EQ(out[50 * 640 + 99], 14);
  EXPECT_EQ(out[50 * 640 + 100], 14);
  EXPECT_EQ(out[50 * 640 + 98], 1);
  EXPECT_EQ(out[50 * 640 + 101], 1);
  EXPECT_EQ(page[50 * 640 + 100], 1);
  d.pointer.visible = false;
  platform::compose_indexed(d, out.data());
  EXPECT_EQ(out[50 * 640 + 100], 1);
}

}  // namespace
