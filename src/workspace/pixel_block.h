#pragma once
// Rectangles of pixel colours taken from the screen and combined back onto it, the way the
// title's logo is moved: capture once, then put with a rule at any place on the screen.

#include <cstddef>
#include <cstdint>
#include <vector>

struct PixelBlock {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // row-major colour numbers
  uint8_t at(int i, int j) const { return pixels[static_cast<size_t>(j) * width + i]; }
};

// How a block's colour combines with the screen's, on the 4-bit colour numbers.
enum class PutRule { Replace, InvertedReplace, And, Or, Xor };

// The inclusive rectangle between two corners, in either order. A corner off the screen is
// "Illegal function call".
PixelBlock capture_block(int x1, int y1, int x2, int y2);

// The block's top-left pixel goes to (x, y). A block reaching off the screen, or one that
// holds nothing, is "Illegal function call" and changes nothing.
void put_block(int x, int y, const PixelBlock& block, PutRule rule);
