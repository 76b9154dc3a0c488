#pragma once
// Image files from outside, decoded on the desktop with well-kept libraries: PNG with
// libpng, JPEG with libjpeg-turbo, SVG with librsvg. The size is checked from the header
// before any pixel is decoded, and the pixels then go out row by row, so that no image is
// ever held whole. An SVG is drawn at a size of our choosing, never at the one it claims,
// and may not refer to any other file: none is loaded.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The largest file and image taken in.
constexpr size_t kMostImageBytes = 64u << 20;
constexpr int kMostImageSide = 12000;
constexpr long kMostImagePixels = 50'000'000;

// Receives the size once, then each row top to bottom: width pixels of RGBA, alpha not
// premultiplied.
using ImageSize = std::function<void(int width, int height)>;
using ImageRow = std::function<void(const uint8_t* rgba)>;

// The file's name says its kind: .png, .jpg, .jpeg or .svg, in any case. Empty when every
// row went out, else one plain sentence on why the file is refused.
std::string decode_image(std::string_view name, std::string_view bytes, const ImageSize& size, const ImageRow& row);

}  // namespace platform
