#pragma once
// The pointer steered without a mouse, whatever the device: the keyboard pointer (arrows
// move, Enter is the left button, only while the program reads no keys) and gamepads
// (left stick and D-pad move, A is the left button, B the space bar). Held directions move
// slowly at first and faster while held. It only says what to do; the backend does it as
// it does for the mouse.

#include <chrono>
#include <string>
#include <vector>

#include "platform/keys.h"

namespace platform {

struct PointerAction {
  enum class Kind { Move, LeftDown, LeftUp, Space };
  Kind kind;
  int x = 0, y = 0;  // Move: screen pixels
};

enum class Direction { Up, Down, Left, Right };

class Backend;
class PressLatch;

// Does what `actions` say as the mouse and the keyboard would have: a move through the
// backend's warp_pointer, so that the system pointer follows and nothing puts ours back
// where the mouse was; the left button into `buttons` at `now`; the space bar into `keys`.
void apply_pointer_actions(const std::vector<PointerAction>& actions, Backend& backend, PressLatch& buttons,
                           double now, std::vector<std::string>& keys);

class PointerSteer {
 public:
  using Clock = std::chrono::steady_clock;

  // While the program reads keys, arrows and Enter are its own.
  void set_keys_free(bool free);

  // The keyboard pointer's keys; true when taken from the program. `modified`: with Ctrl,
  // Alt or a system key (Enter also with Shift), which the program keeps.
  bool arrow(Direction d, bool down, bool modified);
  bool enter(bool down, bool repeat, bool modified, std::vector<PointerAction>& out);
  // The same for a key as keys.h names it: the arrows and Enter.
  bool key(const KeyPress& k, bool down, bool repeat, std::vector<PointerAction>& out);
  // Lets go of what the keys held, as when the window loses the keyboard.
  void keys_released(std::vector<PointerAction>& out);

  // Gamepads: the stick's axes from -1 to 1 (a dead zone round the middle is ignored).
  void pad_direction(Direction d, bool down);
  void pad_stick(double x, double y);
  void pad_a(bool down, std::vector<PointerAction>& out);
  void pad_b(bool down, std::vector<PointerAction>& out);
  // A pad pulled out mid-press lets go of everything it held.
  void pad_removed(std::vector<PointerAction>& out);

  // Moves the pointer from (x, y) for the directions held since the last step.
  void step(Clock::time_point now, int x, int y, std::vector<PointerAction>& out);
  // A direction is held: the backend should step again soon.
  bool moving() const;

 private:
  struct Held {
    bool up = false, down = false, left = false, right = false;
    bool any() const { return up || down || left || right; }
    bool& operator[](Direction d);
  };
  void left(int source, bool down, std::vector<PointerAction>& out);

  bool keys_free_ = false;
  Held arrows_, dpad_;
  double stick_x_ = 0, stick_y_ = 0;  // -1..1 past the dead zone
  int left_sources_ = 0;              // bits: 1 Enter, 2 the A button

  bool was_moving_ = false;
  Clock::time_point held_since_{}, last_step_{};
  double carry_x_ = 0, carry_y_ = 0;  // fractions of a pixel not yet moved
};

}  // namespace platform
