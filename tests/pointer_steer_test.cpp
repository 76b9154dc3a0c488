// Steering the pointer without a mouse: where a held direction takes it.
#include "platform/pointer_steer.h"

#include <gtest/gtest.h>

namespace {

using platform::Direction;
using platform::PointerAction;
using platform::PointerSteer;

using Clock = PointerSteer::Clock;
const Clock::time_point kStart = Clock::time_point{} + std::chrono::seconds(100);

struct Point {
  int x, y;
};

// Holds `d` from (x, y), stepping at each of `at` (seconds after the start); where it ends.
Point steer(Direction d, Point from, std::initializer_list<double> at) {
  PointerSteer s;
  s.set_keys_free(true);
  s.arrow(d, true, false);
  Point p = from;
  for (double t : at) {
    std::vector<PointerAction> out;
    s.step(kStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(t)), p.x, p.y, out);
    for (const PointerAction& a : out) p = {a.x, a.y};
  }
  return p;
}

std::initializer_list<double> kSteadyTwoSeconds = {0,   0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0,
                                                   1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0};

TEST(PointerSteer, AHeldDirectionStopsAtTheEdgeOfTheScreen) {
  struct Case {
    Direction d;
    Point from, to;
  } cases[] = {
      {Direction::Right, {600, 100}, {639, 100}},
      {Direction::Left, {30, 100}, {0, 100}},
      {Direction::Down, {100, 300}, {100, 349}},
      {Direction::Up, {100, 20}, {100, 0}},
  };
  for (const Case& c : cases) {
    Point p = steer(c.d, c.from, kSteadyTwoSeconds);
    EXPECT_EQ(p.x, c.to.x) << c.from.x << "," << c.from.y;
    EXPECT_EQ(p.y, c.to.y) << c.from.x << "," << c.from.y;
  }
}

// A stalled program (a tune, a long fill) polls late: the pointer must not jump across
// the screen for the time it missed.
TEST(PointerSteer, OneLateStepMovesNoFurtherThanATenthOfASecond) {
  Point p = steer(Direction::Right, {100, 100}, {0, 2.0, 5.0});
  EXPECT_GT(p.x, 101);
  EXPECT_LE(p.x, 101 + 2 * 50) << "at most two steps of a tenth of a second at 500 pixels a second";
}

TEST(PointerSteer, ArrowsHeldWhenTheKeysBecomeTheProgramsStopSteering) {
  PointerSteer s;
  s.set_keys_free(true);
  s.arrow(Direction::Right, true, false);
  std::vector<PointerAction> out;
  s.step(kStart, 100, 100, out);
  ASSERT_EQ(out.size(), 1u);
  s.set_keys_free(false);  // the press opened the timer entry
  EXPECT_FALSE(s.moving());
  out.clear();
  s.step(kStart + std::chrono::milliseconds(500), 101, 100, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
