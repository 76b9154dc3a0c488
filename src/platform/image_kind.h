#pragma once
// An image file's kind, told by the ending of its name in any case, as the desktop's
// decoders and page 3 both read it.
#include <cctype>
#include <string_view>

namespace platform {

enum class ImageKind { None, Png, Jpeg, Svg };

inline ImageKind image_kind(std::string_view name) {
  const auto ends_with = [name](std::string_view tail) {
    if (name.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(name[name.size() - tail.size() + i])) != tail[i]) return false;
    return true;
  };
  if (ends_with(".png")) return ImageKind::Png;
  if (ends_with(".jpg") || ends_with(".jpeg")) return ImageKind::Jpeg;
  if (ends_with(".svg")) return ImageKind::Svg;
  return ImageKind::None;
}

}  // namespace platform
