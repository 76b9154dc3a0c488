#include "workspace/title_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "services/clock.h"
#include "services/errors.h"
#include "services/font.h"
#include "services/keyboard.h"
#include "services/machine.h"
#include "services/screen.h"
#include "services/text.h"
#include "test_support.h"

namespace {

using Pixels = std::vector<uint8_t>;

Pixels live_page() { return {video_page0(), video_page0() + kPageSize}; }

uint8_t at_xy(const Pixels& p, int x, int y) { return p[y * kScreenWidth + x]; }

// True when cell (row, column) shows `code` in `colour` on black.
bool cell_shows(const Pixels& p, int row, int column, uint8_t code, uint8_t colour) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool on = font::glyphs8[code][y] & (0x80 >> x);
      if (at_xy(p, (column - 1) * 8 + x, (row - 1) * 8 + y) != (on ? colour : 0)) return false;
    }
  return true;
}

// The one colour a letter's cell is drawn in, or -1 when it is not one glyph on black.
int letter_colour(const Pixels& p, int row, int column, char letter) {
  for (int c = 1; c <= 15; ++c)
    if (cell_shows(p, row, column, static_cast<uint8_t>(letter), c)) return c;
  return -1;
}

TEST_F(MachineTest, TitlePauseEndsWhenTheSecondsFieldHasMovedOnByN) {
  struct Case {
    double start;  // seconds after 12:00:00
    int n;
    const char* ends_at;
  } cases[] = {
      {0.0, 1, "12:00:01"},   // the field turns over at the half second (it is rounded)
      {30.7, 1, "12:00:32"},
      {58.7, 1, "12:01:00"},  // 59 to 00 counts as moving on by one
      {58.7, 0, "12:00:59"},  // at once
  };
  for (const Case& c : cases) {
    // A pause that never ends runs into the end of this script instead of hanging.
    platform::Script stop;
    std::string error;
    ASSERT_TRUE(platform::parse_script("wait 5\n", stop, error)) << error;
    machine = std::make_unique<platform::HeadlessBackend>(12 * 3600.0 + c.start, stop, true);
    attach_backend(machine.get());
    double t0 = machine->elapsed();
    try {
      title_pause(c.n);
    } catch (const ProgramExit&) {
      ADD_FAILURE() << "never ended, start +" << c.start << " n " << c.n;
      continue;
    }
    EXPECT_EQ(clock_text(), c.ends_at) << "start +" << c.start << " n " << c.n;
    EXPECT_LT(machine->elapsed() - t0, 1.0) << "start +" << c.start << " n " << c.n;
  }
}

TEST_F(MachineTest, TitlePauseIsCutShortByAKeyWhichItTakes) {
  push_key("a");
  push_key("b");
  double t0 = machine->elapsed();
  title_pause(1);
  EXPECT_LT(machine->elapsed() - t0, 0.01);
  EXPECT_EQ(read_key(), "b");
  EXPECT_EQ(read_key(), "");
}

// The whole title on a scripted machine: keys and dumps at moments of virtual time.
class TitleRun : public MachineTest {
 protected:
  // `script` in the headless script language; the run stops with ProgramExit at its end.
  void start(const std::string& script) {
    ASSERT_NO_FATAL_FAILURE(run_script(script));
    set_screen_mode(9);
    set_text_grid(80, 43);
    clear_screen();
  }
  // False when the title was still waiting as the script ended.
  static bool title_returned() {
    try {
      show_title_screen();
      return true;
    } catch (const ProgramExit&) {
      return false;
    }
  }
  static Pixels dumped(const std::string& name) {
    Dump d = read_dump(temp_path(name));
    EXPECT_TRUE(d.ok()) << name;
    return d.pixels;
  }
};

TEST_F(TitleRun, KeyDuringTheNamesIsSpentAndTheLogoFliesNinetyPixelsRight) {
  std::string figure = temp_path("title-figure.dump"), flown = temp_path("title-flown.dump");
  start("wait 0.1\nkey a\n"         // while the maker's name is being written
        "wait 0.9\ndump " + figure + "\n"  // the figure stands where it was drawn
        "wait 7\ndump " + flown + "\n"
        "wait 1\nkey b\nwait 5\n");
  ASSERT_TRUE(title_returned());
  EXPECT_GT(machine->elapsed(), 9.0) << "the first key must not end the title";
  EXPECT_LT(machine->elapsed(), 9.1) << "the second key ends it at once";
  EXPECT_EQ(read_key(), "") << "the key is dropped";

  Pixels before = dumped("title-figure.dump"), after = dumped("title-flown.dump");
  // A few pixels of the figure where it was drawn: inside each part, and the initials.
  struct Spot {
    int x, y;
    uint8_t colour;
    const char* part;
  } spots[] = {
      {190, 180, 9, "back wing"}, {250, 185, 9, "front wing"}, {230, 200, 7, "body"},
      {200, 225, 9, "lower wing"}, {295, 197, 12, "nose"},     {275, 195, 2, "window"},
      {280, 194, 14, "window spot"}, {240, 194, 6, "top"},     {186, 187, 15, "Q"},
      {191, 187, 15, "V"}, {190, 187, 9, "gap between the initials"}, {300, 200, 1, "tip"},
  };
  for (const Spot& s : spots) {
    EXPECT_EQ(at_xy(before, s.x, s.y), s.colour) << s.part << " as drawn";
    EXPECT_EQ(at_xy(after, s.x + 90, s.y), s.colour) << s.part << " after the flight";
  }
  // The whole block stands 90 pixels right, and the streak left of it is gone.
  for (int y = 170; y <= 250; ++y)
    for (int x = 160; x <= 310; ++x)
      ASSERT_EQ(at_xy(after, x + 90, y), at_xy(before, x, y)) << x << "," << y;
  for (int y = 170; y <= 250; ++y)
    for (int x = 0; x < 250; ++x) ASSERT_EQ(at_xy(after, x, y), 0) << "streak at " << x << "," << y;

  // While it waits: the texts, and the prompt below the logo.
  const char* maker = "QUORVANE";
  for (int i = 0; i < 8; ++i) EXPECT_GT(letter_colour(after, 6, 31 + i, maker[i]), 0) << maker[i];
  std::string presents = "      P R E S E N T S", version = "       Version 3.1 ",
              product = "    TINTAVEL", prompt = "    Press ANY key to Start  ";
  struct Line {
    int row, column, colour;
    const std::string& text;
  } lines[] = {{10, 28, 14, presents}, {14, 28, 12, version}, {18, 28, 10, product}, {40, 27, 7, prompt}};
  for (const Line& l : lines)
    for (size_t i = 0; i < l.text.size(); ++i)
      EXPECT_TRUE(cell_shows(after, l.row, l.column + int(i), l.text[i], l.colour)) << l.text << " at " << i;
}

TEST_F(TitleRun, LeavesRowsOneToFortyOneBlackButTheLoadingMessage) {
  start("wait 6\nkey space\nwait 5\n");
  // What lies below row 41 is not the title's to wipe.
  fill_box(at(0, 328), at(639, 349), 5);
  ASSERT_TRUE(title_returned());
  Pixels p = live_page();
  const std::string message = "PROGRAM IS BEING LOADED PLEASE WAIT";
  for (size_t i = 0; i < message.size(); ++i)
    EXPECT_TRUE(cell_shows(p, 2, 18 + int(i), message[i], 11)) << message[i] << " at " << i;
  for (int y = 0; y < 328; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      bool in_message = y >= 8 && y < 16 && x >= 8 * 17 && x < 8 * 52;
      if (!in_message) {
        ASSERT_EQ(at_xy(p, x, y), 0) << x << "," << y;
      }
    }
  for (int y = 328; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(at_xy(p, x, y), 5) << x << "," << y;
}

TEST_F(TitleRun, WithoutAKeyTheLettersShimmerOnAndOn) {
  std::string a = temp_path("title-shimmer-a.dump"), b = temp_path("title-shimmer-b.dump");
  start("wait 20\ndump " + a + "\nwait 0.1\ndump " + b + "\nwait 40\n");
  EXPECT_FALSE(title_returned());
  const char* maker = "QUORVANE";
  std::vector<int> seen[2];
  int k = 0;
  for (const char* name : {"title-shimmer-a.dump", "title-shimmer-b.dump"}) {
    Pixels p = dumped(name);
    for (int i = 0; i < 8; ++i) seen[k].push_back(letter_colour(p, 6, 31 + i, maker[i]));
    ++k;
  }
  for (const std::vector<int>& colours : seen)
    for (int i = 0; i < 8; ++i) {
      ASSERT_GE(colours[i], 1) << maker[i];
      ASSERT_LE(colours[i], 13) << maker[i];
      // One step of the counter from each letter to the next, 13 wrapping to 1.
      if (i > 0) {
        EXPECT_EQ(colours[i], colours[i - 1] % 13 + 1) << maker[i];
      }
    }
  EXPECT_NE(seen[0], seen[1]) << "the pattern moves";
}

TEST(TitleProgram, StartsTheProgramAndHandsOverOnlyOnAKeyAtTheShimmer) {
  RunResult r = run_headless("title-program", "wait 0.2\nkey a\nwait 8\nstate\nkey b\nwait 0.5\nstate\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("state t=8.200 loop=title"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("state t=8.700 loop=chooser"), std::string::npos) << r.out;
}

}  // namespace
