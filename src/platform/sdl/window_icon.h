#pragma once
// The program's icon on its window, for the task bar and the window switcher.
#include <SDL.h>

namespace platform::sdl {
void set_window_icon(SDL_Window* window);
}  // namespace platform::sdl
