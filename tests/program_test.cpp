// The whole program end to end on the headless runner: title, chooser, colouring, the
// prompt with Clear, New Picture and Quit, pages and the palette.
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

const std::string kPastTitle = "wait 4\nkey a\nwait 0.5\n";

// A press short enough that the loop entered next does not see the button still down
// (a held button repeats its action on every pass).
std::string tap(int x, int y) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\npress\nwait 0.001\nrelease\nwait 0.1\n";
}

std::vector<std::string> state_lines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);)
    if (l.rfind("state ", 0) == 0) lines.push_back(l);
  return lines;
}

bool has(const std::string& line, const std::string& field) { return line.find(" " + field) != std::string::npos; }

TEST(Program, TitleGivesWayToTheChooserOnAKey) {
  RunResult r = run_headless("title_key", "wait 1\nstate\n" + kPastTitle + "state\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto s = state_lines(r.out);
  ASSERT_EQ(s.size(), 2u) << r.out;
  EXPECT_TRUE(has(s[0], "loop=title")) << s[0];
  EXPECT_TRUE(has(s[1], "loop=chooser")) << s[1];
  EXPECT_TRUE(has(s[1], "page=1 picture=0 sheet=0 tile=FF000000FF000000")) << s[1];
  EXPECT_TRUE(has(s[1], "visible=1")) << s[1];
}

TEST(Program, SlotFourOpensTheCarAtTheCityLimits) {
  std::string dump = temp_path("car.dump");
  RunResult r = run_headless("car", kPastTitle + tap(340, 80) + "wait 0.2\nstate\ndump " + dump + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(state_lines(r.out).at(0), "loop=colouring page=1 picture=4")) << r.out;
  Dump d = read_dump(dump);
  ASSERT_TRUE(d.ok());
  for (int x = 15; x <= 499; ++x) ASSERT_EQ(d.at(x, 260), 7) << x;
  // The tyres' leftmost and rightmost points, and the hubs.
  for (int cx : {159, 359}) {
    EXPECT_EQ(d.at(cx - 30, 238), 7) << cx;
    EXPECT_EQ(d.at(cx + 30, 238), 7) << cx;
    EXPECT_EQ(d.at(cx - 5, 238), 7) << cx;
    EXPECT_EQ(d.at(cx, 238), 0) << cx;
  }
  EXPECT_EQ(cells_text(d.pixels.data(), 20, 4, 11, 7), "CITY LIMITS");
  EXPECT_EQ(cells_text(d.pixels.data(), 21, 6, 7, 7), "Pop. 10");
}

TEST(Program, APickedSwatchPaintsTheNextFill) {
  std::string dump = temp_path("swatch.dump");
  // Row 1 column 3 is solid 10; the car's rear side window is closed.
  RunResult r = run_headless("swatch", kPastTitle + tap(340, 80) + "wait 0.2\nclick 550 70\nstate\nclick 380 190\n"
                                                    "wait 0.1\ndump " + dump + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(state_lines(r.out).at(0), "tile=00FF00FF00FF00FF")) << r.out;
  Dump d = read_dump(dump);
  EXPECT_EQ(d.at(380, 190), 10);
  EXPECT_EQ(d.at(100, 100), 0);  // nothing leaked outside
}

TEST(Program, ClearAnsweredNoRestoresTheScreenExactly) {
  std::string before = temp_path("clear_no_before.dump"), after = temp_path("clear_no_after.dump");
  RunResult r = run_headless("clear_no", kPastTitle + tap(340, 80) + "wait 0.2\nclick 380 190\nwait 0.1\n"
                                                      "move 380 250\nwait 0.1\ndump " + before + "\n"
                                                      "click 170 318\nwait 0.3\nstate\nclick 290 200\nwait 0.3\n"
                                                      "state\ndump " + after + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto s = state_lines(r.out);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_TRUE(has(s[0], "loop=prompt")) << s[0];
  EXPECT_TRUE(has(s[1], "loop=colouring")) << s[1];
  EXPECT_TRUE(has(s[1], "pointer=380,308")) << s[1];
  Dump a = read_dump(before), b = read_dump(after);
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_TRUE(a.pixels == b.pixels);
  EXPECT_TRUE(a.palette == b.palette);
}

TEST(Program, ClearAnsweredYesShowsThePictureUncoloured) {
  std::string fresh = temp_path("clear_yes_fresh.dump"), cleared = temp_path("clear_yes_after.dump");
  RunResult r = run_headless("clear_yes", kPastTitle + tap(340, 80) + "wait 0.2\nmove 380 250\nwait 0.1\ndump " + fresh +
                                              "\nclick 380 190\nwait 0.1\nclick 170 318\nwait 0.3\n"
                                              "click 200 200\nwait 1\nmove 380 250\nwait 0.1\nstate\ndump " +
                                              cleared + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(state_lines(r.out).at(0), "loop=colouring page=1 picture=4")) << r.out;
  Dump a = read_dump(fresh), b = read_dump(cleared);
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_EQ(b.at(380, 190), 0);
  // The canvas is as when the picture was chosen (the rest of the screen too).
  int differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
  EXPECT_EQ(differing, 0);
}

TEST(Program, NewPictureReturnsToTheChooserOnTheSamePage) {
  RunResult r = run_headless("new_picture", kPastTitle + "click 470 315\nwait 0.8\n" + tap(340, 80) +
                                                         "click 280 318\nwait 0.3\nclick 200 200\nwait 1\nstate\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(state_lines(r.out).at(0), "loop=chooser page=2 picture=4")) << r.out;
}

TEST(Program, PageTwoSlotFourteenOpensTheHeartsAndEachFillsWithOneClick) {
  std::string dump = temp_path("hearts.dump");
  // A point inside each heart (below its lobes) and each small circle.
  const int seeds[12][2] = {{93, 95},   {93, 228},  {304, 95},  {304, 228}, {205, 157}, {421, 157},
                            {91, 167},  {303, 167}, {204, 83},  {204, 239}, {421, 83},  {421, 239}};
  std::string script = kPastTitle + "click 470 315\nwait 0.8\n" + tap(340, 250) + "state\n";
  for (const auto& s : seeds) script += "click " + std::to_string(s[0]) + " " + std::to_string(s[1]) + "\n";
  script += "move 380 300\nwait 0.1\ndump " + dump + "\n";
  RunResult r = run_headless("hearts", script);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(state_lines(r.out).at(0), "loop=colouring page=2 picture=14")) << r.out;
  Dump d = read_dump(dump);
  for (const auto& s : seeds) EXPECT_EQ(d.at(s[0], s[1]), 1) << s[0] << "," << s[1];
  // Between the shapes the canvas stays black: every shape was one closed area.
  EXPECT_EQ(d.at(150, 60), 0);
  EXPECT_EQ(d.at(250, 280), 0);
  EXPECT_EQ(d.at(480, 40), 0);
}

TEST(Program, QuitInTheChooserEndsWithoutAsking) {
  RunResult r = run_headless("quit_chooser", kPastTitle + "click 40 315\nwait 1\nstate\nwait 5\n");
  EXPECT_EQ(r.status, 0) << r.err;
  auto s = state_lines(r.out);
  ASSERT_EQ(s.size(), 1u) << r.out;
  EXPECT_TRUE(has(s[0], "loop=closing")) << s[0];
}

TEST(Program, QuitInTheColouringLoopAsksFirst) {
  RunResult r = run_headless("quit_colouring", kPastTitle + tap(340, 80) + "wait 0.2\nclick 40 318\nwait 0.3\nstate\n"
                                                            "click 200 200\nwait 1\nstate\nwait 5\n");
  EXPECT_EQ(r.status, 0) << r.err;
  auto s = state_lines(r.out);
  ASSERT_EQ(s.size(), 2u) << r.out;
  EXPECT_TRUE(has(s[0], "loop=prompt")) << s[0];
  EXPECT_TRUE(has(s[1], "loop=closing")) << s[1];
}

TEST(Program, TheClosingScreenShowsTheProductName) {
  std::string shot = temp_path("closing.dump");
  RunResult r = run_headless("closing", kPastTitle + "click 40 315\nwait 1\ndump " + shot + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  Dump d = read_dump(shot);
  ASSERT_TRUE(d.ok());
  // Row 6 of the 8x14 character screen, columns 33 to 40: light green on black.
  int lit = 0;
  for (int y = 70; y < 84; ++y)
    for (int x = 256; x < 320; ++x) {
      if (d.at(x, y)) EXPECT_EQ(d.at(x, y), 10);
      lit += d.at(x, y) != 0;
    }
  EXPECT_GT(lit, 40);
  int elsewhere = 0;
  for (int i = 0; i < 224000; ++i)
    if ((i / 640 < 70 || i / 640 >= 84) && d.pixels[i]) ++elsewhere;
  EXPECT_EQ(elsewhere, 0);
}

// Neither a key typed long before nor the Quit press still held ends the closing
// screen early; a new key does.
TEST(Program, TheClosingScreenWaitsForANewKeyOrClick) {
  RunResult r = run_headless("closing_hold", kPastTitle + "key x\nwait 0.2\nmove 40 315\npress\nwait 2\nstate\n"
                                                          "release\nwait 0.5\nstate\nkey y\nwait 0.2\nstate\n");
  EXPECT_EQ(r.status, 0) << r.err;
  auto s = state_lines(r.out);
  ASSERT_EQ(s.size(), 2u) << r.out;
  EXPECT_TRUE(has(s[0], "loop=closing")) << s[0];
  EXPECT_TRUE(has(s[1], "loop=closing")) << s[1];
}

// The click that chooses a picture is not a press in it: held on, it fills nothing; the
// next press there fills.
TEST(Program, TheClickThatChoosesAPictureDoesNotColourIt) {
  std::string held = temp_path("choosing_held.dump"), filled = temp_path("choosing_filled.dump");
  RunResult r = run_headless("choosing_click", kPastTitle + "move 80 80\npress\nwait 0.5\nstate\ndump " + held +
                                                   "\nrelease\nwait 0.2\nclick 80 80\nwait 0.2\ndump " + filled + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto s = state_lines(r.out);
  ASSERT_EQ(s.size(), 1u) << r.out;
  EXPECT_TRUE(has(s[0], "loop=colouring page=1 picture=1")) << s[0];
  Dump d = read_dump(held);
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.at(80, 80), 0) << "the sky stays uncoloured while the choosing click is held";
  d = read_dump(filled);
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.at(80, 80), 1) << "the next click fills the sky";
}

}  // namespace
