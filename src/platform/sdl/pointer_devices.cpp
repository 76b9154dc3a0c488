#include "platform/sdl/pointer_devices.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

// Pixels a second: a crayon is easy to hit at first, the width of the screen takes about
// two seconds once the speed is up.
constexpr double kStartSpeed = 60, kTopSpeed = 500, kSpeedUpSeconds = 1.2;
constexpr int kStickDeadZone = 8000;

double stick_value(Sint16 v) {
  int magnitude = std::abs(static_cast<int>(v));
  if (magnitude <= kStickDeadZone) return 0;
  double t = static_cast<double>(magnitude - kStickDeadZone) / (32767 - kStickDeadZone);
  return std::copysign(std::min(1.0, t), static_cast<double>(v));
}

}  // namespace

PointerDevices::~PointerDevices() { close(); }

void PointerDevices::close() {
  for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
  pads_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  started_ = false;
}

void PointerDevices::open() { started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

void PointerDevices::set_keys_free(bool free) {
  keys_free_ = free;
  // Arrows held when the keys became the program's would otherwise steer on.
  if (!free) arrows_ = Held{};
}

void PointerDevices::left(bool down, std::vector<PointerAction>& out) {
  out.push_back({down ? PointerAction::Kind::LeftDown : PointerAction::Kind::LeftUp});
}

bool PointerDevices::handle_key(const SDL_KeyboardEvent& k, std::vector<PointerAction>& out) {
  bool down = k.type == SDL_KEYDOWN;
  bool* arrow = nullptr;
  switch (k.keysym.sym) {
    case SDLK_UP: arrow = &arrows_.up; break;
    case SDLK_DOWN: arrow = &arrows_.down; break;
    case SDLK_LEFT: arrow = &arrows_.left; break;
    case SDLK_RIGHT: arrow = &arrows_.right; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (k.keysym.mod & (KMOD_ALT | KMOD_CTRL | KMOD_SHIFT | KMOD_GUI)) return false;
      // A release always ends the press Enter began, whoever reads the keys by then.
      if (!down && (left_sources_ & 1)) {
        left_sources_ &= ~1;
        if (!left_sources_) left(false, out);
        return true;
      }
      if (!down || !keys_free_) return false;
      if (!k.repeat && !left_sources_) left(true, out);
      left_sources_ |= 1;
      return true;
    default:
      return false;
  }
  if (!down) {
    bool was = *arrow;
    *arrow = false;
    return was;
  }
  if (!keys_free_ || (k.keysym.mod & (KMOD_ALT | KMOD_CTRL | KMOD_GUI))) return false;
  *arrow = true;
  return true;
}

bool PointerDevices::handle(const SDL_Event& ev, const Geometry& g, std::vector<PointerAction>& out) {
  switch (ev.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return keyboard_pointer_ && handle_key(ev.key, out);

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = ev.tfinger;
      // One finger is the pointer; a second one touching meanwhile is ignored.
      if (ev.type == SDL_FINGERDOWN && !touching_) {
        touching_ = true;
        finger_ = f.fingerId;
      } else if (!touching_ || f.fingerId != finger_) {
        return true;
      }
      int x, y;
      window_to_screen(g, static_cast<int>(f.x * g.win_w), static_cast<int>(f.y * g.win_h), x, y);
      out.push_back({PointerAction::Kind::Move, x, y});
      if (ev.type == SDL_FINGERDOWN) left(true, out);
      if (ev.type == SDL_FINGERUP) {
        touching_ = false;
        left(false, out);
      }
      return true;
    }

    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* p = SDL_GameControllerOpen(ev.cdevice.which)) pads_.push_back(p);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto gone = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == ev.cdevice.which;
      });
      if (gone != pads_.end()) {
        SDL_GameControllerClose(*gone);
        pads_.erase(gone);
      }
      // A pad pulled out mid-press lets go of everything it held.
      dpad_ = Held{};
      stick_x_ = stick_y_ = 0;
      if (left_sources_ & 2) {
        left_sources_ &= ~2;
        if (!left_sources_) left(false, out);
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_x_ = stick_value(ev.caxis.value);
      if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_y_ = stick_value(ev.caxis.value);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
      switch (ev.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
          if (down && !left_sources_) left(true, out);
          if (!down && left_sources_ == 2) left(false, out);
          left_sources_ = down ? left_sources_ | 2 : left_sources_ & ~2;
          break;
        case SDL_CONTROLLER_BUTTON_B:
          if (down) out.push_back({PointerAction::Kind::Space});
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: dpad_.up = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: dpad_.down = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: dpad_.left = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: dpad_.right = down; break;
        default: break;
      }
      return true;
    }
    default:
      return false;
  }
}

bool PointerDevices::moving() const { return arrows_.any() || dpad_.any() || stick_x_ != 0 || stick_y_ != 0; }

void PointerDevices::step(Clock::time_point now, int x, int y, std::vector<PointerAction>& out) {
  if (!moving()) {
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
  double dt = std::min(0.1, std::chrono::duration<double>(now - last_step_).count());
  last_step_ = now;
  double held = std::chrono::duration<double>(now - held_since_).count();
  double speed = kStartSpeed + (kTopSpeed - kStartSpeed) * std::min(1.0, held / kSpeedUpSeconds);

  double dx = stick_x_, dy = stick_y_;
  const Held keys[] = {arrows_, dpad_};
  for (const Held& h : keys) {
    dx += (h.right ? 1 : 0) - (h.left ? 1 : 0);
    dy += (h.down ? 1 : 0) - (h.up ? 1 : 0);
  }
  dx = std::clamp(dx, -1.0, 1.0);
  dy = std::clamp(dy, -1.0, 1.0);
  bool first = held == 0;
  carry_x_ += first ? dx : dx * speed * dt;
  carry_y_ += first ? dy : dy * speed * dt;
  int mx = static_cast<int>(carry_x_), my = static_cast<int>(carry_y_);
  carry_x_ -= mx;
  carry_y_ -= my;
  if (mx == 0 && my == 0) return;
  out.push_back({PointerAction::Kind::Move, std::clamp(x + mx, 0, kWidth - 1), std::clamp(y + my, 0, kHeight - 1)});
}

}  // namespace platform::sdl
