#include "platform/frame_source.h"

#include <cstring>

#include "platform/compose.h"

namespace platform {

bool FrameSource::same(const Display& d) const {
  if (!kept_ || !same_pointer(d.pointer, pointer_)) return false;
  for (int i = 0; i < 16; ++i)
    if ((d.palette[i] & 63) != palette_[i]) return false;
  // Eight bytes at a time: the browser's memcmp goes byte by byte, and most presents find
  // nothing new.
  static_assert(kWidth * kHeight % 8 == 0);
  for (size_t i = 0; i < pixels_.size(); i += 8) {
    uint64_t a, b;
    std::memcpy(&a, d.pixels + i, 8);
    std::memcpy(&b, pixels_.data() + i, 8);
    if (a != b) return false;
  }
  return true;
}

void FrameSource::keep(const Display& d) {
  std::memcpy(pixels_.data(), d.pixels, pixels_.size());
  for (int i = 0; i < 16; ++i) palette_[i] = d.palette[i] & 63;
  pointer_ = d.pointer;
  kept_ = true;
}

}  // namespace platform
