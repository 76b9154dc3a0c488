#include "workspace/screen_saver.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "services/clock.h"
#include "services/keyboard.h"
#include "services/mouse.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/workspace_state.h"

namespace {

constexpr uint32_t kSeed = 327680;
uint32_t generator = kSeed;  // never reseeded: each run goes on where the last one stopped

// 1 + int(r * k), r the next draw; single precision, so every run shows the same sparkles.
int random(int k) {
  generator = (16598013u * generator + 12820163u) & 0xFFFFFFu;
  float r = static_cast<float>(generator) / 16777216.0f;
  return 1 + static_cast<int>(r * static_cast<float>(k));
}

void sparkle(int x, int y, int c) {
  const int points[9][2] = {{0, 0}, {1, 0}, {0, 2}, {2, 0}, {-2, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, -2}};
  for (const auto& p : points) plot_point(at(x + p[0], y + p[1]), c);
}

void default_palette() { std::memcpy(screen().palette, kDefaultPalette, sizeof screen().palette); }

// A phase lasts seven seconds, but never past second 50, so the minute cannot wrap under it.
int phase_target(int start) { return start + 7 < 50 ? start + 7 : 50; }

// Runs the passes until the space bar.
void sparkle_and_recolour() {
  int i = 0;
  for (;;) {
    ++i;
    default_palette();
    bool blanked = false;
    int target = phase_target(clock_second_field()), now = 0;
    while (target > now) {
      int x = random(638);
      int y = random(459);
      int c = random(13);
      sparkle(x, y, c);
      now = clock_second_field();
      if (read_key() == " ") return;
      if (i > 6) {
        for (int n = 0; n < 43; ++n) print_line(std::string(80, '\0'));
        clear_screen();
        i = 0;
        blanked = true;
        break;
      }
    }
    if (blanked) continue;
    target = phase_target(clock_second_field());
    now = 0;
    while (target > now) {
      int a = random(13);
      int v = random(13);
      now = clock_second_field();
      screen().palette[a] = static_cast<uint8_t>(v);
      if (read_key() == " ") return;
    }
  }
}

}  // namespace

void reset_screen_saver() { generator = kSeed; }

void run_screen_saver() {
  WorkspaceState& w = workspace();
  Activity before = w.activity;
  set_activity(Activity::Saver);
  hide_pointer();
  copy_page(0, 1);
  clear_screen();
  flush_keyboard();
  sparkle_and_recolour();
  default_palette();
  copy_page(1, 0);
  place_pointer(380, 308);
  show_pointer();
  set_activity(before);
}
