#include "platform/sdl/window_open.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host_locks.h"
#include "platform/sdl/frame_fit.h"
#include "platform/sdl/quiet_stderr.h"

namespace platform::sdl {
namespace {

// The title bar is known only once the window manager has taken the window; with it the
// chosen size may no longer fit, or the window may hang off the desktop. Thin side
// borders may go off the edge: a 1280x960 window on a 1280-wide screen is what one wants.
void fit_decorated_window(SDL_Window* window, const SDL_Rect& usable, int asked_scale) {
  SDL_PumpEvents();
  int top = 0, left = 0, bottom = 0, right = 0;
  // Without a window manager there are no decorations.
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (asked_scale <= 0) {
    int scale = default_scale(usable.w, usable.h, 0, top + bottom);
    if (scale * kUnitWidth < w) {
      w = scale * kUnitWidth;
      h = scale * kUnitHeight;
      SDL_SetWindowSize(window, w, h);
    }
  } else {
    Size fit = clamp_window(w, h, usable.w, usable.h, top + bottom);
    if (fit.w != w || fit.h != h) {
      w = fit.w;
      h = fit.h;
      SDL_SetWindowSize(window, w, h);
      std::fprintf(stderr, "tintavel: --scale %d is larger than the desktop; the window is %dx%d\n",
                   asked_scale, w, h);
    }
  }
  int x = 0, y = 0;
  SDL_GetWindowPosition(window, &x, &y);
  bool inside = x >= usable.x && x + w <= usable.x + usable.w && y - top >= usable.y &&
                y + h + bottom <= usable.y + usable.h;
  if (!inside) {
    SDL_SetWindowPosition(window, usable.x + std::max(0, usable.w - w) / 2,
                          usable.y + top + std::max(0, usable.h - (h + top + bottom)) / 2);
  }
}

}  // namespace

bool start_video(std::string* error) {
  // Our own handlers end the run from wherever it is, not only from the event loop.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A colouring program waiting for a click should not keep the desktop awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // A touch is taken as itself; the mouse events SDL would make of it would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (locks().kiosk) {
    // A kiosk stays in front: it keeps Alt+Tab, and losing the focus does not hide it.
    SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  }
  // Without a display to talk to, say so in one line rather than after SDL's probes.
  const char* no_display = "no display found (is DISPLAY or WAYLAND_DISPLAY set?)";
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    if (error) *error = no_display;
    return false;
  }
  // Failures come back through SDL_GetError; the libraries' own warnings stay off the terminal.
  int started;
  {
    QuietStderr quiet;
    started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  if (started != 0) {
    if (error) *error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  // With no display SDL falls back to drivers that show nothing; only take them on request.
  const char* video = SDL_GetCurrentVideoDriver();
  bool invisible = video && (std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0);
  if (invisible && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (error) *error = x ? std::string("cannot open display ") + x
                        : wayland ? std::string("cannot open Wayland display ") + wayland : no_display;
    SDL_Quit();
    return false;
  }
  return true;
}

SDL_Window* open_window(bool fullscreen, int asked_scale) {
  SDL_Rect usable{0, 0, kUnitWidth, kUnitHeight};
  bool know_desktop = SDL_GetDisplayUsableBounds(0, &usable) == 0;
  int scale = asked_scale > 0 ? asked_scale : default_scale(usable.w, usable.h);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow("TINTAVEL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kUnitWidth * scale, kUnitHeight * scale, flags);
  if (!window) return nullptr;
  SDL_SetWindowMinimumSize(window, kUnitWidth / 2, kUnitHeight / 2);
  if (know_desktop && !fullscreen) fit_decorated_window(window, usable, asked_scale);
  return window;
}

}  // namespace platform::sdl
