#pragma once
// The picture being coloured as the window shows it (4:3, each pixel a crisp block), for
// saving; free of any file format so that the browser can make its PNG itself.
#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xFFRRGGBB, row-major
};

// `area` of the display's pixels with the palette applied (no pointer), each pixel two
// wide and, as at 4:3, 480/350 times as high.
Image picture_image(const Display& d, const Area& area);

// The 16 EGA values a picture prints in, from the screen's `palette` (see Ink).
std::array<uint8_t, 16> print_palette(const uint8_t* palette, Ink ink);

// A picture to print as the page prints it: as picture_image, in the print palette.
Image print_image(const PrintJob& job);

// "house-2026-12-21-141503"
std::string picture_file_stem(const std::string& picture, const std::tm& when);

}  // namespace platform
