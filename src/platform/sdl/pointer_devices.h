#pragma once
// The pointer without a mouse, from SDL's events: a touch screen (one finger is the left
// button where it touches), gamepads and, when asked for, the keyboard, steered as
// pointer_steer.h says. The devices only say what to do; the backend does it as it does
// for the mouse.

#include <SDL.h>

#include <chrono>
#include <vector>

#include "platform/pointer_steer.h"
#include "platform/sdl/frame_fit.h"

namespace platform::sdl {

using platform::PointerAction;

class PointerDevices {
 public:
  using Clock = std::chrono::steady_clock;

  explicit PointerDevices(bool keyboard_pointer = false) : keyboard_pointer_(keyboard_pointer) {}
  ~PointerDevices();
  PointerDevices(const PointerDevices&) = delete;
  PointerDevices& operator=(const PointerDevices&) = delete;

  // Starts listening for gamepads (after SDL's video is up); those attached come as events.
  void open();
  // Lets go of the gamepads; before SDL itself is shut down.
  void close();
  void set_keyboard_pointer(bool on) { keyboard_pointer_ = on; }
  // While the program reads keys, arrows and Enter are its own.
  void set_keys_free(bool free) { steer_.set_keys_free(free); }

  // Takes the events of the devices, true when it did.
  bool handle(const SDL_Event& ev, const Geometry& g, std::vector<PointerAction>& out);
  // Moves the pointer from (x, y) for the directions held since the last step.
  void step(Clock::time_point now, int x, int y, std::vector<PointerAction>& out) { steer_.step(now, x, y, out); }
  // A direction is held: the backend should step again soon.
  bool moving() const { return steer_.moving(); }

 private:
  bool keyboard_pointer_;
  bool started_ = false;
  std::vector<SDL_GameController*> pads_;
  PointerSteer steer_;
  double stick_x_ = 0, stick_y_ = 0;  // the left stick's axes, -1..1

  SDL_FingerID finger_ = 0;
  bool touching_ = false;
};

}  // namespace platform::sdl
