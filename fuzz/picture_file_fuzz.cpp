// Any picture file is read into a picture that draws, or refused with a reason and a line
// within the file; the screen is as it was either way.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "pictures/picture_file.h"
#include "platform/headless/headless_backend.h"
#include "services/machine.h"
#include "services/screen.h"
#include "services/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::HeadlessBackend machine;
  attach_backend(&machine);
  set_screen_mode(9);
  set_text_grid(80, 43);
  const std::vector<uint8_t> before(video_page0(), video_page0() + kPageSize);
  PictureRefusal refusal;
  std::optional<OwnPicture> picture = read_picture_file("fuzz.tvpic", text, refusal);
  if (std::memcmp(before.data(), video_page0(), kPageSize) != 0) __builtin_trap();
  if (picture) {
    draw_own_picture(*picture);
    if (picture->thumbnail.size() != kThumbnailWidth * kThumbnailHeight) __builtin_trap();
  } else if (refusal.reason.empty() || refusal.line < 0 || refusal.line > 2001) {
    __builtin_trap();
  }
  attach_backend(nullptr);
  return 0;
}
