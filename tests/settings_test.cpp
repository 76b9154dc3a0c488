// Settings files: what each line sets, what a line that cannot be used says, the order of
// the machine's file, the user's and the command line, and what --settings prints.
#include "app/settings.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "test_support.h"

namespace {

// The second half of the unknown-key message. The tests below compare messages for equality, so a
// key added, renamed or moved in the settings needs the same change here.
const std::string kKeys =
    "the keys are fullscreen, scale, mute, keyboard-pointer, pictures, colourings, lock-quit, lock-save, lock-print, kiosk";

// The newline goes after each message, not between them, so an empty list gives an empty string.
std::string join(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The settings as one line each, to compare a whole case at once.
std::string summary(const Settings& s) {
  // The flags print as 0 or 1, and scale 0 stands for auto, also when no line sets it. The lock
  // keys and kiosk are not in this line; the --settings run further down compares those.
  std::string out = "fullscreen=" + std::to_string(s.fullscreen) + " scale=" + std::to_string(s.scale) +
                    " mute=" + std::to_string(s.mute) + " keyboard-pointer=" + std::to_string(s.keyboard_pointer) +
                    " pictures=";
  // A semicolon ends each folder: none reads "pictures=", two read "pictures=a;b;". Colourings
  // show only when set, so cases that leave them alone need not mention them.
  for (const std::string& p : s.pictures) out += p + ";";
  if (!s.colourings.empty()) out += " colourings=" + s.colourings;
  return out;
}

TEST(SettingsFile, EachLineSetsItsKeyAndALineThatCannotBeUsedIsNamedWhileTheRestApplies) {
  const std::string dir = temp_path("settings-pictures");
  // This folder must exist, since a pictures folder that cannot be read is refused. Its name holds
  // a '#' with no blank before it: from "~/a#1 #the school's" only the second '#' may start a
  // comment, and "~/" becomes the HOME set below.
  std::filesystem::create_directories(dir + "/a#1");
  setenv("HOME", dir.c_str(), 1);
  struct Case {
    const char* name;
    std::string text;
    std::string applied;
    std::vector<std::string> problems;
  } cases[] = {
      {"every key", "fullscreen = yes\nscale = 3\nmute = on\nkeyboard-pointer = TRUE\npictures = " + dir + "\n",
       "fullscreen=1 scale=3 mute=1 keyboard-pointer=1 pictures=" + dir + ";", {}},
      {"comments, blanks, CR and a byte order mark; '#' inside a value stays",
       "\xEF\xBB\xBF# a parent's note\r\n\r\n  mute=yes   # quiet please\r\npictures = ~/a#1 #the school's\n",
       "fullscreen=0 scale=0 mute=1 keyboard-pointer=0 pictures=" + dir + "/a#1;", {}},
      {"a later line wins", "scale = 2\nscale = auto\nmute = 1\nmute = 0\n",
       "fullscreen=0 scale=0 mute=0 keyboard-pointer=0 pictures=", {}},
      {"unknown key", "fulscreen = yes\nmute = yes\n", "fullscreen=0 scale=0 mute=1 keyboard-pointer=0 pictures=",
       {"f.conf:1: unknown key 'fulscreen'; " + kKeys}},
      {"bad values", "fullscreen = maybe\nscale = 17\nscale = 2.5\nscale = 4\nmute = yes\n",
       "fullscreen=0 scale=4 mute=1 keyboard-pointer=0 pictures=",
       {"f.conf:1: fullscreen: 'maybe' is not yes or no",
        "f.conf:2: scale: '17' is not a whole number 1 to 16, or auto",
        "f.conf:3: scale: '2.5' is not a whole number 1 to 16, or auto"}},
      {"folders: relative, missing", "pictures = pics\npictures = " + dir + "/none\nmute = yes\n",
       "fullscreen=0 scale=0 mute=1 keyboard-pointer=0 pictures=",
       {"f.conf:1: pictures: a folder's full path (starting with / or ~/), not 'pics'",
        "f.conf:2: pictures: cannot read the folder " + dir + "/none"}},
      {"the colourings' folder need not be there yet, but must stand on its own",
       "colourings = ~/kept\ncolourings = kept\n",
       "fullscreen=0 scale=0 mute=0 keyboard-pointer=0 pictures= colourings=" + dir + "/kept",
       {"f.conf:2: colourings: a folder's full path (starting with / or ~/), not 'kept'"}},
      {"not key = value, and a name that would forge a line", "mute\n\x1b[31mred = \nmute = yes\n",
       "fullscreen=0 scale=0 mute=1 keyboard-pointer=0 pictures=",
       {"f.conf:1: 'mute' is not key = value",
        "f.conf:2: unknown key '\\x1b[31mred'; " + kKeys}},
  };
  for (const Case& c : cases) {
    // Fresh settings for each case, so nothing carries over from the one before. Within a case the
    // lines build on each other: scale = 17 and scale = 2.5 are refused with a message each, then
    // scale = 4 still applies.
    Settings s;
    std::vector<std::string> problems;
    apply_settings_text(c.text, "f.conf", s, problems);
    EXPECT_EQ(summary(s), c.applied) << c.name;
    EXPECT_EQ(join(problems), join(c.problems)) << c.name;
  }
}

TEST(SettingsFile, WhatIsNotAPlainSmallFileIsRefusedWithoutWaiting) {
  const std::string fifo = temp_path("settings-fifo"), big = temp_path("settings-big"),
                    dir = temp_path("settings-dir");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // no writer: a blocking open would wait for ever
  // 11 + 70000 + 1 bytes make 70012, over the limit of 65536. The first line is good and the
  // second is one long comment, so only the size can get the file refused; mute staying off shows
  // that none of it was applied.
  std::ofstream(big) << "mute = yes\n" << std::string(70000, '#') << "\n";
  std::filesystem::create_directories(dir);
  Settings s;
  std::vector<std::string> problems;
  // The missing file comes last and adds no message: having no settings file is not a mistake.
  for (const std::string& p : {fifo, big, dir, temp_path("settings-missing")}) apply_settings_file(p, s, problems);
  EXPECT_EQ(join(problems), fifo + ": not a plain file\n" + big + ": larger than 64 KiB, not a settings file\n" +
                                dir + ": not a plain file\n");
  EXPECT_FALSE(s.mute);
}

// The machine's file, then the user's, then the command line, key by key; and what
// --settings prints of it, run as a user would.
TEST(SettingsFile, TheUsersFileOverridesTheMachinesAndTheCommandLineOverridesBoth) {
  const std::string root = temp_path("settings-order"), pictures = root + "/pictures";
  std::filesystem::create_directories(root + "/config/tintavel");
  std::filesystem::create_directories(pictures);
  const std::string machine = root + "/machine.conf", user = root + "/config/tintavel/tintavel.conf";
  // Each source wins somewhere: scale is 2 here, 3 for the user and 5 on the command line, mute
  // goes from yes to the user's no, and fullscreen and lock-save are set here alone.
  std::ofstream(machine) << "fullscreen = yes\nscale = 2\nmute = yes\nkeyboard-pointer = yes\nlock-save = yes\n";
  std::ofstream(user) << "# mine\nscale = 3\nmute = no\npictures = " << pictures << "\nvolume = 11\ncolourings = " << root << "/kept\n";
  // Both variables reach the program started through the shell, and they also decide which files
  // this process reads when it applies them itself further down.
  setenv("TINTAVEL_MACHINE_SETTINGS", machine.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);

  RunResult r = run_headless("settings-order", "", "--settings --no-keyboard-pointer --scale 5");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "tintavel: " + user + ":5: unknown key 'volume'; " + kKeys + "\n");
  EXPECT_EQ(r.out, "# The settings in force and where each came from. Read in this order:\n"
                   "#   " + machine + "\n#   " + user + "\n#   the command line\n"
                   "fullscreen = yes             # " + machine + ":1\n"
                   "scale = 5                    # command line\n"
                   "mute = no                    # " + user + ":3\n"
                   "keyboard-pointer = no        # command line\n"
                   "pictures = " + pictures + " # " + user + ":4\n"
                   "colourings = " + root + "/kept # " + user + ":6\n"
                   "lock-quit = no               # default\n"
                   "lock-save = yes              # " + machine + ":5\n"
                   "lock-print = no              # default\n"
                   "kiosk = no                   # default\n");

  // Kiosk is full screen with Quit locked, whatever else is said.
  RunResult kiosk = run_headless("settings-kiosk", "", "--settings --kiosk --no-fullscreen --no-lock-quit");
  // The newlines at both ends tie the match to a complete line. Its origin names kiosk, which wins
  // over --no-fullscreen on the same command line.
  EXPECT_NE(kiosk.out.find("\nfullscreen = yes             # kiosk, command line\n"), std::string::npos) << kiosk.out;
  EXPECT_NE(kiosk.out.find("\nlock-quit = yes              # kiosk, command line\n"), std::string::npos) << kiosk.out;

  // The command line's folders replace the files' and add up among themselves.
  CommandLine cl;
  const std::string mine = root + "/mine";
  const char* argv[] = {"tintavel", "--pictures", root.c_str(), "--pictures", pictures.c_str(), "--mute",
                        "--colourings", mine.c_str()};
  // The count must match the array, the program's name included. The folder "mine" is not created,
  // as a colourings folder need not exist yet.
  ASSERT_EQ(parse_command_line(8, argv, cl), "");
  Settings s;
  std::vector<std::string> problems;
  // The order of the calls is the order of precedence, since what is applied later wins. Scale
  // stays 3 from the user's file, mute goes yes, no, then yes again through --mute, and fullscreen
  // and keyboard-pointer keep the machine's yes.
  for (const std::string& f : {machine_settings_path(), user_settings_path()}) apply_settings_file(f, s, problems);
  ASSERT_EQ(apply_command_line(cl, s), "");
  EXPECT_EQ(summary(s), "fullscreen=1 scale=3 mute=1 keyboard-pointer=1 pictures=" + root + ";" + pictures + ";" +
                            " colourings=" + mine);
}

// Settings reach the run: the user's file names a folder whose picture opens page 3.
TEST(SettingsFile, AFoldersSettingShowsItsPicturesOnPageThree) {
  const std::string root = temp_path("settings-run"), pictures = root + "/pictures";
  std::filesystem::create_directories(root + "/config/tintavel");
  std::filesystem::create_directories(pictures);
  std::ofstream(pictures + "/box.tvpic") << "title Box\nbox 100,80 400,250 7\n";
  std::ofstream(root + "/config/tintavel/tintavel.conf") << "pictures = " << pictures << "\n";
  setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
  const std::string page = "click 470 315\nwait 0.8\n";
  // The same spot is pressed twice, with 0.8 s after each press, before state prints the page
  // reached.
  RunResult r = run_headless("settings-run", "wait 4\nkey a\nwait 0.5\n" + page + page + "state\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("page=3"), std::string::npos) << r.out;
}

TEST(CommandLine, MistakesAreNamedAndAnswersNeedNothingMore) {
  struct Case {
    std::vector<const char*> args;
    std::string why;
  } cases[] = {
      {{"--scale"}, "--scale needs a number 1 to 16"},
      {{"--pictures", ""}, "--pictures needs a folder"},
      {{"--bogus\n"}, "unknown option '--bogus\\n'"},
      {{"--no-scale", "2"}, "unknown option '--no-scale'"},
      {{"--script", "s"}, "--script and --wav need --headless"},
      {{"--headless"}, "--headless needs --script FILE"},
      {{"--clock", "25:00:00"}, "--clock needs HH:MM:SS.hh"},
      {{"--help", "--bogus"}, ""},
      {{"--settings", "--mute"}, ""},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"tintavel"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    CommandLine cl;
    // An empty text means the command line was accepted. The array has no null pointer at its end,
    // unlike the one main receives, so the count alone marks where it stops.
    EXPECT_EQ(parse_command_line(static_cast<int>(argv.size()), argv.data(), cl), c.why) << c.args[0];
  }
  // The number 0 gets through the parser and is refused only when the command line is applied,
  // with the same words the parser uses for a missing number.
  CommandLine cl;
  const char* argv[] = {"tintavel", "--scale", "0"};
  ASSERT_EQ(parse_command_line(3, argv, cl), "");
  Settings s;
  EXPECT_EQ(apply_command_line(cl, s), "--scale needs a number 1 to 16");
}

}  // namespace
