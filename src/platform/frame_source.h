#pragma once
// What the frame on show was made of. Most presents find nothing new; comparing what a
// frame is made of costs far less than composing and showing it again.

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace platform {

class FrameSource {
 public:
  // The display would show what was last kept (its palette taken as 6-bit values).
  bool same(const Display& d) const;
  void keep(const Display& d);
  // What is on show is lost (a new texture, a reset device): the next frame is new.
  void forget() { kept_ = false; }

 private:
  bool kept_ = false;
  std::array<uint8_t, kWidth * kHeight> pixels_{};
  uint8_t palette_[16] = {};
  PointerOverlay pointer_;
};

}  // namespace platform
