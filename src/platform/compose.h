#pragma once
// Turns a Display into what the monitor shows: RGB pixels with the palette applied and
// the pointer drawn by exclusive or over the frame (never into the video page).
#include <cstdint>

#include "platform/platform.h"

namespace platform {

// The displayed colour of a 6-bit EGA palette value, as 0xRRGGBB.
uint32_t ega_rgb(uint8_t value);

// Colour numbers of the frame with the pointer applied, kWidth * kHeight bytes.
void compose_indexed(const Display& d, uint8_t* out);

// Two pointers that look the same on the screen (any two hidden ones do).
bool same_pointer(const PointerOverlay& a, const PointerOverlay& b);

// 0xFFRRGGBB pixels, kWidth * kHeight.
void compose_rgb(const Display& d, uint32_t* out);

}  // namespace platform
