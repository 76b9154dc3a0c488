#pragma once
// The pointer without a mouse: a touch screen (one finger is the left button where it
// touches), gamepads (left stick and D-pad move, A is the left button, B the space bar)
// and, when asked for, the keyboard (arrows move, Enter is the left button, but only while
// the program reads no keys). Held directions move slowly at first and faster while held.
// The devices only say what to do; the backend does it as it does for the mouse.

#include <SDL.h>

#include <chrono>
#include <vector>

#include "platform/sdl/frame_fit.h"

namespace platform::sdl {

struct PointerAction {
  enum class Kind { Move, LeftDown, LeftUp, Space };
  Kind kind;
  int x = 0, y = 0;  // Move: screen pixels
};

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
  void set_keys_free(bool free);

  // Takes the events of the devices, true when it did.
  bool handle(const SDL_Event& ev, const Geometry& g, std::vector<PointerAction>& out);
  // Moves the pointer from (x, y) for the directions held since the last step.
  void step(Clock::time_point now, int x, int y, std::vector<PointerAction>& out);
  // A direction is held: the backend should step again soon.
  bool moving() const;

 private:
  struct Held {
    bool up = false, down = false, left = false, right = false;
    bool any() const { return up || down || left || right; }
  };
  bool handle_key(const SDL_KeyboardEvent& k, std::vector<PointerAction>& out);
  void left(bool down, std::vector<PointerAction>& out);

  bool keyboard_pointer_;
  bool keys_free_ = false;
  bool started_ = false;
  std::vector<SDL_GameController*> pads_;

  Held arrows_, dpad_;
  double stick_x_ = 0, stick_y_ = 0;  // -1..1 past the dead zone
  int left_sources_ = 0;              // bits: 1 Enter, 2 the A button

  SDL_FingerID finger_ = 0;
  bool touching_ = false;

  bool was_moving_ = false;
  Clock::time_point held_since_{}, last_step_{};
  double carry_x_ = 0, carry_y_ = 0;  // fractions of a pixel not yet moved
};

}  // namespace platform::sdl
