#pragma once
// The boundary to the machine. The services own all emulated state; a backend owns only
// what a real machine would: the time of day, raw input, a way to show a frame and a
// square-wave tone generator. Three backends implement it: SDL (a window), headless (a
// script on virtual time) and web (a page in the browser).
//
// Host conveniences (what the original program never had) cross the boundary in three
// places only, so that every backend offers them by the same means:
// - Input::commands: undo and redo (Ctrl+Z; Ctrl+Y or Ctrl+Shift+Z) and print (Ctrl+P). A
//   backend reports them here and never as key texts, so they never reach the program's
//   keyboard buffer; the program answers a print with Backend::print.
// - Backend::set_host_status: the program says, whenever it changes, what it waits for
//   (the hint for the window's title or a status line), which picture may be saved and
//   where it stands, and whether the keys are free for steering the pointer. Saving
//   (Ctrl+S) is the backend's own business with what it shows (see picture_save.h), and
//   so are touch, gamepads and the keyboard pointer, which only move the pointer and
//   press its left button (a gamepad's B button is the space bar).
// - The locks of host_locks.h, set once at the start, which the program (the Quit button)
//   and the backends (closing the window, Ctrl+S) read alike; Input::modifiers tells the
//   program whether Ctrl+Alt is held, and HostStatus::notice says that a Quit was locked.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr int kWidth = 640;
constexpr int kHeight = 350;

// The pointer image as the mouse driver would draw it over the frame.
struct PointerOverlay {
  bool visible = false;
  int x = 0, y = 0;              // hot spot position on the screen
  int hot_x = 0, hot_y = 0;      // hot spot inside the 16x16 image
  uint16_t screen_mask[16] = {};
  uint16_t pointer_mask[16] = {};  // bit 15 is the leftmost pixel
};

// What the display shows: colour numbers, the 16 palette entries as 6-bit EGA values,
// and the pointer. The pointers stay valid for the whole run (they point into the services).
struct Display {
  const uint8_t* pixels = nullptr;  // kWidth * kHeight colour numbers 0..15
  const uint8_t* palette = nullptr; // 16 EGA colour values 0..63
  PointerOverlay pointer;
};

// Print is Ctrl+P: it goes to the program, which knows what is to be printed (see PrintJob).
enum class HostCommand { Undo, Redo, Print };

// What a poll brought in.
struct Input {
  std::vector<std::string> keys;  // key texts, oldest first
  int mouse_x = 0, mouse_y = 0;   // screen pixels, unclamped
  int buttons = 0;                // bit 0 left, bit 1 right, bit 2 middle; see press_latch.h
  std::vector<HostCommand> commands;  // oldest first
  unsigned modifiers = 0;  // keys.h's KeyModifier bits held now: a locked Quit asks for Ctrl+Alt
};

struct Area {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Area&) const = default;
};

// What the program tells the host around its screen.
struct HostStatus {
  std::string hint;     // what the program waits for, shown after the program's name; or empty
  std::string picture;  // the name of the picture being coloured, empty while none is
  Area picture_area;    // where that picture stands on the screen
  bool keys_free = false;  // the program reads no keys: arrows and Enter may steer the pointer
  std::string activity;    // what the program is doing ("title", "timer", ...): which keys it waits for
  // Shown for a few seconds in place of the hint whenever `notices` counts one more (an
  // action that is locked), so that trying again shows it again.
  std::string notice;
  unsigned notices = 0;
  bool printable = false;  // Ctrl+P prints: the picture being coloured, or in the chooser an outline
  bool operator==(const HostStatus&) const = default;
};

// How a picture's colour numbers reach the paper. A colouring prints as it is coloured, on
// white paper: what is still black on the screen is the paper and the grey lines are black,
// so that a page is not a sheet of black ink. A blank outline prints only its lines (colour
// 7), black on white.
enum class Ink { Colouring, Outline };

// A picture to print, as the program hands it over: `area` of a page of colour numbers
// (kWidth wide) through the 16 EGA values of `palette`. No pixels: nothing to print here.
struct PrintJob {
  const uint8_t* pixels = nullptr;
  const uint8_t* palette = nullptr;
  Area area;
  std::string name;  // as in saved files' names: "house", "fire-engine"
  Ink ink = Ink::Colouring;
};

// The one-voice tone generator fed from the note queue; see tone_generator.h.
class ToneGenerator;

class Backend {
 public:
  virtual ~Backend() = default;

  // Seconds since midnight with sub-tick precision; the services quantise it to PC ticks.
  virtual double time_of_day() = 0;

  // Pump pending events into `in`. When nothing happened, wait at most `idle_wait_ms`.
  // `caps_lock` is the program's Caps Lock state, applied to letter keys.
  virtual void poll(Input& in, bool caps_lock, int idle_wait_ms) = 0;

  // Show the display; a backend may skip frames that did not change.
  virtual void present(const Display& d) = 0;

  // Move the system pointer so that its hot spot is at (x, y) in screen pixels.
  virtual void warp_pointer(int x, int y) = 0;

  // The tone generator the note queue plays on.
  virtual ToneGenerator& tones() = 0;

  // True once the user closed the window (or a signal asked us to stop).
  virtual bool quit_requested() = 0;

  // A mouse is attached (a window has one; the headless runner simulates one).
  virtual bool mouse_present() = 0;

  // Called when the program's state changes, never per frame.
  virtual void set_host_status(const HostStatus& status) = 0;

  // Prints the job (Ctrl+P) in the host's way and says what became of it.
  virtual void print(const PrintJob& job) = 0;
};

}  // namespace platform
