#pragma once
// Ctrl+S: the picture being coloured as a PNG file in the user's pictures folder, as the
// window shows it (4:3, each pixel a crisp block), never over an existing file.
#include <string>
#include <vector>

#include "platform/picture_image.h"
#include "platform/platform.h"

namespace platform {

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
