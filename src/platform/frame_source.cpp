#include "platform/frame_source.h"

#include <cstring>

#include "platform/compose.h"

namespace platform {

bool FrameSource::same(const Display& d) const {
  if (!kept_ || !same_pointer(d.pointer, pointer_)) return false;
  for (int i = 0; i < 16; ++i)
    if ((d.palette[i] & 63) != palette_[i]) return false;
  return std::memcmp(d.pixels, pixels_.data(), pixels_.size()) == 0;
}

void FrameSource::keep(const Display& d) {
  std::memcpy(pixels_.data(), d.pixels, pixels_.size());
  for (int i = 0; i < 16; ++i) palette_[i] = d.palette[i] & 63;
  pointer_ = d.pointer;
  kept_ = true;
}

}  // namespace platform
