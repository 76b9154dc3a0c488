/*
 * Joins the services to one backend: each pump shows the current display, polls for input and
 * hands keys, mouse, commands and modifiers to their services. A backend must be attached before
 * the first pump, since the pointer is dereferenced unchecked.
 */
#include "services/machine.h"

#include "services/errors.h"
#include "services/host.h"
#include "services/keyboard.h"
#include "services/mouse.h"
#include "services/screen.h"
#include "services/text.h"

namespace {
platform::Backend* current = nullptr;
uint8_t character_frame[kPageSize];
unsigned long rendered_version = ~0UL;
}  // namespace

void attach_backend(platform::Backend* b) { current = b; }

platform::Backend& backend() { return *current; }

platform::Display current_display() {
  platform::Display d;
  Screen& s = screen();
  if (s.mode == ScreenMode::Graphics) {
    d.pixels = s.pages[0];
    const MouseState& m = mouse_state();
    // Replaces the whole pointer, so visibility and position must be set after it.
    d.pointer = m.image;
    d.pointer.visible = m.present && m.count == 0;
    d.pointer.x = m.x;
    d.pointer.y = m.y;
  } else {
    // Redraws only when the text version has moved on; otherwise the static frame is shown again.
    if (rendered_version != character_screen_version()) {
      render_character_screen(character_frame);
      rendered_version = character_screen_version();
    }
    d.pixels = character_frame;
  }
  d.palette = s.palette;
  return d;
}

void pump(int idle_wait_ms) {
  platform::Backend& b = backend();
  if (b.quit_requested()) throw ProgramExit{0};
  b.present(current_display());
  platform::Input in;
  b.poll(in, caps_lock(), idle_wait_ms);
  for (const std::string& k : in.keys) push_key(k);
  mouse_raw_input(in.mouse_x, in.mouse_y, in.buttons);
  host_commands_input(in.commands);
  host_modifiers_input(in.modifiers);
  // Asked again because the quit may have arrived during the poll.
  if (b.quit_requested()) throw ProgramExit{0};
}
