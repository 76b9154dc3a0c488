/*
 * Turns SDL touch, gamepad and, if switched on, keyboard events into pointer actions appended to
 * the caller's list. Touches are translated here, with one finger tracked from down to up; keys
 * and pad input go to steer_, which also keeps the held directions for later steps. A true result
 * means the event is used up, even if it produced no action; false leaves it to the caller.
 */
#include "platform/sdl/pointer_devices.h"

#include <algorithm>

#include "platform/sdl/key_map.h"

namespace platform::sdl {

PointerDevices::~PointerDevices() { close(); }

// Pads are closed while their subsystem is still up. Emptying pads_ and clearing started_ makes a
// second call, such as the destructor's after an explicit close, do nothing.
void PointerDevices::close() {
  for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
  pads_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  started_ = false;
}

void PointerDevices::open() { started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

bool PointerDevices::handle(const SDL_Event& ev, const Geometry& g, std::vector<PointerAction>& out) {
  switch (ev.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return keyboard_pointer_ &&
             steer_.key(key_press(ev.key.keysym), ev.type == SDL_KEYDOWN, ev.key.repeat, out);

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = ev.tfinger;
      // One finger is the pointer; a second one touching meanwhile is ignored.
      if (ev.type == SDL_FINGERDOWN && !touching_) {
        touching_ = true;
        finger_ = f.fingerId;
      } else if (!touching_ || f.fingerId != finger_) {
        // Also swallows the motion and lift of a finger still down after the tracked one has gone;
        // only a new touch starts tracking again.
        return true;
      }
      int x, y;
      // SDL gives touch positions as fractions of the window: 0.25 across a window 800 wide is
      // 200.
      window_to_screen(g, static_cast<int>(f.x * g.win_w), static_cast<int>(f.y * g.win_h), x, y);
      // The move goes first so that the press or release happens where the finger is.
      out.push_back({PointerAction::Kind::Move, x, y});
      if (ev.type == SDL_FINGERDOWN) out.push_back({PointerAction::Kind::LeftDown});
      if (ev.type == SDL_FINGERUP) {
        touching_ = false;
        out.push_back({PointerAction::Kind::LeftUp});
      }
      return true;
    }

    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* p = SDL_GameControllerOpen(ev.cdevice.which)) pads_.push_back(p);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto gone = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* p) {
        // On removal `which` is an instance id, whereas on arrival it is a device index.
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == ev.cdevice.which;
      });
      if (gone != pads_.end()) {
        SDL_GameControllerClose(*gone);
        pads_.erase(gone);
      }
      stick_x_ = stick_y_ = 0;
      steer_.pad_removed(out);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION:
      // An event carries one axis, so the other keeps its last value and both are passed on
      // together.
      if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_x_ = ev.caxis.value / 32767.0;
      if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_y_ = ev.caxis.value / 32767.0;
      steer_.pad_stick(stick_x_, stick_y_);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
      switch (ev.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A: steer_.pad_a(down, out); break;
        case SDL_CONTROLLER_BUTTON_B: steer_.pad_b(down, out); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: steer_.pad_direction(Direction::Up, down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: steer_.pad_direction(Direction::Down, down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: steer_.pad_direction(Direction::Left, down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: steer_.pad_direction(Direction::Right, down); break;
        default: break;
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace platform::sdl
