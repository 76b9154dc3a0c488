#pragma once
// Code page 437 glyphs: 8x8 for the graphics text grid, 8x14 for the character screen.
// Bit 7 of a row byte is the leftmost pixel.
namespace font {
extern const unsigned char glyphs8[256][8];
extern const unsigned char glyphs14[256][14];
}  // namespace font
