#include "platform/idle_pace.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

constexpr double kFrame = 1.0 / 60;

IdleMoment moment(double now, long tick, double next_tick) {
  IdleMoment m;
  m.now = now;
  m.tick = tick;
  m.next_tick = next_tick;
  m.frame = kFrame;
  return m;
}

// A loop that shows nothing new sleeps to the next tick once it has had its polls after
// the last one: a click or a key still wakes it, and nothing else could change sooner.
TEST(IdlePace, WaitingLoopSleepsToTheNextTickAfterItsPollsOnThisOne) {
  IdlePace p;
  p.last_change = 5.0;
  for (int i = 1; i <= kPollsAfterTick; ++i)
    EXPECT_EQ(idle_sleep(p, moment(10.0, 7, 10.04)), 0.0) << "poll " << i << " after the tick";
  EXPECT_NEAR(idle_sleep(p, moment(10.0, 7, 10.04)), 0.04 + kTickMargin, 1e-9);
  // A new tick gives the loop its polls again.
  EXPECT_EQ(idle_sleep(p, moment(10.0402, 8, 10.0951)), 0.0);
}

// The title and the saver draw on almost every pass: they keep their pace of one short
// wait a poll, slept a frame at a time and never past the tick a step may wait for.
TEST(IdlePace, AnimationSleepsItsShortWaitsAFrameAtATimeNeverPastTheTick) {
  IdlePace p;
  p.last_change = 10.0;
  int polls = 0;
  double slept = 0;
  while (slept == 0) {
    slept = idle_sleep(p, moment(10.001, 3, 10.05));
    ++polls;
  }
  EXPECT_EQ(polls, 9);  // 9 waits of 2 ms are the first to reach a frame
  EXPECT_NEAR(slept, 0.018, 1e-9);
  for (int i = 0; i < 20; ++i) idle_sleep(p, moment(10.02, 3, 10.05));
  EXPECT_NEAR(idle_sleep(p, moment(10.049, 3, 10.05)), 0.001 + kTickMargin, 1e-9);
}

TEST(IdlePace, TuneAndHeldBackFrameShortenTheSleep) {
  IdlePace p;
  IdleMoment m = moment(10.0, 1, 10.05);
  m.sound = true;  // its queue is refilled and its end seen at once
  EXPECT_EQ(idle_sleep(p, m), m.short_wait);

  IdlePace still;
  still.polls_in_tick = kPollsAfterTick;
  still.tick = 1;
  m.sound = false;
  m.frame_due = 10.01;  // what was drawn last is shown at the next refresh, not the next tick
  EXPECT_NEAR(idle_sleep(still, m), 0.01, 1e-9);
}

}  // namespace
