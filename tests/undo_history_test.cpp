// The undo history on its own: what a step keeps, how many are kept, and what is left to
// bring back after a new step.
#include "workspace/undo_history.h"

#include <vector>

#include "services/screen.h"
#include "test_support.h"

namespace {

class UndoHistory : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    start_history();
  }
  // One step: a box of colour 1 + n % 14 at a place of its own.
  void step(int n) {
    begin_step();
    fill_box(at(10 + n % 20 * 20, 10 + n / 20 * 20), at(25 + n % 20 * 20, 25 + n / 20 * 20), 1 + n % 14);
    end_step();
  }
  std::vector<uint8_t> page() const { return {video_page0(), video_page0() + kPageSize}; }
};

TEST_F(UndoHistory, KeepsTheLastHundredStepsAndNoMore) {
  std::vector<uint8_t> after_first;
  for (int n = 0; n <= kHistorySteps; ++n) {
    step(n);
    if (n == 0) after_first = page();
  }
  for (int n = 0; n < kHistorySteps; ++n) ASSERT_TRUE(undo_step()) << n;
  EXPECT_FALSE(undo_step());
  EXPECT_EQ(page(), after_first) << "the oldest step is the one forgotten";
}

TEST_F(UndoHistory, AStepThatChangedNothingIsNone) {
  std::vector<uint8_t> blank = page();
  step(0);
  begin_step();
  end_step();
  ASSERT_TRUE(undo_step());
  EXPECT_EQ(page(), blank);
  EXPECT_FALSE(undo_step());
}

TEST_F(UndoHistory, ANewStepForgetsWhatWasTakenBack) {
  step(0);
  step(1);
  ASSERT_TRUE(undo_step());
  step(2);
  std::vector<uint8_t> now = page();
  EXPECT_FALSE(redo_step());
  EXPECT_EQ(page(), now);
}

TEST_F(UndoHistory, PutsBackEveryPixelOfAScatteredChangeAndKeepsLessThanTheScreen) {
  // Every third pixel of a wide band: runs joined over short gaps must still leave the
  // unchanged pixels as they were.
  for (int x = 0; x < 640; ++x) plot_point(at(x, 100), x % 5);
  std::vector<uint8_t> before = page();
  begin_step();
  for (int y = 90; y < 140; ++y)
    for (int x = y % 3; x < 640; x += 3) plot_point(at(x, y), 9);
  end_step();
  std::vector<uint8_t> after = page();
  EXPECT_LT(history_bytes(), static_cast<size_t>(640 * 50 + 4096));
  ASSERT_TRUE(undo_step());
  EXPECT_EQ(page(), before);
  ASSERT_TRUE(redo_step());
  EXPECT_EQ(page(), after);
}

}  // namespace
