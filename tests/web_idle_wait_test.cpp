// The page's program sleeps until input unless something changes with time alone, and then
// only until that change is due.
#include "platform/web/idle_wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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


// The title and the saver on a virtual clock, pumped as the services pump: present, then
// poll. The page must keep the window's pace: one shimmer step every tick, and the saver's
// sparkles as many as the window draws, not one a tick.
namespace pace {

using platform::IdleMoment;
using platform::IdlePace;

constexpr double kTick = 65536.0 / 1193180.0;
constexpr double kFrame = 1.0 / 60;
constexpr double kPollCost = 0.00005;  // what a pass costs beside its waits

struct Loop {
  bool page;            // the page's rule, else the window's
  double t = 1000.003;  // seconds; the day clock and the real clock alike
  IdlePace pace;
  double next_present = 0;
  bool deferred = false;
  int drawn = 0, shown = 0;  // versions of the screen
  bool hung = false;         // the page slept until input that never came

  long tick() const { return static_cast<long>(std::floor(t / kTick)); }
  void present() {
    if (drawn == shown) {
      deferred = false;
      return;
    }
    if (t < next_present) {
      deferred = true;
      return;
    }
    deferred = false;
    next_present = t + kFrame;
    pace.last_change = t;
    shown = drawn;
  }
  void pump() {
    present();
    IdleMoment m;
    m.now = t;
    m.tick = tick();
    m.next_tick = (tick() + 1) * kTick;
    m.frame = kFrame;
    if (deferred) m.frame_due = next_present;
    double wait;
    if (page) {
      IdleFacts f;
      f.to_tick_ms = (m.next_tick - t) * 1000;  // both loops read the clock on every pass
      int ms = platform::web::page_wait_ms(pace, m, f);
      if (ms < 0) hung = true;
      wait = std::max(ms, 0) / 1000.0;
    } else {
      wait = platform::idle_sleep(pace, m);
    }
    t += wait + kPollCost;
  }
  long read_clock() {
    pump();
    return tick();
  }
};

// Shimmer steps in a second: a step, then the clock read until its tick has passed.
int title_steps(bool page) {
  Loop l{page};
  const double end = l.t + 1;
  int steps = 0;
  while (l.t < end && !l.hung) {
    ++l.drawn;
    ++steps;
    long start = l.read_clock();
    while (l.read_clock() == start && !l.hung) {
    }
  }
  return l.hung ? -1 : steps;
}

// Sparkles in a second: a sparkle, a clock reading and a key reading a pass.
int saver_sparkles(bool page) {
  Loop l{page};
  const double end = l.t + 1;
  int sparkles = 0;
  while (l.t < end && !l.hung) {
    ++l.drawn;
    ++sparkles;
    l.read_clock();
    l.pump();
  }
  return l.hung ? -1 : sparkles;
}

}  // namespace pace

TEST(WebIdleWait, AnimationsKeepTheWindowsPace) {
  const int ticks_a_second = static_cast<int>(1 / pace::kTick);  // 18
  EXPECT_GE(pace::title_steps(false), ticks_a_second);
  EXPECT_EQ(pace::title_steps(true), pace::title_steps(false));

  const int window = pace::saver_sparkles(false);
  EXPECT_GT(window, 100);
  EXPECT_NEAR(pace::saver_sparkles(true), window, window / 10);
}

}  // namespace
