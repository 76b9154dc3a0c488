#include "platform/sdl/window_icon.h"

#include <cstdint>

// Rendered from the icon's drawing at build time (window_icon_pixels.cpp).
extern const int kIconSize;
extern const uint32_t kIconPixels[];

namespace platform::sdl {

void set_window_icon(SDL_Window* window) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(kIconPixels), kIconSize, kIconSize, 32, kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;  // a window without its icon still works
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace platform::sdl
