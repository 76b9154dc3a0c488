// Names from outside (file names, folders, the words of a script or scene) on the terminal,
// through the real programs: a newline in a name cannot forge a line of output, nor an
// escape sequence reach the terminal; each is shown escaped.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "test_support.h"

namespace {

// Printed raw, the part after the newline would look like a message of the program itself. The
// shown form holds a backslash and an n in place of the newline.
const std::string kForged = "x\ntintavel: everything is fine";
const std::string kForgedShown = "x\\ntintavel: everything is fine";
// The escape byte followed by [31m turns a terminal's text red. Shown escaped, the byte becomes
// the four characters \x1b and the rest stays as it is.
const std::string kRed = "\x1b[31mred";
const std::string kRedShown = "\\x1b[31mred";

const std::string kPastTitle = "wait 4\nkey a\nwait 0.5\n";
const std::string kOpenCar = "move 340 80\npress\nwait 0.001\nrelease\nwait 0.2\n";
const std::string kRing = "title Ring\ncircle 256,160 100 7\n";

// A word for the shell, whatever bytes it holds.
std::string quoted(const std::string& s) {
  // Inside single quotes the shell takes every byte literally except the quote itself, which has
  // to close the word, add an escaped quote and open it again: a'b becomes 'a'\''b'.
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string folder(const std::string& name) {
  const std::string f = temp_path(name);
  // Emptied first, because files left by an earlier run would be read as pictures too and change
  // what the program reports.
  std::filesystem::remove_all(f);
  std::filesystem::create_directories(f);
  return f;
}

void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Each case plants a hostile name where one program will print it, in a file, a folder, an option
// or a word of input, and the loop at the end holds all the outputs to the same three checks.
TEST(OutsideNames, ReachTheTerminalEscaped) {
  struct Case {
    const char* what;
    // Held as a function so that files and HOME are set up only when the loop reaches the case.
    // The cases share one process, and a HOME set by one stays set for those after it.
    std::function<RunResult()> run;
    std::string shown;  // the name as the output must show it
  } cases[] = {
      {"a refused picture file",
       [] {
         const std::string f = folder("names-refused");
         write(f + "/" + kForged + ".tvpic", "not a picture\n");
         return run_headless("names-refused", "wait 2\n", "--pictures " + quoted(f));
       },
       kForgedShown},
      {"a picture file that cannot be read",
       [] {
         const std::string f = folder("names-unreadable");
         // A folder that bears a picture's name: it is listed like a picture file, but it cannot
         // be read as one.
         std::filesystem::create_directories(f + "/" + kRed + ".tvpic");
         return run_headless("names-unreadable", "wait 2\n", "--pictures " + quoted(f));
       },
       kRedShown},
      {"a refused image",
       [] {
         const std::string f = folder("names-image");
         write(f + "/" + kRed + ".png", "not an image");
         return run_headless("names-image", "wait 2\n", "--pictures " + quoted(f));
       },
       kRedShown},
      {"the sixteenth picture, left out",
       [] {
         const std::string f = folder("names-sixteenth");
         // The names a10 to a24 make fifteen pictures, which fill the page. The b of the next file
         // sorts after them, so the hostile name is the one left out.
         for (int i = 10; i < 25; ++i) write(f + "/a" + std::to_string(i) + ".tvpic", kRing);
         write(f + "/b" + kForged + ".tvpic", kRing);
         return run_headless("names-sixteenth", "wait 2\n", "--pictures " + quoted(f));
       },
       kForgedShown},
      {"a script that cannot be read",
       [] {
         // Nothing creates this file, so opening it fails and the message has to name it.
         return run_command_line("names-script", std::string(TINTAVEL_BIN) + " --headless --script " + quoted(temp_path(kForged)));
       },
       kForgedShown},
      {"a word of the script", [] { return run_headless("names-script-word", "key " + kRed + "\n"); }, kRedShown},
      {"a sound file that cannot be written",
       [] { return run_headless("names-wav", "wait 0.1\n", "--wav " + quoted(temp_path("nowhere/" + kForged))); },
       kForgedShown},
      {"a screenshot that cannot be written",
       [] { return run_headless("names-shot", "wait 0.1\nscreenshot " + temp_path("nowhere/" + kRed) + "\n"); },
       kRedShown},
      {"a picture saved under a home folder's name",
       [] {
         // The program puts its saved pictures below HOME, so the path it reports after Ctrl+S
         // carries the newline of the folder's name.
         setenv("HOME", folder("names-home-" + kForged).c_str(), 1);
         return run_headless("names-saved", kPastTitle + kOpenCar + "key ctrl-s\nwait 0.1\n");
       },
       kForgedShown},
      {"a picture that cannot be saved in a home folder",
       [] {
         const std::string home = temp_path("names-home-" + kRed);
         // With a plain file where the home folder should be, no folder can be made below it and
         // the save fails.
         write(home, "a file, not a folder");
         setenv("HOME", home.c_str(), 1);
         // The title says what Ctrl+S did too.
         return run_headless("names-unsaved", kPastTitle + kOpenCar + "key ctrl-s\nwait 0.1\nhint\n");
       },
       kRedShown},
      {"the checker's refused file",
       [] {
         const std::string file = folder("names-check") + "/" + kForged + ".tvpic";
         write(file, "not a picture\n");
         return run_pictures_tool("names-check", "--check " + quoted(file));
       },
       kForgedShown},
      {"the checker's report",
       [] {
         // This file is well formed, so the name is printed by the ordinary report and not by a
         // refusal.
         const std::string file = folder("names-report") + "/" + kRed + ".tvpic";
         write(file, kRing);
         return run_pictures_tool("names-report", "--check " + quoted(file));
       },
       kRedShown},
      {"a scene that cannot be read",
       [] { return run_command_line("names-scene", std::string(SCENE_BIN) + " " + quoted(temp_path(kForged))); },
       kForgedShown},
      {"a word of the scene", [] { return run_scene("names-scene-word", kRed + " 1,2\n"); }, kRedShown},
      {"a scene's image that cannot be written",
       [] { return run_scene("names-scene-png", "plot 1,1 4\n", "--png " + quoted(temp_path("nowhere/" + kRed))); },
       kRedShown},
  };
  for (const Case& c : cases) {
    RunResult r = c.run();
    // Both streams may end up on the terminal, so they are searched as one.
    const std::string all = r.out + r.err;
    // Finding the escaped name shows that the message was printed at all; without this check a
    // silent program would pass the two below.
    EXPECT_NE(all.find(c.shown), std::string::npos) << c.what << ":\n" << all;
    EXPECT_EQ(all.find('\x1b'), std::string::npos) << c.what << ": an escape sequence reached the terminal";
    // Looks only at the beginnings of lines: the same words within a line, after an escaped
    // newline, are harmless and expected.
    EXPECT_TRUE(lines_starting(all, "tintavel: everything is fine").empty()) << c.what << ": a forged line";
  }
}

}  // namespace
