#pragma once
// Starting SDL's video and opening the window at a size that fits the desktop.
#include <SDL.h>

#include <string>

namespace platform::sdl {

// SDL's video, or false with a one-line reason in *error and SDL shut down again.
bool start_video(std::string* error);

// The window, `asked_scale` units of 640x480 (0: the largest that fits the desktop with its
// title bar), whole on the desktop; null when SDL cannot make one (SDL_GetError says why).
SDL_Window* open_window(bool fullscreen, int asked_scale);

}  // namespace platform::sdl
