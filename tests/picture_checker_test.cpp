// tintavel-pictures --check: what it finds in a picture file, and its exit status.
#include <filesystem>
#include <fstream>
#include <string>

#include "test_support.h"

namespace {

// The status is 0 for a picture fit to colour, 1 for one that can be read but is not fit, and 2
// for a file that is refused.
struct Case {
  const char* name;
  const char* text;
  int status;
  const char* finding;  // part of the report
};

TEST(PictureChecker, FindsWhatAChildWouldMeet) {
  const Case cases[] = {
      {"good", "title Good\ncircle 256,160 100 7\nline 14,250 499,250 7\n", 0,
       "areas a click can fill: 3, the largest"},
      {"outside", "title Outside\ncircle 256,160 100 7\nline 5,100 40,100 7\n", 1,
       "strokes outside the canvas: 6 pixels, within (5, 100) to (12, 100), drawn by line 3;"},
      {"colours", "title Colours\ncircle 256,160 100 12\nline 20,40 60,40 7\nbox 30,50 90,90 4\n", 1,
       "), drawn by lines 2 and 4; fills run over them"},
      // The holes of the letters are no one's to colour; the label's box is one area.
      {"label", "title Label\nbox 20,40 300,100 7\ncursor 8 5\nprint \"AB0e\"\n", 0,
       "areas smaller than 30 pixels: none\n  holes in printed letters: "},
      {"colour", "title Colour\ncircle 256,160 100 12\n", 1, "colours other than 7: 12 ("},
      {"tiny", "title Tiny\ncircle 256,160 100 7\nbox 40,40 44,44 7\n", 1,
       "areas smaller than 30 pixels: 1, at (41, 41) 9"},
      {"pen_dot", "title Dot\nplot 0,0 2\ncircle 256,160 100 7\n", 0,
       "dots outside the canvas, not shown, as a plot that only moves the pen: 1, the first at (0, 0)"},
      {"empty", "title Empty\nplot 100,100 0\n", 1, "nothing to colour"},
      {"refused", "title Refused\nfill 100,100 4 7\n", 2, "refused.tvpic:2: fill would paint"},
  };
  for (const Case& c : cases) {
    const std::string file = temp_path(std::string(c.name) + ".tvpic");
    std::ofstream(file) << c.text;
    RunResult r = run_pictures_tool(std::string("check_") + c.name, "--check " + file);
    EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.out << r.err;
    EXPECT_NE(r.out.find(c.finding), std::string::npos) << c.name << "\n" << r.out;
    // A refused file gets no verdict. The newline and indent in the first text matter, because
    // "not fit to colour" contains "fit to colour" and would match without them.
    if (c.status < 2)
      EXPECT_NE(r.out.find(c.status == 0 ? "\n  fit to colour" : "not fit to colour"), std::string::npos) << r.out;
  }
}

TEST(PictureChecker, AFileThatCannotBeReadGivesTwoAndTheOthersAreStillChecked) {
  const std::string good = temp_path("check_many_good.tvpic"), png = temp_path("check_many_png");
  std::ofstream(good) << "title Good\ncircle 256,160 100 7\n";
  std::filesystem::create_directories(png);
  // The missing file comes first, so the report on the second shows that checking went on. The
  // good file alone would give 0, so the 2 comes from the missing one.
  RunResult r = run_pictures_tool("check_many", "--check " + temp_path("nowhere.tvpic") + " " + good + " --png " + png);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("nowhere.tvpic: cannot be read"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("check_many_good.tvpic: Good"), std::string::npos) << r.out;
  // The image takes the name of the picture file with a new extension; file_size throws if it was
  // not written, which also fails the test.
  EXPECT_TRUE(std::filesystem::file_size(png + "/check_many_good.png") > 0);
}

TEST(PictureChecker, HelpPrintsTheUsage) {
  RunResult r = run_pictures_tool("help", "--help");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("usage: tintavel-pictures OUTDIR"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("tintavel-pictures --check FILE... [--png OUT]"), std::string::npos) << r.out;
}

}  // namespace
