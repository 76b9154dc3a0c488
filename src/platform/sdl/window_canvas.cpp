#include "platform/sdl/window_canvas.h"

#include <SDL_opengl.h>

#include <cstring>
#include <filesystem>

#include "platform/sdl/quiet_stderr.h"

namespace platform::sdl {
namespace {

// Mesa's software rasterisers (as under Xvfb) spend several times the CPU of SDL's own
// blitter on each frame.
bool renders_in_software_gl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = get_string ? reinterpret_cast<const char*>(get_string(GL_RENDERER)) : nullptr;
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (std::strstr(name, soft)) return true;
  return false;
}

// Without a GPU device node the OpenGL renderer can only be a software one, and loading it
// just to find that out costs about a hundred milliseconds of start-up.
bool may_have_gpu() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return std::filesystem::exists("/dev/nvidia0", ignored);
}

}  // namespace

const char* WindowCanvas::open(SDL_Window* window) {
  window_ = window;
  bool driver_chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (driver_chosen || may_have_gpu()) {
    QuietStderr quiet;  // a GL driver that does not load says why at length
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (renderer_ && !driver_chosen && renders_in_software_gl(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) {
    // Or SDL would put the window's own surface on OpenGL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    scale_ourselves_ = surface && surface->format->BytesPerPixel == 4;
    if (!scale_ourselves_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!scale_ourselves_ && !renderer_) return "cannot draw in the window";
  }
  update_geometry();
  if (!create_texture()) return "cannot make the frame texture";
  return nullptr;
}

void WindowCanvas::close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

bool WindowCanvas::create_texture() {
  shown_any_ = false;
  if (scale_ourselves_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               kWidth, kHeight);
  if (!texture_) return false;
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  return true;
}

void WindowCanvas::targets_reset() {
  shown_any_ = false;
  dirty_ = true;
}

void WindowCanvas::device_reset() {
  // The texture went with the device.
  create_texture();
  dirty_ = true;
}

void WindowCanvas::update_geometry() {
  int w = 0, h = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (scale_ourselves_) {
    // A new size makes a new surface; the old one is gone.
    surface_ = SDL_GetWindowSurface(window_);
    ow = surface_ ? surface_->w : w;
    oh = surface_ ? surface_->h : h;
  } else if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) {
    ow = w;
    oh = h;
  }
  geometry_ = make_geometry(w, h, ow, oh);
  const Rect& f = geometry_.frame;
  if (scale_ourselves_ && (scale_map_.w != f.w || scale_map_.h != f.h)) scale_map_ = make_scale_map(f.w, f.h);
  dirty_ = true;
}

bool WindowCanvas::show(const uint8_t* frame, const uint32_t* lut) {
  Rect changed;
  if (frame) changed = shown_any_ ? changed_rect(shown_.data(), shown_lut_, frame, lut) : Rect{0, 0, kWidth, kHeight};
  if (changed.w == 0 && !dirty_) return false;
  draw(changed.w > 0 ? upload(frame, lut, changed) : Rect{});
  return true;
}

// Puts the changed part of the frame into the texture, or the window's surface; returns
// the part of it that changed.
Rect WindowCanvas::upload(const uint8_t* frame, const uint32_t* lut, const Rect& changed) {
  // Outside `changed` the new colour numbers show as the old ones did.
  std::memcpy(shown_.data(), frame, shown_.size());
  std::memcpy(shown_lut_, lut, sizeof shown_lut_);
  shown_any_ = true;
  if (scale_ourselves_) {
    if (!surface_) return {};
    for (int i = 0; i < 16; ++i)
      surface_lut_[i] = SDL_MapRGB(surface_->format, (lut[i] >> 16) & 255, (lut[i] >> 8) & 255, lut[i] & 255);
    Rect part = scaled_rect(scale_map_, changed);
    scale_to_surface(part);
    return part;
  }
  if (!texture_) return {};
  void* pixels = nullptr;
  int pitch = 0;
  SDL_Rect rect{changed.x, changed.y, changed.w, changed.h};
  if (SDL_LockTexture(texture_, &rect, &pixels, &pitch) != 0) return {};
  for (int y = 0; y < changed.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
    const uint8_t* src = frame + (changed.y + y) * kWidth + changed.x;
    for (int x = 0; x < changed.w; ++x) row[x] = lut[src[x] & 15];
  }
  SDL_UnlockTexture(texture_);
  return changed;
}

// `part` is in the frame's output pixels.
void WindowCanvas::scale_to_surface(const Rect& part) {
  if (part.w <= 0 || part.h <= 0 || (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0)) return;
  const Rect& f = geometry_.frame;
  auto* pixels = static_cast<uint8_t*>(surface_->pixels) + (f.y + part.y) * surface_->pitch + (f.x + part.x) * 4;
  scale_into(scale_map_, shown_.data(), surface_lut_, part, reinterpret_cast<uint32_t*>(pixels), surface_->pitch / 4);
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

void WindowCanvas::draw(const Rect& updated) {
  const Rect& f = geometry_.frame;
  if (scale_ourselves_) {
    if (!surface_) surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) return;
    if (dirty_ || !shown_any_) {
      SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
      if (shown_any_) scale_to_surface({0, 0, f.w, f.h});
      SDL_UpdateWindowSurface(window_);
    } else if (updated.w > 0) {
      SDL_Rect rect{f.x + updated.x, f.y + updated.y, updated.w, updated.h};
      SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    }
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_ && shown_any_) {
      SDL_Rect dst{f.x, f.y, f.w, f.h};
      SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
  }
  dirty_ = false;
}

}  // namespace platform::sdl
