#pragma once
// The file descriptor that the window system's events arrive on, so that an idle wait can
// sleep on it instead of pumping the whole event loop over and over.
#include <SDL.h>

namespace platform::sdl {

// -1 where the window system has no single socket we know how to reach.
int display_socket(SDL_Window* window);

}  // namespace platform::sdl
