#pragma once
// The frame in the window: scaled crisply into the largest whole part of it, on a GPU
// renderer where there is one, else by our own code straight into the window's surface
// (software OpenGL would cost several times the CPU), and only where the frame changed.
#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/platform.h"
#include "platform/sdl/frame_fit.h"
#include "platform/sdl/frame_scale.h"

namespace platform::sdl {

class WindowCanvas {
 public:
  WindowCanvas() = default;
  WindowCanvas(const WindowCanvas&) = delete;
  WindowCanvas& operator=(const WindowCanvas&) = delete;
  ~WindowCanvas() { close(); }

  // Chooses how to draw in `window`; on failure, what could not be done (SDL_GetError says why).
  const char* open(SDL_Window* window);
  // Before the window goes.
  void close();

  // Shows `frame` (colour numbers, kWidth x kHeight) through `lut` (0xAARRGGBB), or with
  // no frame what is on show again where the window lost it. True when it drew.
  bool show(const uint8_t* frame, const uint32_t* lut);
  // The window's size or place changed, or it was exposed: everything is drawn again.
  void update_geometry();
  const Geometry& geometry() const { return geometry_; }
  // The renderer lost its textures' contents, or the textures themselves.
  void targets_reset();
  void device_reset();

 private:
  bool create_texture();
  Rect upload(const uint8_t* frame, const uint32_t* lut, const Rect& changed);
  void draw(const Rect& updated);
  void scale_to_surface(const Rect& part);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Geometry geometry_;
  std::array<uint8_t, kWidth * kHeight> shown_{};
  uint32_t shown_lut_[16] = {};
  bool shown_any_ = false;
  bool scale_ourselves_ = false;
  SDL_Surface* surface_ = nullptr;  // the window's; SDL owns it
  uint32_t surface_lut_[16] = {};   // shown_lut_ in the surface's pixel format
  ScaleMap scale_map_;
  bool dirty_ = true;  // exposed or resized: show again even if unchanged
};

}  // namespace platform::sdl
