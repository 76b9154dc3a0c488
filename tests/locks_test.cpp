// The locks end to end on the headless runner, set in the user's settings file or on the
// command line: a locked Quit is a press on nothing, Ctrl+Alt lets a parent past it, and
// a locked Ctrl+S writes nothing; each says so in the hint for a few seconds.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Script pieces are simply joined, so each one has to end in a newline.
const std::string kPastTitle = "wait 4\nkey a\nwait 0.5\n";
const std::string kOpenCar = "move 340 80\npress\nwait 0.001\nrelease\nwait 0.3\n";

// Returns the value between " name=" and the next space, or nothing if the name is absent. The
// leading space keeps a name from matching the end of a longer one. In "state loop=chooser x=1"
// the match is at 5, the value starts at 5 + 4 + 2 = 11 and reads "chooser". For the last value
// find gives npos, and substr stops at the end of the string.
std::string field(const std::string& state, const std::string& name) {
  size_t at = state.find(" " + name + "=");
  if (at == std::string::npos) return "";
  at += name.size() + 2;
  return state.substr(at, state.find(' ', at) - at);
}

// The user's settings file holds `settings`; the home folder is the test's own.
RunResult run_with_settings(const std::string& name, const std::string& settings, const std::string& script,
                            const std::string& options = "") {
  // The home folder depends on `name`, so runs that share a name also share whatever files the
  // earlier one left there.
  const std::string home = temp_path(name + "-home");
  std::filesystem::create_directories(home + "/.config/tintavel");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // run starts. Opening it replaces any earlier settings, even with an empty string.
  std::ofstream(home + "/.config/tintavel/tintavel.conf") << settings;
  // All three are overwritten, because an XDG folder set in the tester's own environment would
  // otherwise point outside this home. They stay set in the test process until the next call
  // changes them.
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  return run_headless(name, script, options);
}

TEST(Locks, ALockedQuitDoesNothingAndCtrlAltHeldLetsAParentQuit) {
  // Each of these two pieces asks for the state and the hint once, half a second after the click,
  // and so adds one entry to each expected list.
  const std::string chooser_quit = "click 40 315\nwait 0.5\nstate\nhint\n";
  const std::string colouring_quit = "click 40 318\nwait 0.5\nstate\nhint\n";
  struct Case {
    const char* name;
    std::string settings, options, script;
    // One entry for each state and hint line printed, in order. The two "closing" cases that ask
    // again five seconds later expect no further entry, as the run has ended by then. In the last
    // case a bare "hold" lets go of Ctrl and Alt before YES is clicked.
    std::vector<std::string> loops, hints;
  } cases[] = {
      {"chooser, the user's file", "lock-quit = yes\n", "", kPastTitle + chooser_quit + "wait 4\nhint\nstate\n",
       {"chooser", "chooser"}, {"Quit is locked", ""}},
      {"colouring: no prompt", "lock-quit = yes\n", "", kPastTitle + kOpenCar + colouring_quit,
       {"colouring"}, {"Quit is locked"}},
      {"kiosk locks it too", "kiosk = yes\n", "", kPastTitle + chooser_quit, {"chooser"}, {"Quit is locked"}},
      {"the command line locks it", "", "--lock-quit", kPastTitle + chooser_quit, {"chooser"}, {"Quit is locked"}},
      {"and unlocks it", "lock-quit = yes\n", "--no-lock-quit", kPastTitle + chooser_quit, {"closing"}, {""}},
      {"Ctrl alone is not enough", "lock-quit = yes\n", "", kPastTitle + "hold ctrl\n" + chooser_quit,
       {"chooser"}, {"Quit is locked"}},
      {"Ctrl+Alt in the chooser ends at once", "lock-quit = yes\n", "",
       kPastTitle + "hold ctrl alt\n" + chooser_quit + "wait 5\nstate\n", {"closing"}, {""}},
      {"Ctrl+Alt in colouring asks, and YES ends", "kiosk = yes\n", "",
       kPastTitle + kOpenCar + "hold ctrl alt\n" + colouring_quit + "hold\nclick 200 200\nwait 1\nstate\nwait 5\nstate\n",
       {"prompt", "closing"}, {"YES or NO?"}},
  };
  for (const Case& c : cases) {
    // All cases share one home, which works because the settings file is rewritten for each of
    // them.
    RunResult r = run_with_settings("locks-quit", c.settings, c.script, c.options);
    EXPECT_EQ(r.status, 0) << c.name << "\n" << r.err;
    std::vector<std::string> loops, hints;
    for (const std::string& s : lines_starting(r.out, "state ")) loops.push_back(field(s, "loop"));
    // Drops the five characters of "hint ", so a line without a message becomes the empty string
    // that the table expects.
    for (const std::string& h : lines_starting(r.out, "hint ")) hints.push_back(h.substr(5));
    // Whole lists are compared, so a missing or an extra line fails as well as a wrong one.
    EXPECT_EQ(loops, c.loops) << c.name << "\n" << r.out;
    EXPECT_EQ(hints, c.hints) << c.name << "\n" << r.out;
  }
}

// Locks never change what a screen shows: the press on a locked Quit leaves every pixel.
TEST(Locks, ALockedQuitLeavesTheScreenAsItWas) {
  const std::string before = temp_path("locked-before.dump"), after = temp_path("locked-after.dump");
  // The pointer is moved onto Quit before the first dump, so between the two dumps there is only
  // the press, its release and the waits.
  RunResult r = run_with_settings("locks-screen", "lock-quit = yes\n",
                                  kPastTitle + kOpenCar + "click 380 190\nmove 40 318\nwait 0.1\ndump " + before +
                                      "\npress\nwait 0.3\nrelease\nwait 0.2\ndump " + after + "\n");
  // Stops here if the run failed, as the dumps may then not have been written.
  ASSERT_EQ(r.status, 0) << r.err;
  Dump a = read_dump(before), b = read_dump(after);
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_TRUE(a.pixels == b.pixels && a.palette == b.palette);
  // Shows that the click at this spot did colour the picture. Without it, two equal dumps of some
  // other screen would pass too.
  EXPECT_EQ(a.at(380, 190), 1) << "the fill before it";
}

TEST(Locks, ALockedCtrlSWritesNothingAndTheCommandLineCanLiftTheLock) {
  // Colours an area first, so there is a change to save when Ctrl+S comes. The same script serves
  // both runs, and only the option differs.
  const std::string script = kPastTitle + kOpenCar + "click 380 190\nkey ctrl-s\nwait 0.1\nhint\n";
  RunResult locked = run_with_settings("locks-save", "lock-save = yes\n", script);
  ASSERT_EQ(locked.status, 0) << locked.err;
  EXPECT_EQ(lines_starting(locked.out, "hint "), std::vector<std::string>{"hint Saving is locked"});
  const std::string home = temp_path("locks-save-home");
  // Not even the folder may appear. The check relies on this home being used by no other run that
  // saves.
  EXPECT_FALSE(std::filesystem::exists(home + "/Pictures")) << locked.out;

  // Another name gives another home, so a file found below can only come from this run. The
  // settings still lock saving, and the option has to win over them.
  RunResult lifted = run_with_settings("locks-save-lifted", "lock-save = yes\n", script, "--no-lock-save");
  ASSERT_EQ(lifted.status, 0) << lifted.err;
  // The run prints the path of a saved file on a line of its own, so the lines that begin with
  // this folder are the files it saved.
  const std::vector<std::string> saved = lines_starting(lifted.out, temp_path("locks-save-lifted-home") + "/Pictures/");
  ASSERT_EQ(saved.size(), 1u) << lifted.out << lifted.err;
  EXPECT_TRUE(std::filesystem::exists(saved[0]));
  std::vector<std::string> hints = lines_starting(lifted.out, "hint ");
  ASSERT_EQ(hints.size(), 1u);
  // rfind with position 0 can match only at the start, which makes this a test of the prefix; the
  // rest of the file name is left open.
  EXPECT_EQ(hints[0].rfind("hint Saved: car-", 0), 0u) << hints[0];
}

}  // namespace
