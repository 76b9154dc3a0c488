#pragma once
// The browser backend: the frame on the page's 640x350 canvas, input from the page's
// event handlers, the tone generator pulled by the page's audio callback, and the program's
// blocking loops suspended (under ASYNCIFY) while they wait. The page side lives in web/.

#include <memory>

#include "platform/platform.h"

namespace platform {

std::unique_ptr<Backend> make_web_backend();

// Tells the page that the program has ended with `status`, so it can offer another run.
void web_program_ended(int status);

}  // namespace platform
