// The pointer without a mouse, event by event: what the keyboard pointer, a touch and a
// gamepad make the backend do.
#include "platform/sdl/pointer_devices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::sdl::PointerAction;
using platform::sdl::PointerDevices;
using Kind = PointerAction::Kind;

SDL_Event key_event(SDL_Keycode sym, bool down, Uint16 mod = KMOD_NONE) {
  SDL_Event ev{};
  ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  ev.key.type = ev.type;
  ev.key.keysym.sym = sym;
  ev.key.keysym.mod = mod;
  return ev;
}

// SDL gives touch positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event ev{};
  ev.type = type;
  ev.tfinger.fingerId = id;
  ev.tfinger.x = x;
  ev.tfinger.y = y;
  return ev;
}

SDL_Event pad_button(Uint8 button, bool down) {
  SDL_Event ev{};
  ev.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  ev.cbutton.button = button;
  return ev;
}

SDL_Event pad_axis(Uint8 axis, Sint16 value) {
  SDL_Event ev{};
  ev.type = SDL_CONTROLLERAXISMOTION;
  ev.caxis.axis = axis;
  ev.caxis.value = value;
  return ev;
}

// Writes the actions in order as one string, a move as "x,y" and the others as a word, so a single
// comparison checks kind, position and order together.
std::string text(const std::vector<PointerAction>& actions) {
  std::string s;
  for (const PointerAction& a : actions) {
    if (!s.empty()) s += ' ';
    switch (a.kind) {
      case Kind::Move: s += std::to_string(a.x) + "," + std::to_string(a.y); break;
      case Kind::LeftDown: s += "down"; break;
      case Kind::LeftUp: s += "up"; break;
      case Kind::Space: s += "space"; break;
    }
  }
  return s;
}

const platform::sdl::Geometry kWindow = platform::sdl::make_geometry(640, 480, 640, 480);

// A key is taken only if the pointer is on, the keys are free and the key is an arrow or an Enter
// without Alt. An arrow that is taken yields no action yet, since movement comes from step();
// Enter yields its press at once.
TEST(PointerDevices, TheKeyboardPointerTakesArrowsAndEnterOnlyWhereTheProgramReadsNoKeys) {
  struct Case {
    const char* name;
    bool on, keys_free;
    SDL_Keycode sym;
    Uint16 mod;
    bool taken;
    const char* actions;
  } cases[] = {
      {"off: arrows are the program's", false, true, SDLK_LEFT, KMOD_NONE, false, ""},
      {"keys read: arrows are the program's", true, false, SDLK_LEFT, KMOD_NONE, false, ""},
      {"keys read: Enter is the program's", true, false, SDLK_RETURN, KMOD_NONE, false, ""},
      {"free: an arrow steers", true, true, SDLK_LEFT, KMOD_NONE, true, ""},
      {"free: Enter presses", true, true, SDLK_RETURN, KMOD_NONE, true, "down"},
      {"free: keypad Enter presses", true, true, SDLK_KP_ENTER, KMOD_NONE, true, "down"},
      {"Alt+Enter is the full screen", true, true, SDLK_RETURN, KMOD_LALT, false, ""},
      {"other keys are never taken", true, true, SDLK_q, KMOD_NONE, false, ""},
  };
  for (const Case& c : cases) {
    PointerDevices d(c.on);
    d.set_keys_free(c.keys_free);
    std::vector<PointerAction> out;
    EXPECT_EQ(d.handle(key_event(c.sym, true, c.mod), kWindow, out), c.taken) << c.name;
    EXPECT_EQ(text(out), c.actions) << c.name;
  }
}

// A release belongs to whoever took the press. If it followed the current state of the keys
// instead, the left button would stay down once the program began reading keys.
TEST(PointerDevices, EnterLetsGoEvenAfterTheKeysBecameTheProgramsOwn) {
  PointerDevices d(true);
  d.set_keys_free(true);
  std::vector<PointerAction> out;
  d.handle(key_event(SDLK_RETURN, true), kWindow, out);
  d.set_keys_free(false);  // the press opened the timer entry
  EXPECT_TRUE(d.handle(key_event(SDLK_RETURN, false), kWindow, out));
  EXPECT_EQ(text(out), "down up");
  out.clear();
  EXPECT_FALSE(d.handle(key_event(SDLK_RETURN, true), kWindow, out)) << "the next Enter is typed";
}

TEST(PointerDevices, AHeldDirectionMovesAPixelAtOnceThenFasterTheLongerItIsHeld) {
  PointerDevices d(true);
  d.set_keys_free(true);
  std::vector<PointerAction> out;
  d.handle(key_event(SDLK_RIGHT, true), kWindow, out);
  auto t = PointerDevices::Clock::time_point{} + std::chrono::seconds(100);
  int x = 0;
  // The first step after the press moves exactly one pixel, with no earlier time to measure from,
  // so a short tap can place the pointer precisely.
  d.step(t, x, 50, out);
  ASSERT_EQ(text(out), "1,50");
  x = out.back().x;
  // Advances the time in 10 ms steps and feeds each new position back in, as step() is told where
  // the pointer is. A step may give no action, and then x stays. Returns the distance covered.
  auto moved_during = [&](double seconds) {
    int start = x;
    for (int i = 0; i < seconds * 100; ++i) {
      t += std::chrono::milliseconds(10);
      out.clear();
      d.step(t, x, 50, out);
      if (!out.empty()) x = out.back().x;
    }
    return x - start;
  };
  // The calls run from left to right and share the time and position, so their order matters. The
  // first covers the opening 0.2 s of the hold; the second, about 1.1 s long, only lets the speed
  // build up and its result is dropped; the third measures another 0.2 s.
  int early = moved_during(0.2), later = (moved_during(1.1), moved_during(0.2));
  EXPECT_GT(early, 5);
  EXPECT_GT(later, 4 * early);
  EXPECT_LE(x, 639) << "kept on the screen";
  out.clear();
  d.handle(key_event(SDLK_RIGHT, false), kWindow, out);
  EXPECT_FALSE(d.moving());
}

TEST(PointerDevices, OneFingerIsTheLeftButtonWhereItTouches) {
  PointerDevices d;
  std::vector<PointerAction> out;
  EXPECT_TRUE(d.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), kWindow, out));
  // Finger 7 is still down, so finger 8 is taken but adds no action. Otherwise its touch would
  // move the pointer away in the middle of a press.
  EXPECT_TRUE(d.handle(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), kWindow, out));   // a second finger
  EXPECT_TRUE(d.handle(finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), kWindow, out));
  EXPECT_TRUE(d.handle(finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), kWindow, out));
  EXPECT_TRUE(d.handle(finger(SDL_FINGERUP, 7, 0.25f, 0.5f), kWindow, out));
  // Positions scale to the 640 by 350 screen with fractions cut off: 0.5 * 640 = 320 and 0.25 *
  // 350 = 87.5, which gives 87. The move comes before "down", so the press lands under the finger,
  // and lifting repeats the position before "up".
  EXPECT_EQ(text(out), "320,87 down 160,175 160,175 up");
}

TEST(PointerDevices, AGamepadsAIsTheLeftButtonBTheSpaceBarAndTheStickMoves) {
  PointerDevices d;
  std::vector<PointerAction> out;
  d.handle(pad_button(SDL_CONTROLLER_BUTTON_A, true), kWindow, out);
  d.handle(pad_button(SDL_CONTROLLER_BUTTON_A, false), kWindow, out);
  d.handle(pad_button(SDL_CONTROLLER_BUTTON_B, true), kWindow, out);
  d.handle(pad_button(SDL_CONTROLLER_BUTTON_B, false), kWindow, out);
  // A follows both press and release, while B gives one space when pressed and nothing when let
  // go.
  EXPECT_EQ(text(out), "down up space");

  // About 9% of the full deflection of 32767.
  d.handle(pad_axis(SDL_CONTROLLER_AXIS_LEFTY, 3000), kWindow, out);
  EXPECT_FALSE(d.moving()) << "a stick at rest is within its dead zone";
  // The stick pushed fully up and the pad's left button act together, each on its own axis, so the
  // first step goes one pixel both ways, from 100,100 to 99,99.
  d.handle(pad_axis(SDL_CONTROLLER_AXIS_LEFTY, -32768), kWindow, out);
  d.handle(pad_button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), kWindow, out);
  ASSERT_TRUE(d.moving());
  out.clear();
  d.step(PointerDevices::Clock::time_point{} + std::chrono::seconds(1), 100, 100, out);
  EXPECT_EQ(text(out), "99,99") << "up and to the left";
}

}  // namespace
