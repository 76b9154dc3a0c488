#include "platform/sdl/display_socket.h"

// Kept apart: the X11 headers define names (Window, None, Status) that clash elsewhere.
#include <SDL_syswm.h>

namespace platform::sdl {

int display_socket(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display)
    return ConnectionNumber(info.info.x11.display);
#else
  (void)window;
#endif
  return -1;
}

}  // namespace platform::sdl
