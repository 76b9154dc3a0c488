// Undo and redo, saving the picture and the title's hint, in whole headless runs: the
// host's shortcuts act only where a picture is being coloured and never reach the keys.
#include <png.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/compose.h"
#include "platform/picture_save.h"
#include "pictures/picture_names.h"
#include "test_support.h"

namespace {

const std::string kPastTitle = "wait 4\nkey a\nwait 0.5\n";
// Slot 4 of page 1, the car, with a press short enough not to fill where it lands.
const std::string kOpenCar = "move 340 80\npress\nwait 0.001\nrelease\nwait 0.2\n";
// A dump with the pointer out of the canvas.
std::string dump_line(const std::string& name) { return "move 600 340\nwait 0.1\ndump " + temp_path(name) + "\n"; }

// Sets an environment variable for one test; the headless runs inherit it.
struct EnvVar {
  // The old value is copied, and whether there was one is kept apart from it, so that a variable
  // that was unset can be told from one that was set to nothing.
  std::string name;
  std::string old;
  bool had;
  EnvVar(const std::string& n, const std::string& value) : name(n) {
    const char* v = std::getenv(n.c_str());
    had = v != nullptr;
    if (had) old = v;
    setenv(n.c_str(), value.c_str(), 1);
  }
  // Runs when the test or the loop turn ends, also after a failed ASSERT, so later tests see the
  // environment as it was. A variable that did not exist is removed again.
  ~EnvVar() { had ? setenv(name.c_str(), old.c_str(), 1) : unsetenv(name.c_str()); }
};

// One script does all the steps and dumps the screen after each; the dumps are compared
// afterwards. The third undo and the third redo find nothing left to act on and must leave the
// picture alone.
TEST(Undo, TakesBackFillsOneByOneAndBringsThemBack) {
  // Each dump first moves the pointer to the same place off the canvas, so two dumps can be
  // compared pixel for pixel without the pointer making a difference.
  RunResult r = run_headless("undo_redo", kPastTitle + kOpenCar + dump_line("u-fresh") +
                                              "click 380 190\n" + dump_line("u-fill1") +  // the rear side window
                                              "click 250 140\n" + dump_line("u-fill2") +  // the sky
                                              "key ctrl-z\n" + dump_line("u-undo1") +
                                              "key ctrl-z\n" + dump_line("u-undo2") +
                                              "key ctrl-z\n" + dump_line("u-undo3") +    // nothing left to take back
                                              "key ctrl-y\n" + dump_line("u-redo1") +
                                              "key ctrl-shift-z\n" + dump_line("u-redo2") +
                                              "key ctrl-y\n" + dump_line("u-redo3") + "state\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("loop=colouring"), std::string::npos) << r.out;
  struct Case {
    const char* dump;
    const char* same_as;
  } cases[] = {
      {"u-undo1", "u-fill1"}, {"u-undo2", "u-fresh"}, {"u-undo3", "u-fresh"},
      {"u-redo1", "u-fill1"}, {"u-redo2", "u-fill2"}, {"u-redo3", "u-fill2"},
  };
  Dump fresh = read_dump(temp_path("u-fresh")), fill2 = read_dump(temp_path("u-fill2"));
  ASSERT_TRUE(fresh.ok() && fill2.ok());
  // Had both clicks missed, all the dumps would be alike and the comparisons below would pass
  // without testing anything.
  ASSERT_NE(fresh.pixels, fill2.pixels) << "the fills changed nothing";
  for (const Case& c : cases) {
    Dump a = read_dump(temp_path(c.dump)), b = read_dump(temp_path(c.same_as));
    ASSERT_TRUE(a.ok() && b.ok()) << c.dump;
    EXPECT_TRUE(a.pixels == b.pixels) << c.dump << " differs from " << c.same_as;
  }
}

TEST(Undo, ANewFillAfterAnUndoLeavesNothingToBringBack) {
  // The window is filled and taken back, then the sky is filled. The undone window fill is still
  // what a redo would bring back, unless the new fill drops it.
  RunResult r = run_headless("undo_branch", kPastTitle + kOpenCar + "click 380 190\nkey ctrl-z\nwait 0.1\n"
                                                "click 250 140\n" + dump_line("b-fill") +
                                                "key ctrl-y\n" + dump_line("b-redo"));
  ASSERT_EQ(r.status, 0) << r.err;
  Dump fill = read_dump(temp_path("b-fill")), redo = read_dump(temp_path("b-redo"));
  ASSERT_TRUE(fill.ok() && redo.ok());
  // The window is empty again after the undo; together with the equal dumps below, this shows that
  // the redo did not paint it a second time.
  EXPECT_EQ(fill.at(380, 190), 0);
  EXPECT_TRUE(fill.pixels == redo.pixels);
}

TEST(Undo, ClearIsAStepThatGivesTheColouredPictureBack) {
  // The click at 170,318 is on the Clear button and the one at 200,200 answers YES in the prompt
  // that follows. Clearing must count as a single step, so one ctrl-z brings back both fills and
  // one ctrl-y clears them again.
  RunResult r = run_headless("undo_clear", kPastTitle + kOpenCar + "click 380 190\nclick 250 140\n" +
                                               dump_line("c-coloured") + "click 170 318\nwait 0.3\n"
                                               "click 200 200\nwait 1\n" + dump_line("c-cleared") +
                                               "key ctrl-z\n" + dump_line("c-undone") +
                                               "key ctrl-y\n" + dump_line("c-redone"));
  ASSERT_EQ(r.status, 0) << r.err;
  Dump coloured = read_dump(temp_path("c-coloured")), cleared = read_dump(temp_path("c-cleared"));
  Dump undone = read_dump(temp_path("c-undone")), redone = read_dump(temp_path("c-redone"));
  ASSERT_TRUE(coloured.ok() && cleared.ok() && undone.ok() && redone.ok());
  EXPECT_EQ(cleared.at(250, 140), 0) << "Clear took the colour away";
  EXPECT_TRUE(undone.pixels == coloured.pixels);
  EXPECT_TRUE(redone.pixels == cleared.pixels);
}

// The steps of the car would change the house where its outline crosses the car's sky.
TEST(Undo, ANewPictureStartsANewHistory) {
  // Slot 1 of the same page, opened with the same brief press as the car.
  const std::string open_house = "move 76 80\npress\nwait 0.001\nrelease\nwait 0.2\n";
  // The two fills in the car make two steps. After the way back to the chooser, confirmed with
  // YES, ctrl-z is pressed twice in the house: enough to reach both steps if they had outlived the
  // car.
  RunResult r = run_headless("undo_new_picture", kPastTitle + kOpenCar + "click 380 190\nclick 250 140\n"
                                                     "click 280 318\nwait 0.3\nclick 200 200\nwait 1\n" + open_house +
                                                     dump_line("n-fresh") + "key ctrl-z\nwait 0.1\nkey ctrl-z\n" +
                                                     dump_line("n-undone") + "state\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // The space after the 1 matters: without it, pictures 10 to 15 would match as well.
  EXPECT_NE(r.out.find("loop=colouring page=1 picture=1 "), std::string::npos) << r.out;
  Dump fresh = read_dump(temp_path("n-fresh")), undone = read_dump(temp_path("n-undone"));
  ASSERT_TRUE(fresh.ok() && undone.ok());
  int changed = 0;
  // Each comparison adds 0 or 1, so a failure reports how many pixels changed instead of printing
  // two whole screens.
  for (size_t i = 0; i < fresh.pixels.size(); ++i) changed += fresh.pixels[i] != undone.pixels[i];
  EXPECT_EQ(changed, 0) << "pixels of the fresh house the undo changed";
}

// Where the program waits for keys or answers, the shortcuts do nothing, later neither,
// and the keys typed around them arrive as typed: each run equals the run without them.
TEST(Undo, ShortcutsOutsideTheColouringLoopsChangeNothingAndKeepTheKeys) {
  // Together they would take one step back.
  const std::string shortcuts = "key ctrl-z ctrl-y ctrl-shift-z ctrl-z ctrl-z ctrl-s ctrl-p\nwait 0.1\n";
  // Each entry leads into a state that waits for keys or an answer, and its second script carries
  // on from there. In the prompt case the click at 290,200 answers NO, so the filled window stays
  // to be compared.
  struct Case {
    const char* name;
    std::string before, after;  // the shortcuts go between
  } cases[] = {
      {"timer entry", kPastTitle + "click 560 315\nwait 0.3\ntype \"1\"\n", "type \"2\"\nkey enter\nwait 0.5\n"},
      {"keyboard pen", kPastTitle + "click 430 250\nwait 0.3\nkey right right down\nwait 0.5\n",
       "key right down down\nwait 0.5\nkey Q\nwait 0.5\n"},
      {"prompt", kPastTitle + kOpenCar + "click 380 190\nclick 170 318\nwait 0.3\n", "click 290 200\nwait 0.3\n"},
      {"saver", kPastTitle + kOpenCar + "click 380 190\nclick 10 10\nwait 1\n", "key space\nwait 0.5\n"},
  };
  for (const Case& c : cases) {
    // The name becomes part of file names, so its spaces turn into hyphens: "timer entry" gives
    // outside-timer-entry. The check after the loop reads that dump by its full name, so renaming
    // the case means changing it there too.
    std::string name = std::string("outside-") + c.name;
    for (char& ch : name)
      if (ch == ' ') ch = '-';
    std::string home = temp_path(name + "-home");
    // A home of its own for each case, held until the end of the turn so that both runs inherit
    // it. A Pictures folder turning up in it would mean that ctrl-s had saved after all.
    EnvVar h("HOME", home);
    RunResult with = run_headless(name + "-with", c.before + shortcuts + c.after + dump_line(name + "-with"));
    // The same script without the shortcuts is the yardstick, so the test needs no knowledge of
    // what the screen should look like in each state.
    RunResult without = run_headless(name + "-without", c.before + c.after + dump_line(name + "-without"));
    ASSERT_EQ(with.status, 0) << c.name << with.err;
    ASSERT_EQ(without.status, 0) << c.name << without.err;
    Dump a = read_dump(temp_path(name + "-with")), b = read_dump(temp_path(name + "-without"));
    ASSERT_TRUE(a.ok() && b.ok()) << c.name;
    EXPECT_TRUE(a.pixels == b.pixels) << c.name;
    EXPECT_FALSE(std::filesystem::exists(home + "/Pictures")) << c.name << ": nothing is saved there";
  }
  // The minutes typed around the shortcuts are the ones the timer shows.
  Dump timer = read_dump(temp_path("outside-timer-entry-with"));
  // The 1 was typed before the shortcuts and the 2 after them. Reading 12 in these three cells
  // shows that neither digit was lost and no shortcut was taken as typing; comparing the two runs
  // alone would not show what was entered.
  EXPECT_EQ(cells_text(timer.pixels.data(), 40, 71, 3), " 12");
}

TEST(Hint, SaysWhatEachStateWaitsFor) {
  // One run passes through the states in turn, asking for the hint in each. The first is asked
  // before the title is left; later steps answer NO to stay in the picture, end the saver with a
  // space, and answer YES to get back to the chooser for the sheet in slot 15.
  RunResult r = run_headless("hints", "hint\n" + kPastTitle + "hint\n"   // title, chooser
                                          "click 560 315\nwait 0.3\nhint\ntype \"1\"\nkey enter\nwait 0.3\n"
                                          + kOpenCar + "hint\n"          // colouring
                                          "click 170 318\nwait 0.3\nhint\nclick 290 200\nwait 0.3\n"
                                          "click 10 10\nwait 0.5\nhint\nkey space\nwait 0.5\n"
                                          "click 280 318\nwait 0.3\nclick 200 200\nwait 1\n"
                                          "click 430 250\nwait 0.3\nhint\nkey Q\nwait 0.5\nhint\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // In the order of the script. Where the program waits for a press and not for keys there is
  // nothing to say, but the line is still printed, with its space and no text after it.
  std::vector<std::string> expected = {
      "hint Press any key",
      "hint ",
      "hint Type the minutes (1 to 45), then Enter",
      "hint ",
      "hint YES or NO?",
      "hint Space bar ends the screen saver",
      "hint Arrow keys draw, space bar switches pen, Q ends drawing",
      "hint ",
  };
  // Comparing the whole list also catches a hint line too many or too few, which would shift all
  // those after it.
  EXPECT_EQ(lines_starting(r.out, "hint"), expected) << r.out;
}

struct Png {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
};

// Reads with libpng's simplified interface. On failure the result is returned as 0 x 0 with no
// pixels, so a caller must check the size before it looks up a pixel.
Png read_png(const std::string& path) {
  Png p;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return p;
  // Set after the header is read and before the buffer is sized: it asks libpng to convert
  // whatever the file holds to three bytes a pixel, and PNG_IMAGE_SIZE counts with this format.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows packed without padding, which the loop below relies on when it
  // takes the bytes three at a time.
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return p;
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  for (size_t i = 0; i + 2 < bytes.size(); i += 3)
    p.rgb.push_back(static_cast<uint32_t>(bytes[i]) << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
  return p;
}

// Every pixel of the canvas, inside its frame, is a block of the saved picture at 4:3.
void expect_png_shows_canvas(const std::string& png_path, const Dump& d, int x0, int y0, int w, int h) {
  // Canvas pixels are doubled across, and rows are stretched to make up for the screen's 350 lines
  // on a 4:3 display. For the car, 483 x 269 becomes 966 x 738, since 2 * 269 * 480 / 350 is
  // 737.8.
  Png p = read_png(png_path);
  // An assertion and not an expectation: the loops index the pixels by this size, and a file that
  // could not be read has none.
  ASSERT_EQ(p.width, 2 * w) << png_path;
  // As high as 4:3 makes it, rounded to the nearest row.
  ASSERT_EQ(p.height, std::lround(2.0 * h * 480 / 350)) << png_path;
  int wrong = 0;
  for (int oy = 0; oy < p.height; ++oy)
    for (int ox = 0; ox < p.width; ++ox) {
      // Takes the canvas row under the middle of the output row. With 269 rows stretched to 738,
      // output rows 0 to 2 show canvas row 0 and row 3 shows row 1; the last, 737, gives 268.8 and
      // so stays on row 268.
      int x = x0 + ox / 2, y = y0 + static_cast<int>((oy + 0.5) * h / p.height);
      // A dumped pixel is an index into the palette, and the low six bits of that entry choose one
      // of the 64 EGA colours.
      uint32_t want = platform::ega_rgb(d.palette[d.at(x, y)] & 63);
      // Counts each wrong pixel but describes just the first four, so a picture that is shifted as
      // a whole does not flood the log.
      if (p.rgb[static_cast<size_t>(oy) * p.width + ox] != want && ++wrong < 5)
        ADD_FAILURE() << "output " << ox << "," << oy << " from " << x << "," << y;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(Save, CtrlSWritesTheCanvasAsAPngUnderThePicturesFolderWithoutOverwriting) {
  std::string home = temp_path("save-home");
  EnvVar h("HOME", home);
  // Overrides the setting of whoever runs the tests, which could otherwise lead the run to their
  // own choice of pictures folder.
  EnvVar x("XDG_CONFIG_HOME", "");
  // Two saves a tenth of a second apart, of the same picture: the names must differ even when
  // nothing else does.
  RunResult r = run_headless("save", kPastTitle + kOpenCar + "click 380 190\n" + dump_line("s-car") +
                                         "key ctrl-s\nwait 0.1\nkey ctrl-s\nwait 0.1\nstate\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // The program prints the path of each saved file on standard output, so the lines that start
  // with the home folder are the saves.
  std::vector<std::string> paths = lines_starting(r.out, home);
  ASSERT_EQ(paths.size(), 2u) << r.out << r.err;
  EXPECT_NE(paths[0], paths[1]) << "the second save did not overwrite the first";
  for (const std::string& path : paths) {
    // Found at position 0 means that the path starts with this text. What follows the picture's
    // name is left open, apart from the ending.
    EXPECT_EQ(path.rfind(home + "/Pictures/TINTAVEL/car-", 0), 0u) << path;
    EXPECT_EQ(path.substr(path.size() - 4), ".png") << path;
  }
  Dump d = read_dump(temp_path("s-car"));
  ASSERT_TRUE(d.ok());
  expect_png_shows_canvas(paths[0], d, 15, 29, 483, 269);
  EXPECT_NE(r.out.find("loop=colouring"), std::string::npos) << "the run went on";
}

TEST(Save, FollowsTheUserDirsSettingAndSavesTheSheetWithItsOutline) {
  std::string home = temp_path("xdg-home");
  std::filesystem::create_directories(home + "/.config");
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the run starts to read it.
  std::ofstream(home + "/.config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                     "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                     "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EnvVar h("HOME", home);
  EnvVar x("XDG_CONFIG_HOME", "");
  // Slot 15 opens the drawing sheet with the keyboard pen. The Q has to come before ctrl-s,
  // because nothing is saved while the pen is reading keys.
  RunResult r = run_headless("save_sheet", kPastTitle + "click 430 250\nwait 0.3\nkey right right right Q\n"
                                               "wait 0.5\n" + dump_line("s-sheet") + "key ctrl-s\nwait 0.1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> paths = lines_starting(r.out, home);
  ASSERT_EQ(paths.size(), 1u) << r.out << r.err;
  EXPECT_EQ(paths[0].rfind(home + "/Bilder/TINTAVEL/drawing-sheet-", 0), 0u) << paths[0];
  Dump d = read_dump(temp_path("s-sheet"));
  ASSERT_TRUE(d.ok());
  // The sheet's area is larger than a picture's, 486 x 271 from 13,29, which also takes in the
  // outline around it.
  expect_png_shows_canvas(paths[0], d, 13, 29, 486, 271);
}

TEST(Save, AFolderThatCannotBeWrittenIsReportedAndTheProgramGoesOn) {
  std::string home = temp_path("blocked-home");
  std::filesystem::create_directories(home);
  // A plain file of that name makes it impossible to create a folder below it, whatever rights the
  // user has.
  std::ofstream(home + "/Pictures") << "a file where the folder would be\n";
  EnvVar h("HOME", home);
  EnvVar x("XDG_CONFIG_HOME", "");
  RunResult r = run_headless("save_blocked", kPastTitle + kOpenCar + "key ctrl-s\nwait 0.1\n"
                                                 "click 380 190\n" + dump_line("s-after") + "state\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // The text after the colon is the system's reason and is not compared here.
  EXPECT_NE(r.err.find("Cannot save in " + home + "/Pictures/TINTAVEL: "), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("loop=colouring"), std::string::npos) << r.out;
  Dump d = read_dump(temp_path("s-after"));
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.at(380, 190), 1) << "the next fill still fills";
}

// Where XDG_PICTURES_DIR points, as xdg-user-dirs writes it and as a hand may have.
TEST(Save, ThePicturesFolderFollowsUserDirs) {
  std::string home = temp_path("dirs-home");
  // A quoted path counts when it starts with $HOME or is absolute, with or without spaces before
  // the name, and an escaped quote inside it loses its backslash. A relative path, a missing
  // closing quote or no quotes at all fall back to Pictures in the home folder.
  struct Case {
    const char* line;  // nullptr: no user-dirs.dirs
    std::string folder;
  } cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", home + "/Bilder/TINTAVEL"},
      {"  XDG_PICTURES_DIR=\"$HOME\"", home + "/TINTAVEL"},
      {"XDG_PICTURES_DIR=\"/srv/Kunst \\\"neu\\\"\"", "/srv/Kunst \"neu\"/TINTAVEL"},
      {"XDG_PICTURES_DIR=\"Bilder\"", home + "/Pictures/TINTAVEL"},
      {"XDG_PICTURES_DIR=\"$HOME/Bilder", home + "/Pictures/TINTAVEL"},
      {"XDG_PICTURES_DIR=$HOME/Bilder", home + "/Pictures/TINTAVEL"},
      {nullptr, home + "/Pictures/TINTAVEL"},
  };
  EnvVar h("HOME", home);
  EnvVar x("XDG_CONFIG_HOME", home + "/conf");
  for (const Case& c : cases) {
    // Starts each case from an empty home. Otherwise the last case, which has no file, would still
    // find the one written for the case before it.
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home + "/conf");
    // The desktop line comes first, so the setting has to be found by its name and not by its
    // place in the file.
    if (c.line) std::ofstream(home + "/conf/user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" << c.line << "\n";
    EXPECT_EQ(platform::saved_pictures_folder(), c.folder) << (c.line ? c.line : "no file");
  }
}

// Letters become small, whatever lies between words becomes one hyphen, and none is left at either
// end. With 39 letters before a space, the hyphen would be the 40th character and the cut would
// leave it last, so it goes too. A title without letters or digits gives an empty name.
TEST(Save, ATitleGivesAFileNameOfAtMost40Characters) {
  struct Case {
    std::string title, name;
  } cases[] = {
      {"Snow Man!", "snow-man"},
      {"  --Ökofarm 2  ", "okofarm-2"},  // accented letters in plain ASCII
      {std::string(60, 'a'), std::string(40, 'a')},
      {std::string(39, 'b') + " cut here", std::string(39, 'b')},
      {"?!", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(file_name_of_title(c.title), c.name) << c.title;
}

// A folder that refuses the file is said to refuse it: only an existing name moves on to
// the next number.
TEST(Save, AFolderThatRefusesTheFileSaysWhy) {
  std::string home = temp_path("refusing-home");
  std::string folder = home + "/Pictures/TINTAVEL";
  std::filesystem::create_directories(folder);
  // The folder can be entered and listed but takes no new file. It must exist before this, so that
  // the save fails at creating the file and not at creating the folder.
  chmod(folder.c_str(), 0555);
  EnvVar h("HOME", home);
  EnvVar x("XDG_CONFIG_HOME", "");
  // The display below holds pointers into these two vectors, so they have to live until the save
  // has returned.
  std::vector<uint8_t> pixels(platform::kWidth * platform::kHeight, 1), palette(16, 0);
  platform::Display d;
  d.pixels = pixels.data();
  d.palette = palette.data();
  platform::HostStatus status;
  status.picture = "car";
  status.picture_area = {15, 29, 483, 269};
  std::string message = in_child([&] { return platform::save_picture(d, status).message; }, true);
  // Made writable again before the checks, so that the folder can be cleaned up whatever they
  // find.
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(message, "Cannot save in " + folder + ": Permission denied");
  // Neither an unfinished file nor one under a later number may be left behind.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
