/*
 * Turns held arrows, a gamepad's D-pad and stick, and button presses into a list of pointer
 * actions. Key and pad events only update the held state, or add button and space actions at once;
 * movement comes from step(), to be called repeatedly while moving() is true. step() takes the
 * pointer's position from its caller and keeps only timing and pixel fractions between calls.
 * apply_pointer_actions() then carries the list out in order.
 */
#include "platform/pointer_steer.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "platform/press_latch.h"

namespace platform {
namespace {

// Pixels a second: a crayon is easy to hit at first, the width of the screen takes about
// two seconds once the speed is up.
constexpr double kStartSpeed = 60, kTopSpeed = 500, kSpeedUpSeconds = 1.2;
constexpr double kStickDeadZone = 8000.0 / 32767;

// What lies past the dead zone is stretched back to 0..1, so movement starts gently at its edge
// instead of with a jump. The zone ends near 0.244, so -0.622 gives about -0.5.
double stick_value(double v) {
  double magnitude = std::abs(v);
  if (magnitude <= kStickDeadZone) return 0;
  double t = (magnitude - kStickDeadZone) / (1 - kStickDeadZone);
  return std::copysign(std::min(1.0, t), v);
}

constexpr int kEnter = 1, kButtonA = 2;

}  // namespace

void apply_pointer_actions(const std::vector<PointerAction>& actions, Backend& backend, PressLatch& buttons,
                           double now, std::vector<std::string>& keys) {
  for (const PointerAction& a : actions) {
    switch (a.kind) {
      case PointerAction::Kind::Move: backend.warp_pointer(a.x, a.y); break;
      case PointerAction::Kind::LeftDown: buttons.press(0, true, now); break;
      case PointerAction::Kind::LeftUp: buttons.press(0, false, now); break;
      case PointerAction::Kind::Space: keys.push_back(" "); break;
    }
  }
}

// Right is returned after the switch, so that every path yields a reference.
bool& PointerSteer::Held::operator[](Direction d) {
  switch (d) {
    case Direction::Up: return up;
    case Direction::Down: return down;
    case Direction::Left: return left;
    case Direction::Right: break;
  }
  return right;
}

void PointerSteer::set_keys_free(bool free) {
  keys_free_ = free;
  // Arrows held when the keys became the program's would otherwise steer on.
  if (!free) arrows_ = Held{};
}

// The button is down while any of its sources holds it.
void PointerSteer::left(int source, bool down, std::vector<PointerAction>& out) {
  // Enter down sets 1 and sends LeftDown; A down makes it 3 and sends nothing; Enter up leaves 2,
  // still silent; A up gives 0 and sends LeftUp.
  int was = left_sources_;
  left_sources_ = down ? was | source : was & ~source;
  if (!was && left_sources_) out.push_back({PointerAction::Kind::LeftDown});
  if (was && !left_sources_) out.push_back({PointerAction::Kind::LeftUp});
}

// A release is taken only if its press was, so the program gets both edges of a key or neither.
// Modifiers don't matter on release, or an arrow let go with Ctrl down would steer on.
bool PointerSteer::arrow(Direction d, bool down, bool modified) {
  bool& held = arrows_[d];
  if (!down) {
    bool was = held;
    held = false;
    return was;
  }
  if (!keys_free_ || modified) return false;
  held = true;
  return true;
}

bool PointerSteer::enter(bool down, bool repeat, bool modified, std::vector<PointerAction>& out) {
  if (modified) return false;
  // A release always ends the press Enter began, whoever reads the keys by then.
  if (!down) {
    if (!(left_sources_ & kEnter)) return false;
    left(kEnter, false, out);
    return true;
  }
  if (!keys_free_) return false;
  // A repeat is taken from the program but presses nothing, so an Enter already held when the keys
  // became free does not click.
  if (!repeat) left(kEnter, true, out);
  return true;
}

bool PointerSteer::key(const KeyPress& k, bool down, bool repeat, std::vector<PointerAction>& out) {
  bool modified = k.mods & (kCtrl | kAlt | kMeta | kAltGr);
  switch (k.named) {
    case NamedKey::Up: return arrow(Direction::Up, down, modified);
    case NamedKey::Down: return arrow(Direction::Down, down, modified);
    case NamedKey::Left: return arrow(Direction::Left, down, modified);
    case NamedKey::Right: return arrow(Direction::Right, down, modified);
    case NamedKey::Enter: return enter(down, repeat, modified || (k.mods & kShift), out);
    default: return false;
  }
}

void PointerSteer::keys_released(std::vector<PointerAction>& out) {
  arrows_ = Held{};
  // Only Enter's share is dropped: a held A button keeps the left button down.
  left(kEnter, false, out);
}

void PointerSteer::pad_direction(Direction d, bool down) { dpad_[d] = down; }

void PointerSteer::pad_stick(double x, double y) {
  stick_x_ = stick_value(x);
  stick_y_ = stick_value(y);
}

void PointerSteer::pad_a(bool down, std::vector<PointerAction>& out) { left(kButtonA, down, out); }

void PointerSteer::pad_b(bool down, std::vector<PointerAction>& out) {
  if (down) out.push_back({PointerAction::Kind::Space});
}

void PointerSteer::pad_removed(std::vector<PointerAction>& out) {
  dpad_ = Held{};
  stick_x_ = stick_y_ = 0;
  left(kButtonA, false, out);
}

bool PointerSteer::moving() const { return arrows_.any() || dpad_.any() || stick_x_ != 0 || stick_y_ != 0; }

void PointerSteer::step(Clock::time_point now, int x, int y, std::vector<PointerAction>& out) {
  if (!moving()) {
    // Forgetting the movement makes the next one start again at the slow speed.
    was_moving_ = false;
    carry_x_ = carry_y_ = 0;
    return;
  }
  if (!was_moving_) {
    was_moving_ = true;
    held_since_ = last_step_ = now;
    // The first step moves one pixel at once, so that a tap of an arrow is one pixel.
    carry_x_ = carry_y_ = 0;
  }
  // The cap keeps a late step from leaping: at top speed it moves 50 pixels at most.
  double dt = std::min(0.1, std::chrono::duration<double>(now - last_step_).count());
  last_step_ = now;
  double held = std::chrono::duration<double>(now - held_since_).count();
  // Speed rises evenly, then stays at the top: after 0.6 s it is 60 + 440 * 0.5 = 280.
  double speed = kStartSpeed + (kTopSpeed - kStartSpeed) * std::min(1.0, held / kSpeedUpSeconds);

  double dx = stick_x_, dy = stick_y_;
  const Held keys[] = {arrows_, dpad_};
  for (const Held& h : keys) {
    dx += (h.right ? 1 : 0) - (h.left ? 1 : 0);
    dy += (h.down ? 1 : 0) - (h.up ? 1 : 0);
  }
  // Devices add up but never beyond full speed: right on both arrows and D-pad gives 2, cut to 1.
  // Opposite directions cancel.
  dx = std::clamp(dx, -1.0, 1.0);
  dy = std::clamp(dy, -1.0, 1.0);
  bool first = held == 0;
  carry_x_ += first ? dx : dx * speed * dt;
  carry_y_ += first ? dy : dy * speed * dt;
  // The cast cuts towards zero, so both signs behave alike: -1.7 moves -1 and carries -0.7 on to
  // the next step.
  int mx = static_cast<int>(carry_x_), my = static_cast<int>(carry_y_);
  carry_x_ -= mx;
  carry_y_ -= my;
  if (mx == 0 && my == 0) return;
  out.push_back({PointerAction::Kind::Move, std::clamp(x + mx, 0, kWidth - 1), std::clamp(y + my, 0, kHeight - 1)});
}

}  // namespace platform
