#pragma once
// How long a poll that found no input may sleep, in the window and in the page alike, so
// that the title and the saver keep one pace everywhere. Free of any backend so it can be
// tested.
//
// Nothing in a loop that has shown nothing new can change before the next clock tick except
// through input, so such a loop sleeps until that tick (input still wakes it at once), once
// it has had a few polls to act on the tick that woke it. A loop that animates keeps the
// pace of one short wait a poll, but the waits are gathered into one sleep a frame, never
// past the next tick; a playing tune keeps the short waits as they are, so its queue is
// refilled and its end seen at once.

#include <algorithm>

namespace platform {

// The window showed nothing new for this long: the loop is waiting, not animating.
constexpr double kStillSeconds = 0.03;
// The clock has surely moved on this long after its tick.
constexpr double kTickMargin = 0.0002;
// Polls a loop has after a tick before it may sleep to the next one: a pass reads the
// clock and the mouse and may draw what the tick changed, all without a wait.
constexpr int kPollsAfterTick = 3;

struct IdlePace {
  double last_change = -1e9;  // when the window last showed something new, in seconds
  double owed = 0;            // short waits of an animation not slept yet
  long tick = -1;             // the clock tick of the last poll
  int polls_in_tick = 0;
};

struct IdleMoment {
  double now = 0;
  long tick = 0;              // the clock's ticks since midnight
  double next_tick = 0;       // when the clock next ticks
  double short_wait = 0.002;  // the wait of one poll while animating
  double frame = 1.0 / 60;    // the sleep that gathers an animation's waits
  bool sound = false;         // a tune is playing
  double frame_due = -1;      // a frame held back until then, or below 0 when none is
  double release_due = -1;    // a quick press's release may take effect then (press_latch.h)
};

// The loop has shown nothing new for a while and has acted on its tick: it waits, it does
// not animate. Valid after `idle_sleep` has counted the poll.
inline bool loop_still(const IdlePace& p, double now) {
  return now - p.last_change >= kStillSeconds && p.polls_in_tick > kPollsAfterTick;
}

// Seconds to sleep now, 0 for none. Input that cuts the sleep short should reset `owed`.
inline double idle_sleep(IdlePace& p, const IdleMoment& m) {
  if (m.tick != p.tick) {
    p.tick = m.tick;
    p.polls_in_tick = 0;
  }
  ++p.polls_in_tick;
  if (m.sound) {
    p.owed = 0;
    return m.short_wait;
  }
  double until_tick = m.next_tick - m.now + kTickMargin;
  double cap = until_tick;
  if (m.frame_due >= 0) cap = std::min(cap, m.frame_due - m.now);
  if (m.release_due >= 0) cap = std::min(cap, m.release_due - m.now);
  if (loop_still(p, m.now)) {
    p.owed = 0;
    return std::max(0.0, std::min(until_tick, cap));
  }
  // Never more than two frames behind, so a stall cannot leave a long sleep owed.
  p.owed = std::min(p.owed + m.short_wait, 2 * m.frame);
  if (p.owed < m.frame) return 0;
  double sleep = std::max(0.0, std::min({p.owed, until_tick, cap}));
  p.owed -= sleep;
  return sleep;
}

}  // namespace platform
