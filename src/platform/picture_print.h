#pragma once
// Ctrl+P on the desktop: the picture as a PDF, handed to the print system (`lp`) when one is
// installed, else saved beside the pictures of Ctrl+S, so that it can be printed later.
#include <string>

#include "platform/platform.h"

namespace platform {

struct PrintResult {
  bool ok = false;
  std::string path;     // the PDF saved, if one was
  std::string message;  // for the window's title: what became of it
};

// Prints the job, on the paper of the locale, and says what became of it: on standard
// output what was printed or saved, on standard error why not.
PrintResult print_picture(const PrintJob& job);

}  // namespace platform
