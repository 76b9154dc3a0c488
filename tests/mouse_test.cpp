/*
 * Checks the mouse calls against a headless backend that the tests steer by warping the pointer
 * and setting the buttons. The fixture runs detection first, because the visibility count and the
 * readings start from the state detection leaves. Two tests attach a backend of their own, one
 * with buttons under the test's control and one with no mouse, and must detect again before
 * reading. The remaining tests follow a pointer shape from strings of binary digits, through a
 * 64-byte table, into the installed masks.
 */
#include "services/mouse.h"

#include <vector>

#include "services/clock.h"
#include "services/machine.h"

#include "test_support.h"
#include "workspace/pointer_shape.h"

namespace {

// Detection answers through its reference argument, -1 for a mouse and 0 for none. Each test of
// this fixture therefore starts with a mouse found and the pointer hidden at count -1.
class Mouse : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    int answer = 0;
    detect_mouse(answer);
    EXPECT_EQ(answer, -1);
  }
};

// The count runs -1, 0, -1, -2, -1, so one show after two hides is not enough. The next show
// reaches 0, and a further show stays there, so a single hide always hides again.
TEST_F(Mouse, VisibilityNestsAsACount) {
  EXPECT_EQ(mouse_state().count, -1);  // hidden after detection
  show_pointer();
  hide_pointer();
  hide_pointer();
  show_pointer();
  EXPECT_EQ(mouse_state().count, -1);
  show_pointer();
  EXPECT_EQ(mouse_state().count, 0);
  show_pointer();
  EXPECT_EQ(mouse_state().count, 0);
}

TEST_F(Mouse, ReadingsAreClampedToTheLimitsOfTheProgramsCall) {
  // The limits are given as text cells, row before column, while readings are in pixels: column 80
  // gives (80 - 1) * 8 = 632 and row 41 gives (41 - 1) * 8 = 320.
  confine_pointer(1, 1, 41, 80);
  struct Case {
    int x, y, ex, ey;
  } cases[] = {{700, 400, 632, 320}, {-5, -5, 0, 0}, {632, 320, 632, 320}, {100, 200, 100, 200}};
  for (const Case& c : cases) {
    machine->warp_pointer(c.x, c.y);
    int x, y, b;
    read_mouse(x, y, b);
    EXPECT_EQ(x, c.ex) << c.x << "," << c.y;
    EXPECT_EQ(y, c.ey) << c.x << "," << c.y;
  }
}

TEST_F(Mouse, PlacePointerMovesTheReadingAndTheSystemPointer) {
  place_pointer(380, 308);
  int x, y, b;
  read_mouse(x, y, b);
  EXPECT_EQ(x, 380);
  EXPECT_EQ(y, 308);
}

// Polls that are not readings of the mouse (the clock's, the keys') take the buttons in
// too: a short press they saw is still read by the loop and by what it hit, where it was.
TEST_F(Mouse, AShortPressIsReadByTheLoopAndWhatItHitWhereItWas) {
  struct Held : platform::HeadlessBackend {
    int buttons = 0;
    void poll(platform::Input& in, bool caps_lock, int idle_wait_ms) override {
      HeadlessBackend::poll(in, caps_lock, idle_wait_ms);
      // Set after the base poll, so that whatever it stored for the buttons is replaced.
      in.buttons = buttons;
    }
  } held;
  attach_backend(&held);
  int answer = 0;
  detect_mouse(answer);
  auto press = [&](bool down) {
    held.buttons = down;
    // The pointer stands in a different place for down and up, so the x of a reading tells which
    // moment it reports.
    if (down) held.warp_pointer(100, 200);
    else held.warp_pointer(300, 100);
  };
  auto reads = [](std::vector<int> expected, const char* what) {
    for (size_t i = 0; i < expected.size(); ++i) {
      int x, y, b;
      read_mouse(x, y, b);
      EXPECT_EQ(b, expected[i]) << what << ", reading " << i;
      EXPECT_EQ(x, b ? 100 : 300) << what << ", reading " << i;
    }
  };
  press(true);
  pump();
  press(false);
  // The pump alone saw this press, so it is owed twice, to the loop and to what it hit, and both
  // readings give x 100 although the pointer is already at 300.
  reads({1, 1, 0}, "seen by another poll only");
  press(true);
  reads({1}, "read while held");
  press(false);
  // The loop has had its reading of this press, so only one more is owed after the release.
  reads({1, 0}, "let go right after the loop read it");
  press(true);
  reads({1, 1, 1}, "held");
  press(false);
  reads({0}, "held across readings");
  press(true);
  pump();
  press(false);
  // A press that ended this long ago is dropped instead of being delivered late.
  wait_seconds(0.3f);
  reads({0}, "ended a while before the loop looked");
  // The attached backend is a local of this test, so the fixture's own goes back before the local
  // is destroyed.
  attach_backend(machine.get());
}

TEST_F(Mouse, ShortShapeTablesAreNotInstalled) {
  auto before = mouse_state().image;
  // One byte short of the 64 a table needs, so neither the hot spot nor the masks may change.
  set_pointer_shape(8, 0, std::string(63, '\xFF'));
  EXPECT_EQ(mouse_state().image.hot_x, before.hot_x);
  EXPECT_EQ(mouse_state().image.pointer_mask[5], before.pointer_mask[5]);
  set_pointer_shape(8, 0, pointer_shape_table());
  EXPECT_EQ(mouse_state().image.hot_x, 8);
  EXPECT_EQ(mouse_state().image.pointer_mask[0], 384);
  EXPECT_EQ(mouse_state().image.screen_mask[7], 0xFFFF);
}

// Sixteen digits fill a signed word, so a leading 1 makes the value negative: 1 and fifteen zeros
// is -32768. Shorter strings count from the right, as 101 is 5, and an empty one is 0.
TEST(PointerShape, RowBitsReadAsASignedWord) {
  struct Case {
    const char* digits;
    int value;
  } cases[] = {{"0000000110000000", 384}, {"1000000000000000", -32768}, {"1111111111111111", -1},
               {"0001111111111000", 8184}, {"101", 5}, {"", 0}, {"0x1", 1}};
  for (const Case& c : cases) EXPECT_EQ(row_bits_value(c.digits), c.value) << c.digits;
}

TEST(PointerShape, TableHoldsTheMasksLowByteFirst) {
  std::string t = pointer_shape_table();
  // Two masks of 16 rows at two bytes a row make 64 bytes. The screen mask fills bytes 0 to 31 and
  // the pointer mask starts at byte 32, where 384 (0x0180) is stored as 0x80, then 0x01.
  ASSERT_EQ(t.size(), 64u);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(static_cast<unsigned char>(t[i]), 255) << i;
  EXPECT_EQ(static_cast<unsigned char>(t[32]), 384 & 0xFF);  // row 1, low byte
  EXPECT_EQ(static_cast<unsigned char>(t[33]), 384 >> 8);
  EXPECT_EQ(static_cast<unsigned char>(t[63]), 0x0FF0 >> 8);  // row 16, high byte
}

struct NoMouse : MachineTest {};

TEST_F(NoMouse, EveryOperationDoesNothingAndReadsZero) {
  struct Absent : platform::HeadlessBackend {
    bool mouse_present() override { return false; }
  } absent;
  attach_backend(&absent);
  int answer = 7;
  detect_mouse(answer);
  EXPECT_EQ(answer, 0);
  absent.warp_pointer(100, 100);
  // Values other than zero, so the zeros below prove that the call wrote all three.
  int x = 5, y = 6, b = 7;
  read_mouse(x, y, b);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(b, 0);
  show_pointer();
  EXPECT_EQ(mouse_state().count, -1);
  attach_backend(machine.get());
}

}  // namespace
