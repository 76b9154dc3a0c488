/*
 * Checks what the button press feedback leaves behind, starting from a freshly drawn main screen
 * with a mouse detected. The tests compare copies of the button bar taken before and after a
 * press, and also look at the time taken, the label text and the pointer's hide count.
 */
#include "workspace/buttons.h"

#include <functional>
#include <vector>

#include "services/mouse.h"
#include "services/screen.h"
#include "services/text.h"
#include "test_support.h"
#include "workspace/main_screen.h"

namespace {

class Buttons : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    int answer;
    detect_mouse(answer);
    draw_main_screen();
  }
  static std::vector<uint8_t> bar() {  // the button bar, y 305..340
    // The end row is exclusive: rows 305 to 340 are 36 rows of 640 bytes.
    return std::vector<uint8_t>(screen().pages[0] + 305 * 640, screen().pages[0] + 341 * 640);
  }
};

TEST_F(Buttons, FeedbackEndsWithTheStartUpFaceAgain) {
  struct Case {
    const char* name;
    std::function<void()> press;
  } cases[] = {{"Clear", press_feedback_clear},
               {"New Picture", press_feedback_new_picture},
               {"Page", press_feedback_page}};
  for (const Case& c : cases) {
    std::vector<uint8_t> before = bar();
    // Taken from the test machine's clock; the two checks below allow 0.52 to 0.60 seconds.
    double t0 = machine->elapsed();
    c.press();
    EXPECT_EQ(bar(), before) << c.name;
    // 0.3 s of wait, then the pause string of about 0.22 s.
    EXPECT_GE(machine->elapsed() - t0, 0.3 + 0.22) << c.name;
    EXPECT_LE(machine->elapsed() - t0, 0.3 + 0.06 + 0.23 + 0.01) << c.name;
  }
}

TEST_F(Buttons, QuitsUpperLeftOutlineComesBackOnePixelToTheRight) {
  std::vector<uint8_t> before = bar();
  press_feedback_quit();
  std::vector<uint8_t> after = bar();
  // Start-up drew the left bevel line at x 10; the released face draws it at x 11.
  for (int y = 314; y <= 336; ++y) {
    // The copy starts at y 305, so y 314 begins at index 9 * 640 = 5760.
    int row = (y - 305) * 640;
    EXPECT_EQ(after[row + 11], 7) << y;
  }
  int changed = 0;
  for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
  // Makes sure the press altered something; otherwise the check of the area outside the face would
  // pass without proving anything.
  EXPECT_GT(changed, 0);
  // Nothing changes outside the Quit face.
  for (size_t i = 0; i < before.size(); ++i)
    if (int(i % 640) > 70) ASSERT_EQ(before[i], after[i]) << i % 640 << "," << 305 + i / 640;
}

TEST_F(Buttons, PageFeedbackPrintsNoLabel) {
  // Puts a label there by hand, so feedback that printed its own would overwrite these six
  // characters.
  set_text_colour(11);
  set_cursor(41, 57);
  print_line("Page 2");
  press_feedback_page();
  EXPECT_EQ(screen_text(41, 57, 6), "Page 2");
}

TEST_F(Buttons, FeedbackLeavesAHiddenPointerHidden) {
  show_pointer();
  hide_pointer();
  // Hidden twice after one show, so the count is -2. Feedback has to balance its hides and shows
  // to keep that; forcing the pointer visible would fail here.
  hide_pointer();
  press_feedback_clear();
  EXPECT_EQ(mouse_state().count, -2);
}

}  // namespace
