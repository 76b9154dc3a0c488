#pragma once
// The desktop backend: an SDL2 window showing the frame at 4:3, the keyboard and mouse
// turned into polled state, and the tone generator on an audio device (or on the wall
// clock when there is none, so tunes still take their time).

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform {

struct SdlOptions {
  bool fullscreen = false;
  int scale = 0;  // window size in units of 640x480; 0 chooses the largest that fits
  bool mute = false;
  bool keyboard_pointer = false;  // arrows and Enter steer the pointer where no keys are read
  // What becomes of a file dropped on the window; the title shows the answer a while.
  std::function<std::string(const std::string& path)> dropped;
};

// Null, with a one-line reason in *error, when no display can be opened.
std::unique_ptr<Backend> make_sdl_backend(const SdlOptions& options, std::string* error);

}  // namespace platform
