#include "platform/sdl/window_watch.h"

// Kept apart: the X11 headers define names (Window, None, Status) that clash elsewhere.
#include <SDL_syswm.h>

namespace platform::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

Display* g_display = nullptr;
::Window g_window = 0;
bool g_gone = false;
bool g_watching = false;
XErrorHandler g_previous = nullptr;

// Only the errors that say our window is gone are ours: a call on the window itself, or a
// picture put on it as a drawable. The rest go where they went before.
int on_x_error(Display* display, XErrorEvent* e) {
  const bool on_window = e->error_code == BadWindow || e->error_code == BadDrawable;
  if (on_window && (g_gone || e->resourceid == g_window)) {
    g_gone = true;
    return 0;
  }
  return g_previous ? g_previous(display, e) : 0;
}

}  // namespace

void watch_window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  g_display = info.info.x11.display;
  g_window = info.info.x11.window;
  g_gone = false;
  g_previous = XSetErrorHandler(on_x_error);
  g_watching = true;
}

void stop_watching() {
  if (!g_watching) return;
  // The answers to the last calls on a gone window are still on their way; SDL_Quit would
  // meet them with Xlib's default handler back in place.
  XSync(g_display, False);
  XSetErrorHandler(g_previous);
  g_watching = false;
}

bool window_gone() { return g_gone; }

#else

void watch_window(SDL_Window*) {}
void stop_watching() {}
bool window_gone() { return false; }

#endif

}  // namespace platform::sdl
