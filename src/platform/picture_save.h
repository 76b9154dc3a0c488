#pragma once
// Ctrl+S: the picture being coloured as a PNG file in the user's pictures folder, as the
// window shows it (4:3, each pixel a crisp block), never over an existing file.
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

// "house-2026-12-21-141503"
std::string picture_file_stem(const std::string& picture, const std::tm& when);

// The folder saved pictures go to: the XDG pictures folder (from HOME and the XDG
// settings), else ~/Pictures, then TINTAVEL. Empty when there is no home folder.
std::string saved_pictures_folder();

struct SaveResult {
  bool ok = false;
  std::string path;     // the file written
  std::string message;  // "Saved: NAME", or why nothing was saved
};

// Saves the picture the status names, as the display shows it now, and says so: the full
// path on standard output, or why not on standard error.
SaveResult save_picture(const Display& d, const HostStatus& status);

}  // namespace platform
