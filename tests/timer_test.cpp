// The countdown timer in whole runs of the program on virtual time: the box read back
// from dumps, the alarm measured in the recorded sound.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// A press on the chooser's Timer button, then the answer at its prompt.
std::string enter_minutes(const std::string& answer) {
  return "click 580 315\nwait 0.3\ntype \"" + answer + "\"\nkey enter\nwait 0.3\n";
}

// The title takes its key and is over within four seconds.
const std::string kStart = "wait 1\nkey a\nwait 3\n";

// Row 40, columns 69..77 (the inside of the timer box) read as text twice: from all lit
// pixels and from those of `colour`, so both agree only if the text has that colour.
::testing::AssertionResult box_shows(const Dump& d, const std::string& text, int colour) {
  std::string any = cells_text(d.pixels.data(), 40, 69, 9), in_colour = cells_text(d.pixels.data(), 40, 69, 9, colour);
  if (any == text && in_colour == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the box shows \"" << any << "\", in colour " << colour << " \""
                                       << in_colour << "\", not \"" << text << "\"";
}

// The notes in a recorded WAV file: runs of sound parted by at least 10 ms of silence,
// with their frequency from the zero crossings.
struct Note {
  double start, length, hertz;
};
std::vector<Note> notes_in(const std::string& wav) {
  std::vector<Note> notes;
  if (wav.size() <= 44) return notes;
  size_t n = (wav.size() - 44) / 2;
  std::vector<int16_t> s(n);
  std::memcpy(s.data(), wav.data() + 44, n * 2);
  const double rate = 44100;
  size_t i = 0;
  while (i < n) {
    while (i < n && s[i] == 0) ++i;
    if (i == n) break;
    size_t begin = i, last = i, crossings = 0;
    for (size_t quiet = 0; i < n && quiet < 441; ++i) {
      if (s[i] == 0) {
        ++quiet;
        continue;
      }
      quiet = 0;
      if ((s[i] > 0) != (s[last] > 0)) ++crossings;
      last = i;
    }
    double length = (last - begin + 1) / rate;
    notes.push_back({begin / rate, length, crossings / 2.0 / length});
  }
  return notes;
}

}  // namespace

TEST(TimerRun, CountsDownTheMinutesOfTheClockAndRingsThenStartsAgain) {
  // Entered at 12:58 the alarm is due at minute 3; each dump lies mid-minute.
  struct Check {
    double at;  // seconds after the start at 12:58:00
    const char* box;
    int colour;
  } checks[] = {
      {5.5, "   5     ", 13},   {90, "   4     ", 13},   {150, "   3     ", 13},
      {210, "   2     ", 13},   {270, "   1     ", 13},
      {301.5, "Times Up ", 10},  // the alarm began as 13:03:00 came up
      {306, "   5     ", 13},    // armed again with the same minutes
  };
  std::string script = kStart + enter_minutes("5");
  double t = 1 + 3 + 0.1 + 0.3 + 0.3;
  for (const Check& c : checks) {
    script += "wait " + std::to_string(c.at - t) + "\ndump " + temp_path("timer-" + std::to_string(int(c.at))) + "\n";
    t = c.at;
  }
  std::string wav = temp_path("timer-alarm.wav");
  RunResult r = run_headless("timer-countdown", script, "--clock 12:58:00.00 --wav " + wav);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const Check& c : checks) {
    Dump d = read_dump(temp_path("timer-" + std::to_string(int(c.at))));
    ASSERT_TRUE(d.ok()) << c.at;
    EXPECT_TRUE(box_shows(d, c.box, c.colour)) << "at +" << c.at << " s";
  }

  // Four tunes of F then C start within the alarm's first 3 seconds, about 0.82 s apart.
  std::vector<Note> notes = notes_in(read_file(wav));
  ASSERT_EQ(notes.size(), 8u);
  for (size_t i = 0; i < notes.size(); ++i) {
    double hertz = i % 2 ? 523.25 : 698.46;
    EXPECT_NEAR(notes[i].hertz, hertz, 5) << "note " << i;
    EXPECT_NEAR(notes[i].length, 0.36, 0.02) << "note " << i;
    if (i >= 2) {
      EXPECT_NEAR(notes[i].start - notes[i - 2].start, 0.82, 0.03) << "tune " << i / 2;
    }
  }
  EXPECT_LT(notes[6].start - notes[0].start, 3.0);
}

TEST(TimerRun, OnlyOneToFortyFiveMinutesSetItRunning) {
  struct Case {
    const char* answer;
    const char* box;
  } cases[] = {
      {"45", "   45    "}, {"0", "  Timer  "},  {"45", "   45    "},
      {"46", "  Timer  "}, {"45", "   45    "}, {"-3", "  Timer  "},
  };
  std::string script = kStart;
  for (size_t i = 0; i < std::size(cases); ++i)
    script += enter_minutes(cases[i].answer) + "dump " + temp_path("timer-entry-" + std::to_string(i)) + "\n";
  RunResult r = run_headless("timer-entries", script);
  ASSERT_EQ(r.status, 0) << r.err;
  for (size_t i = 0; i < std::size(cases); ++i) {
    Dump d = read_dump(temp_path("timer-entry-" + std::to_string(i)));
    ASSERT_TRUE(d.ok()) << i;
    EXPECT_TRUE(box_shows(d, cases[i].box, 13)) << "entry " << i << ": " << cases[i].answer;
  }
}

TEST(TimerRun, BadAnswerAsksAgainAndNothingTicksMeanwhile) {
  // The prompt waits across a minute; a tick would write " Timer " over it.
  std::string ask = temp_path("timer-redo-ask"), again = temp_path("timer-redo-again"),
              set = temp_path("timer-redo-set");
  RunResult r = run_headless("timer-redo",
                             kStart + "click 580 315\nwait 0.3\ntype \"abc\"\nwait 61\ndump " + ask +
                                 "\nkey enter\nwait 0.3\nstate\ndump " + again +
                                 "\ntype \"7\"\nkey enter\nwait 0.3\nstate\ndump " + set + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  Dump d = read_dump(ask);
  ASSERT_TRUE(d.ok());
  EXPECT_TRUE(box_shows(d, "Time? abc", 14)) << "the answer being typed";

  d = read_dump(again);
  ASSERT_TRUE(d.ok());
  EXPECT_TRUE(box_shows(d, "Time? abc", 14)) << "the first answer stays";
  // Below the answer's own line end: the message, then the prompt on the last row.
  EXPECT_EQ(cells_text(d.pixels.data(), 42, 1, 15, 14), "Redo from start");
  EXPECT_EQ(cells_text(d.pixels.data(), 43, 1, 6, 14), "Time? ");
  EXPECT_NE(r.out.find("loop=timer"), std::string::npos) << r.out;

  d = read_dump(set);
  ASSERT_TRUE(d.ok());
  // The answer's line end on row 43 scrolled the screen; the main screen is put back whole.
  EXPECT_EQ(cells_text(d.pixels.data(), 2, 6, 9), " Quorvane");
  EXPECT_EQ(cells_text(d.pixels.data(), 41, 4, 4), "Quit");
  EXPECT_EQ(cells_text(d.pixels.data(), 42, 1, 15, 14), std::string(15, ' '));
  EXPECT_EQ(cells_text(d.pixels.data(), 40, 69, 8), "   7    ");
  EXPECT_EQ(cells_text(d.pixels.data(), 40, 69, 8, 13), "   7    ");
  EXPECT_NE(r.out.find("loop=chooser"), std::string::npos) << r.out;
}

TEST(TimerRun, AnAnswerThatRanOutOfTheBoxLeavesNoTrace) {
  // Eight blanks reach row 41 over the Quit button; rubbed out again, the answer is 7.
  std::string before = temp_path("timer-long-before"), after = temp_path("timer-long-after");
  RunResult r = run_headless("timer-long", kStart + "dump " + before + "\nclick 580 315\nwait 0.3\n" +
                                               "type \"        \"\nwait 0.1\nkey backspace backspace backspace backspace " +
                                               "backspace backspace backspace\nwait 0.1\ntype \"7\"\nkey enter\nwait 0.3\n" +
                                               "move 300 200\nwait 0.2\ndump " + after + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  Dump b = read_dump(before), a = read_dump(after);
  ASSERT_TRUE(b.ok() && a.ok());
  int changed = 0;
  for (int y = 296; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      if ((x < 544 || x > 623 || y < 312 || y > 319) && a.at(x, y) != b.at(x, y)) ++changed;
  EXPECT_EQ(changed, 0) << "pixels changed outside the timer box's text row";
  EXPECT_TRUE(box_shows(a, "   7     ", 13));
}

TEST(TimerRun, MinuteSpentInTheSaverRingsNoAlarm) {
  // One minute from 12:58:10 is due at 12:59, all of which the saver covers.
  std::string after = temp_path("timer-saver-after"), wav = temp_path("timer-saver.wav");
  RunResult r = run_headless("timer-saver",
                             kStart + enter_minutes("1") + "click 80 85\nwait 15\nclick 10 10\nwait 100\n" +
                                 "key space\nwait 0.5\nstate\ndump " + after + "\n",
                             "--clock 12:58:10.00 --wav " + wav);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("loop=colouring"), std::string::npos) << r.out;
  Dump d = read_dump(after);
  ASSERT_TRUE(d.ok());
  EXPECT_TRUE(box_shows(d, "   59    ", 13)) << "after the saver at 13:00";
  EXPECT_TRUE(notes_in(read_file(wav)).empty());
}
