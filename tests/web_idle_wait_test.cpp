// The page's program sleeps until input unless something changes with time alone, and then
// only until that change is due.
#include "platform/web/idle_wait.h"

#include <gtest/gtest.h>

namespace {

using platform::web::IdleFacts;
using platform::web::idle_wait_ms;

TEST(WebIdleWait, SleepsUntilInputUnlessSomethingIsDue) {
  struct Case {
    const char* what;
    IdleFacts facts;
    int ms;
  };
  const auto facts = [](auto set) {
    IdleFacts f;
    set(f);
    return f;
  };
  const Case cases[] = {
      {"nothing to wait for", {}, -1},
      {"a tune, no audio output yet", facts([](IdleFacts& f) { f.tune = true; }), 5},
      {"a tune the audio pulls", facts([](IdleFacts& f) { f.tune = f.audio_running = true; }), 50},
      {"the clock watched", facts([](IdleFacts& f) { f.to_tick_ms = 20.2; }), 22},
      {"the clock watched, a tune", facts([](IdleFacts& f) { f.tune = f.audio_running = true; f.to_tick_ms = 70; }), 50},
      {"a frame held back", facts([](IdleFacts& f) { f.to_frame_ms = 7.5; }), 8},
      {"a frame due already", facts([](IdleFacts& f) { f.to_frame_ms = -3; }), 1},
      {"a frame due this moment", facts([](IdleFacts& f) { f.to_frame_ms = -1; }), 1},
      {"the pointer steered", facts([](IdleFacts& f) { f.steering = true; }), 17},
  };
  for (const Case& c : cases) EXPECT_EQ(idle_wait_ms(c.facts), c.ms) << c.what;
}

}  // namespace
