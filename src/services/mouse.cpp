#include "services/mouse.h"

#include <algorithm>
#include <optional>

#include "services/machine.h"

namespace {

MouseState& state() {
  static MouseState m;
  return m;
}

// The driver's own arrow, shown until the program installs its pointer.
void default_image(platform::PointerOverlay& img) {
  static const uint16_t arrow[16] = {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                                     0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};
  for (int i = 0; i < 16; ++i) {
    img.screen_mask[i] = 0xFFFF;
    img.pointer_mask[i] = arrow[i];
  }
  img.hot_x = img.hot_y = 0;
}

void clamp_position() {
  MouseState& m = state();
  m.x = std::clamp(m.x, m.xmin, m.xmax);
  m.y = std::clamp(m.y, m.ymin, m.ymax);
}

}  // namespace

const MouseState& mouse_state() { return state(); }

void reset_mouse() {
  state() = MouseState{};
  default_image(state().image);
}

// Every pump takes the buttons in, a reading of the clock or the keys as well as one of the
// mouse, so a busy moment can let a short press go by unread before the loop next reads the
// mouse. Such a press stays down, where it was last down, for `read_mouse` and the reading
// after it (what the press hit reads the mouse again); but only for a quarter of a second
// after it ended, or a press made while nothing read the mouse would act long after.
void mouse_raw_input(int x, int y, int buttons) {
  MouseState& m = state();
  // The clock only while a press has just ended or is owed: a backend takes a program that
  // reads the clock for one waiting on it, and wakes it at every tick.
  std::optional<double> clock;
  const auto now = [&clock] { return clock ? *clock : *(clock = backend().time_of_day()); };
  m.x = x;
  m.y = y;
  clamp_position();
  const int raw = buttons & 7;
  int shown = raw;
  for (int bit = 0; bit < 3; ++bit) {
    const int b = 1 << bit;
    if (raw & b) {
      if (!(m.raw_buttons & b)) m.owed[bit] = 2;
      else if (m.owed[bit] == 1) m.owed[bit] = 0;
      m.pressed_x = m.x;
      m.pressed_y = m.y;
      continue;
    }
    if (m.raw_buttons & b) m.ended_at[bit] = now();
    if (m.owed[bit] == 2) {
      const double since = now() - m.ended_at[bit];
      if (since < 0 || since > 0.25) m.owed[bit] = 0;
    }
    if (m.owed[bit]) shown |= b;
    if (m.owed[bit] == 1) m.owed[bit] = 0;
  }
  m.raw_buttons = raw;
  m.buttons = shown;
}

void detect_mouse(int& answer) {
  bool present = backend().mouse_present();
  answer = present ? -1 : 0;
  MouseState& m = state();
  m = MouseState{};
  // Set after the reset, which would otherwise wipe it out.
  m.present = present;
  default_image(m.image);
  // Moves the backend's pointer to the fresh state's position, so that both start from the same
  // place.
  if (present) backend().warp_pointer(m.x, m.y);
}

void show_pointer() {
  MouseState& m = state();
  // The count stops at 0, so extra shows are not saved up, whereas hides add up: after two hides
  // it takes two shows to bring the pointer back.
  if (m.present && m.count < 0) ++m.count;
}

void hide_pointer() {
  MouseState& m = state();
  if (m.present) --m.count;
}

void read_mouse(int& x, int& y, int& buttons) {
  pump();
  MouseState& m = state();
  if (!m.present) {
    x = y = buttons = 0;
    return;
  }
  const bool owed = m.buttons & ~m.raw_buttons;
  x = owed ? m.pressed_x : m.x;
  y = owed ? m.pressed_y : m.y;
  buttons = m.buttons & 7;
  for (int bit = 0; bit < 3; ++bit)
    if (m.owed[bit] == 2) m.owed[bit] = 1;
}

void place_pointer(int x, int y) {
  MouseState& m = state();
  if (!m.present) return;
  m.x = x;
  m.y = y;
  clamp_position();
  backend().warp_pointer(m.x, m.y);
}

void confine_pointer(int top, int left, int bottom, int right) {
  MouseState& m = state();
  if (!m.present) return;
  // 80 columns of 8x8 cells; rows and columns are bytes, products 16-bit.
  const int w = 8, h = 8;
  auto byte = [](int v) { return v & 0xFF; };
  // Columns count from 1 and give the left edge of their cell: 80 becomes 79 * 8 = 632, and 257
  // wraps to column 1, hence 0.
  m.xmin = static_cast<int16_t>((byte(left) - 1) * w);
  m.xmax = static_cast<int16_t>((byte(right) - 1) * w);
  m.ymin = static_cast<int16_t>((byte(top) - 1) * h);
  m.ymax = static_cast<int16_t>((byte(bottom) - 1) * h);
  // std::clamp needs its lower limit not above the upper one, so limits given in reverse are
  // swapped first.
  if (m.xmin > m.xmax) std::swap(m.xmin, m.xmax);
  if (m.ymin > m.ymax) std::swap(m.ymin, m.ymax);
  clamp_position();
}

void set_pointer_shape(int hot_x, int hot_y, std::string_view table) {
  MouseState& m = state();
  // The table holds 32 words, low byte first: 16 rows of screen mask, then 16 rows of pointer mask
  // starting at byte 32. A shorter table leaves the image as it was.
  if (!m.present || table.size() < 64) return;
  auto word = [&](int i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(table[2 * i]) |
                                 (static_cast<uint8_t>(table[2 * i + 1]) << 8));
  };
  for (int i = 0; i < 16; ++i) {
    m.image.screen_mask[i] = word(i);
    m.image.pointer_mask[i] = word(16 + i);
  }
  m.image.hot_x = hot_x;
  m.image.hot_y = hot_y;
}

void set_pointer_speed(int ratio) {
  MouseState& m = state();
  if (m.present) m.speed = ratio;
}
