// A press is never shorter than the program can see: the latch itself, and quick clicks on
// crayons in a headless run.
#include "platform/press_latch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

using platform::PressLatch;

// Each step: the left button's edge (or none), then a reading at `t`.
struct Step {
  double t;
  int edge;  // 1 down, -1 up, 0 none
  int read;  // the bits the reading gives
};

TEST(PressLatch, AShortPressIsReadDownTwiceAndLastsItsTime) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"both edges before any reading", {{0, 1, -2}, {0, -1, 1}, {0.001, 0, 1}, {0.049, 0, 1}, {0.05, 0, 0}}},
      {"a late release still needs two readings", {{0, 1, -2}, {0.2, -1, 1}, {0.201, 0, 1}, {0.202, 0, 0}}},
      {"read twice, then released early", {{0, 1, 1}, {0.01, 0, 1}, {0.02, -1, 1}, {0.04, 0, 1}, {0.06, 0, 0}}},
      {"a long press ends at its release", {{0, 1, 1}, {0.1, 0, 1}, {0.2, -1, 0}}},
      {"a new press before the old one ends", {{0, 1, -2}, {0, -1, 1}, {0.01, 1, 1}, {0.02, -1, 1}, {0.055, 0, 1}, {0.065, 0, 0}}},
  };
  for (const Case& c : cases) {
    PressLatch latch;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      if (s.edge) latch.press(0, s.edge > 0, s.t);
      if (s.read == -2) continue;  // an edge alone, before any reading
      EXPECT_EQ(latch.read(s.t), s.read) << c.name << ", step " << i;
    }
    EXPECT_FALSE(latch.holding()) << c.name;
  }
}

TEST(PressLatch, EachButtonHasItsOwnAndALostReleaseLetsGoOfAll) {
  PressLatch latch;
  latch.press(0, true, 0);
  latch.press(1, true, 0);
  latch.press(1, false, 0);
  EXPECT_TRUE(latch.holding());
  EXPECT_EQ(latch.read(0), 3);
  EXPECT_EQ(latch.read(0.06), 3);
  EXPECT_EQ(latch.read(0.07), 1) << "the right button's short press is over";
  EXPECT_FALSE(latch.holding());
  latch.press(2, true, 0.07);
  latch.release_all(0.08);
  EXPECT_EQ(latch.read(0.2), 4) << "the middle button was never read down";
  EXPECT_EQ(latch.read(0.2), 4);
  EXPECT_EQ(latch.read(0.2), 0);
}

// Press and release in the same instant, as a quick click sends them: the palette reads
// the mouse again after the loop's reading, and still finds the button down.
TEST(PressLatch, QuickClicksOnCrayonsPickThem) {
  struct Crayon {
    int x, y;
    const char* tile;
  } crayons[] = {{531, 55, "tile=FF0000FFFF0000FF"}, {535, 95, "tile=FF00FFFFFF00FFFF"},
                 {606, 290, "tile=FF9BC8FD"},         {606, 215, "tile=FF30303130C1FF"}};
  std::string script = "wait 4\nkey a\nwait 0.5\nclick 340 80\nwait 0.3\n";
  for (const Crayon& c : crayons)
    script += "move " + std::to_string(c.x) + " " + std::to_string(c.y) + "\npress\nrelease\nwait 0.2\nstate\n";
  RunResult r = run_headless("quick_crayons", script);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> states = lines_starting(r.out, "state ");
  ASSERT_EQ(states.size(), std::size(crayons)) << r.out;
  for (size_t i = 0; i < states.size(); ++i) {
    EXPECT_NE(states[i].find("loop=colouring page=1 picture=4"), std::string::npos) << states[i];
    EXPECT_NE(states[i].find(crayons[i].tile), std::string::npos) << states[i];
  }
}

}  // namespace
