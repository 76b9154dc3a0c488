// Any bytes given as a PNG, a JPEG or an SVG (the first byte says which: p, j or s) become an
// outline of the canvas interior or are refused with a reason; nothing is read beyond them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "pictures/image_picture.h"
#include "pictures/line_art.h"
#include "platform/image_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const char* name = data[0] == 'p' ? "f.png" : data[0] == 'j' ? "f.jpg" : "f.svg";
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  set_image_file_decoder(platform::decode_image);
  PictureRefusal refusal;
  std::optional<OwnPicture> picture = read_image_file(name, bytes, refusal);
  if (picture) {
    if (picture->outline.size() != kOutlineWidth * kOutlineHeight) __builtin_trap();
    if (picture->thumbnail.size() != kThumbnailWidth * kThumbnailHeight) __builtin_trap();
  } else if (refusal.reason.empty()) {
    __builtin_trap();
  }
  return 0;
}
