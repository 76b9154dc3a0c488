// The user's own pictures end to end: a folder of picture files makes a third chooser page
// whose slots open, colour and clear like any other; without one the chooser is unchanged.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Gets past the title screen to the chooser, where the scripts below begin.
const std::string kPastTitle = "wait 4\nkey a\nwait 0.5\n";
// Clicks the chooser's page button and waits for the next page to be drawn.
const std::string kPage = "click 470 315\nwait 0.8\n";

// The button is down for only a millisecond of the script's time, so a tap also relies on short
// presses not being lost.
std::string tap(int x, int y) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\npress\nwait 0.001\nrelease\nwait 0.1\n";
}

// A folder of its own, and a data folder without pictures so the user's own stay out.
class OwnPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so that tests cannot see each other's pictures.
    folder = temp_path(std::string("own-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Removed and not made again: the programs started by the test inherit the variable below and
    // find no pictures under it.
    std::filesystem::remove_all(folder + "-data-home");
    setenv("XDG_DATA_HOME", (folder + "-data-home").c_str(), 1);
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(folder + "/" + name) << text; }
  std::string folder;
};

// Three pictures, named so that file-name order differs from the order they are written in.
void three_pictures(const std::string& folder) {
  std::ofstream(folder + "/b_ring.tvpic") << "title Ring\ncircle 256,160 100 7\n";
  std::ofstream(folder + "/a_box.tvpic") << "title Box\nbox 100,80 400,250 7\n";
  std::ofstream(folder + "/c_cross.tvpic") << "title Cross\nline 14,160 499,160 7\nline 256,29 256,298 7\n";
  // The one picture here that must be refused, since a fill paints and an own picture may only
  // draw outlines.
  std::ofstream(folder + "/d_paint.tvpic") << "title Paint\nfill 100,100 4 7\n";
  // Has another extension, so it must be passed over without a complaint.
  std::ofstream(folder + "/notes.txt") << "not a picture\n";
}

// One script does the whole round, and its output is checked afterwards: the states for the order
// of the pages, the first dump for the thumbnails, and the other two for the picture after a fill
// and after Clear.
TEST_F(OwnPictures, ThePageButtonCyclesThroughThreePagesAndASlotOpensItsPicture) {
  three_pictures(folder);
  const std::string page3 = temp_path("own-page3.dump"), opened = temp_path("own-opened.dump"),
                    cleared = temp_path("own-cleared.dump");
  // The page button leads to pages 2, 3 and back to 1, with a state line after each step, and two
  // more clicks return to page 3. The tap at (170, 85) lands in slot 2, since slots are 88 pixels
  // apart and the second starts at x 136. The pointer is moved to (600, 200) before each dump, so
  // that it does not cover what is compared.
  RunResult r = run_headless("own_cycle",
                             kPastTitle + kPage + "state\n" + kPage + "state\nmove 600 200\nwait 0.1\ndump " + page3 +
                                 "\n" + kPage + "state\n" + kPage + kPage + tap(170, 85) + "wait 0.3\nstate\n" +
                                 "click 550 70\nwait 0.2\nclick 256 160\nwait 0.3\nmove 600 200\nwait 0.1\ndump " +
                                 opened + "\nclick 170 318\nwait 0.3\nclick 200 200\nwait 1\nmove 600 200\n"
                                 "wait 0.1\ndump " + cleared + "\n",
                             "--pictures " + folder);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> states = lines_starting(r.out, "state ");
  ASSERT_EQ(states.size(), 4u) << r.out;
  EXPECT_NE(states[0].find("page=2"), std::string::npos) << states[0];
  EXPECT_NE(states[1].find("page=3"), std::string::npos) << states[1];
  EXPECT_NE(states[2].find("page=1"), std::string::npos) << states[2];
  EXPECT_NE(states[3].find("loop=colouring page=3 picture=2"), std::string::npos) << states[3];

  // Only the file that paints is left out, with one line naming it and its line.
  const std::vector<std::string> complaints = lines_starting(r.err, "tintavel: ");
  // Exactly one complaint: the refused picture has its line, and the text file has none.
  ASSERT_EQ(complaints.size(), 1u) << r.err;
  EXPECT_NE(complaints[0].find("d_paint.tvpic:2: fill would paint"), std::string::npos) << complaints[0];

  Dump p = read_dump(page3);
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(cells_text(p.pixels.data(), 41, 57, 6, 11), "Page 3");
  // Slots 1 to 3 hold thumbnails: the box's top edge, the ring's top, the cross's centre.
  EXPECT_NE(p.at(49 + (100 - 14) / 8, 67 + (80 - 29) / 8), 0) << "the box in slot 1";
  // A thumbnail keeps one pixel in eight, counted from the canvas corner (14, 29). The ring's top
  // is at y 87, as a radius of 100 reaches only 73 rows up from 160, so it falls on x 49 + 88 + 30
  // = 167 and y 67 + 7 = 74.
  EXPECT_NE(p.at(49 + 88 + (256 - 14) / 8, 67 + (87 - 29) / 8), 0) << "the ring in slot 2";
  EXPECT_NE(p.at(49 + 176 + (256 - 14) / 8, 67 + (160 - 29) / 8), 0) << "the cross in slot 3";
  for (int slot = 4; slot <= 15; ++slot) {
    // Five slots to a row, 88 pixels apart, with rows 80 apart: slot 4 starts at (312, 56), slot 6
    // at (48, 136) and slot 15 at (400, 216).
    const int x0 = 48 + 88 * ((slot - 1) % 5), y0 = 56 + 80 * ((slot - 1) / 5);
    int lit = 0;
    for (int y = y0; y < y0 + 56; ++y)
      for (int x = x0; x < x0 + 64; ++x) lit += p.at(x, y) != 0;
    EXPECT_EQ(lit, 0) << "slot " << slot << " stays an empty frame";
  }

  // Slot 2 is the ring, the second file by name; the press inside it filled the ring alone.
  Dump o = read_dump(opened), c = read_dump(cleared);
  ASSERT_TRUE(o.ok() && c.ok());
  EXPECT_EQ(o.at(256, 87), 7) << "the ring's top";
  EXPECT_NE(o.at(256, 160), 0) << "inside the ring, filled";
  // Together with the filled centre this shows that the ring is closed and the fill did not leak.
  EXPECT_EQ(o.at(256, 50), 0) << "outside the ring";
  EXPECT_EQ(c.at(256, 87), 7) << "Clear draws the ring again";
  EXPECT_EQ(c.at(256, 160), 0) << "uncoloured";
}

TEST_F(OwnPictures, WithoutPictureFilesTheChooserIsAsBefore) {
  // The tag names the run and its two dumps, so the three runs can be compared page by page. The
  // second page click must lead back to page 1, as there is no third page.
  auto run = [&](const std::string& tag, const std::string& options) {
    const std::string s = kPastTitle + "move 600 200\nwait 0.1\ndump " + temp_path("own-" + tag + "-1.dump") + "\n" +
                          kPage + "move 600 200\nwait 0.1\ndump " + temp_path("own-" + tag + "-2.dump") + "\n" +
                          kPage + "state\n";
    return run_headless("own_" + tag, s, options);
  };
  RunResult none = run("none", "");
  RunResult empty = run("empty", "--pictures " + folder);
  // Written only after the run with the empty folder. Its one picture plays music and is refused,
  // so the folder must count as having none.
  write("bad.tvpic", "title Bad\nplay \"cde\"\n");
  RunResult refused = run("refused", "--pictures " + folder);
  for (const RunResult* r : {&none, &empty, &refused}) {
    ASSERT_EQ(r->status, 0) << r->err;
    EXPECT_NE(r->out.find("page=1"), std::string::npos) << "page 2 goes back to page 1: " << r->out;
  }
  for (const char* page : {"-1.dump", "-2.dump"}) {
    // The run without the option is the yardstick for the other two, in pixels and in palette.
    const Dump a = read_dump(temp_path(std::string("own-none") + page));
    ASSERT_TRUE(a.ok());
    for (const char* tag : {"own-empty", "own-refused"}) {
      const Dump b = read_dump(temp_path(std::string(tag) + page));
      ASSERT_TRUE(b.ok());
      EXPECT_TRUE(a.pixels == b.pixels && a.palette == b.palette) << tag << page;
    }
  }
}

TEST_F(OwnPictures, FifteenFitAndTheRestAreLeftOutInFileNameOrder) {
  for (int i = 1; i <= 16; ++i) {
    char name[32];
    // Counts down from p16 to p01, so the order of writing is the reverse of the order by name.
    // The file left out must be p16, the first written but the last by name.
    std::snprintf(name, sizeof name, "p%02d.tvpic", 17 - i);  // written last to first
    write(name, "title P\nbox 20,40 " + std::to_string(40 + i) + ",60 7\n");
  }
  RunResult r = run_headless("own_sixteen", kPastTitle + kPage + kPage + "state\n", "--pictures " + folder);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("page=3"), std::string::npos) << r.out;
  const std::vector<std::string> complaints = lines_starting(r.err, "tintavel: ");
  ASSERT_EQ(complaints.size(), 1u) << r.err;
  EXPECT_NE(complaints[0].find("p16.tvpic: left out"), std::string::npos) << complaints[0];
}

TEST_F(OwnPictures, AFolderThatCannotBeReadIsRefusedOnTheCommandLine) {
  RunResult r = run_headless("own_missing", kPastTitle, "--pictures " + folder + "/nowhere");
  // A folder that cannot be read is an error of the command line and ends the program, whereas a
  // refused picture only costs a complaint.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("cannot read the folder"), std::string::npos) << r.err;
}

}  // namespace

namespace {

// The fill is undone after the picture was saved, so the test also shows that saving leaves the
// undo usable.
TEST_F(OwnPictures, AnOwnPictureUndoesAndSavesUnderANameMadeFromItsTitle) {
  // A title is anyone's text: only its letters and digits reach the file name.
  write("ring.tvpic", "title ../Snow Man!\ncircle 256,160 100 7\n");
  const std::string home = temp_path("own-save-home");
  // The home folder does not exist when the program starts, so saving has to create the whole path
  // below it.
  std::filesystem::remove_all(home);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", "", 1);
  const std::string fresh = temp_path("own-undo-fresh.dump"), undone = temp_path("own-undo-undone.dump");
  // The tap at (82, 85) opens slot 1, the only one in use. Both dumps are taken with the pointer
  // at (600, 200), so the pixels can be compared as a whole.
  RunResult r = run_headless("own_undo_save",
                             kPastTitle + kPage + kPage + tap(82, 85) + "wait 0.3\nmove 600 200\nwait 0.1\ndump " +
                                 fresh + "\nclick 550 70\nwait 0.2\nclick 256 160\nwait 0.3\nkey ctrl-s\nwait 0.1\n"
                                 "key ctrl-z\nwait 0.1\nmove 600 200\nwait 0.1\ndump " + undone + "\n",
                             "--pictures " + folder);
  ASSERT_EQ(r.status, 0) << r.err;
  // The dots, the slash and the exclamation mark are gone, and the space has become a dash.
  // Without that, the title's ../ would lead out of the folder. What follows the last dash is left
  // open.
  EXPECT_NE(r.out.find(home + "/Pictures/TINTAVEL/snow-man-"), std::string::npos) << r.out << r.err;
  Dump f = read_dump(fresh), u = read_dump(undone);
  ASSERT_TRUE(f.ok() && u.ok());
  EXPECT_EQ(f.at(256, 160), 0) << "the ring opened uncoloured";
  EXPECT_TRUE(f.pixels == u.pixels) << "the undo put back the uncoloured ring";
}

}  // namespace
