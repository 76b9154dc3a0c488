#pragma once
// A window destroyed from outside (a window manager's force quit, `xdotool windowclose`)
// never sends SDL a close; SDL goes on calling on it, and Xlib's default answer to the
// errors that come back is to print them and exit with status 1. Taken here, those errors
// are the user's close: the run ends as after any close, with status 0.
#include <SDL.h>

namespace platform::sdl {

// From the window's creation until stop_watching(), after the window's destruction and
// before SDL_Quit.
void watch_window(SDL_Window* window);
void stop_watching();

// The window is gone, as the errors of SDL's calls on it say.
bool window_gone();

}  // namespace platform::sdl
