/*
 * Tests the clock text, the tick and the waits against a headless machine started at a chosen
 * second of the day. Each test calls start() first, then reads the clock or measures a wait by the
 * machine's elapsed time.
 */
#include "services/clock.h"

#include "services/machine.h"

#include "test_support.h"

namespace {

struct ClockAt : ::testing::Test {
  std::unique_ptr<platform::HeadlessBackend> machine;
  void start(double seconds) {
    machine = std::make_unique<platform::HeadlessBackend>(seconds);
    attach_backend(machine.get());
  }
  // Detaches before the fixture destroys the machine, since only a raw pointer was handed over.
  void TearDown() override { attach_backend(nullptr); }
};

TEST_F(ClockAt, TextRoundsHalfSecondsUpWithCarries) {
  struct Case {
    double at;
    const char* text;
  } cases[] = {
      {10 * 3600 + 41 * 60 + 59.53, "10:42:00"},
      {10 * 3600 + 41 * 60 + 59.30, "10:41:59"},
      {23 * 3600 + 59 * 60 + 59.80, "00:00:00"},
      {7 * 3600 + 5 * 60 + 3.0, "07:05:03"},
  };
  for (const Case& c : cases) {
    start(c.at);
    EXPECT_EQ(clock_text(), c.text) << c.at;
  }
}

TEST_F(ClockAt, AdvancesInTicksOfTheSystemClock) {
  start(12 * 3600.0);
  float first = clock_seconds(), next = first;
  while (next == first) next = clock_seconds();
  // A tick is about 0.055 s. The tolerance leaves room for float, whose step near 43200 is about
  // 0.004.
  EXPECT_NEAR(next - first, 65536.0 / 1193180.0, 0.011);
}

TEST_F(ClockAt, WaitTakesAtLeastItsTimeAndAtMostATickMore) {
  start(12 * 3600.0);
  double before = machine->elapsed();
  wait_seconds(0.3f);
  double took = machine->elapsed() - before;
  EXPECT_GE(took, 0.29);
  EXPECT_LE(took, 0.3 + 0.06);
}

TEST_F(ClockAt, WaitEndsAcrossMidnight) {
  start(86399.9);
  double before = machine->elapsed();
  // Midnight comes after 0.1 s, so the remaining time must be counted on across the clock's return
  // to zero.
  wait_seconds(0.3f);
  double took = machine->elapsed() - before;
  EXPECT_GE(took, 0.25);
  EXPECT_LE(took, 0.4);
}

}  // namespace
