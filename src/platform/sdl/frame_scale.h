#pragma once
// The frame drawn at the window's size by nearest pixel, and only where it changed. A whole
// frame through SDL's software stretch costs most of a millisecond; an animation that moves
// a few pixels should cost a few. Free of SDL so it can be tested.

#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/frame_fit.h"

namespace platform::sdl {

// The source column and row of each output pixel of a frame w x h pixels large.
struct ScaleMap {
  int w = 0, h = 0;
  std::vector<int> col, row;
};

ScaleMap make_scale_map(int w, int h);

// The smallest rectangle of the 640x350 frame holding every pixel that differs between
// frame a shown through lut_a and frame b through lut_b (all of it when the luts differ);
// w = 0 when none does.
Rect changed_rect(const uint8_t* a, const uint32_t* lut_a, const uint8_t* b, const uint32_t* lut_b);

// The output pixels whose source pixels lie in `src`.
Rect scaled_rect(const ScaleMap& map, const Rect& src);

// Writes the output rectangle `out` of the scaled frame: colour numbers through `lut`,
// into `pixels`, whose top-left pixel is out's and whose rows are `pitch` pixels apart.
void scale_into(const ScaleMap& map, const uint8_t* frame, const uint32_t* lut, const Rect& out,
                uint32_t* pixels, int pitch);

}  // namespace platform::sdl
