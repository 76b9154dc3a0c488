// Picture files: what the reader takes, what it refuses and on which line, and that a picture
// from a file draws the same pixels each time without touching the screen around the canvas.
#include "pictures/picture_file.h"

#include <cstring>
#include <string>
#include <vector>

#include "services/screen.h"
#include "test_support.h"
#include "workspace/canvas.h"

namespace {

class PictureFile : public MachineTest {};

std::vector<uint8_t> page() { return {video_page0(), video_page0() + kPageSize}; }

struct Case {
  const char* name;
  std::string text;
  int line;            // of the refusal; -1 when the file is read
  const char* reason;  // part of the refusal
};

const std::string kTitle = "title Test\n";

TEST_F(PictureFile, ReadsWhatDrawsAndRefusesTheRestWithItsLine) {
  const Case cases[] = {
      {"every drawing call", kTitle + "# a comment\n\nplot 20,40 7\nplot @5,0\nline 20,40 60,40 7\n"
           "box 30,50 90,90 7\ncircle 200,150 40 7 start=0 end=3 aspect=1.2\ndraw \"c7 r20 d20\"\n"
           "fg 7\ncursor 10 5\nprint \"HELLO\"\nviewport 14,29 499,298\nviewport reset\n", -1, ""},
      {"a Windows file with a byte order mark", "\xEF\xBB\xBFtitle Test\r\nline 20,40 60,40 7\r\n", -1, ""},
      {"fill", kTitle + "circle 100,100 20 7\nfill 100,100 4 7\n", 3, "fill would paint"},
      {"tile", kTitle + "tile 100,100 FF00FF00 7\n", 2, "tile would paint"},
      {"fillbox", kTitle + "fillbox 20,40 60,60 7\n", 2, "fillbox would paint"},
      {"play", kTitle + "play \"cde\"\n", 2, "play would play music"},
      {"clear", kTitle + "clear\n", 2, "clear would wipe the screen"},
      {"copy_page", kTitle + "copy_page 1 0\n", 2, "copy_page would wipe the screen"},
      {"unknown call", kTitle + "palette 1 2\n", 2, "unknown call 'palette'"},
      {"paint in a drawing string", kTitle + "draw \"r20 p4,7\"\n", 2, "would paint (P)"},
      {"cursor outside the canvas", kTitle + "cursor 43 1\nprint \"X\"\n", 2, "rows 5 to 37"},
      {"print without a cursor line", kTitle + "cursor 10 5\nprint \"A\"\nprint \"B\"\n", 4, "cursor line just before"},
      {"text past the canvas", kTitle + "cursor 10 60\nprint \"ABCD\"\n", 3, "runs past the canvas"},
      {"control character in a text", kTitle + "cursor 10 5\nprint \"A\\x0dB\"\n", 3, "no control characters"},
      {"viewport outside the canvas", kTitle + "viewport 0,0 639,349\n", 2, "viewport lies in the canvas"},
      {"no title", "line 20,40 60,40 7\n", 1, "begins with a title line"},
      {"nothing at all", "", 0, "begins with a title line"},
      {"a title and nothing drawn", kTitle + "# nothing\n", 0, "draws nothing"},
      {"an empty title", "title   \nline 20,40 60,40 7\n", 1, "title NAME"},
      {"a second title", kTitle + "line 20,40 60,40 7\ntitle Again\n", 3, "a second title"},
      {"a title too long", "title " + std::string(61, 'x') + "\nline 20,40 60,40 7\n", 1, "longer than 60"},
      {"not UTF-8", kTitle + "# caf\xE9\n", 2, "not UTF-8"},
      {"a NUL byte", kTitle + std::string("line 20,40 60,40 7\0\n", 20), 2, "control character"},
      {"a malformed point", kTitle + "line 20;40 60,40 7\n", 2, "a point is X,Y"},
      {"an unterminated text", kTitle + "draw \"r20\n", 2, "unterminated text"},
      // The drawing calls' own errors, found by trying the picture.
      {"a negative radius", kTitle + "line 20,40 60,40 7\ncircle 100,100 -5 7\n", 3, "Illegal function call"},
      {"an angle past a turn", kTitle + "circle 100,100 5 7 start=9\n", 2, "Illegal function call"},
      {"a bad drawing command", kTitle + "draw \"r20 z5\"\n", 2, "Illegal function call"},
      {"a radius too large", kTitle + "circle 100,100 40000 7\n", 2, "Overflow"},
      // Drawing is bounded: huge arcs cost their whole circle, however short they are.
      {"a thousand lines across the canvas", kTitle + [] {
         std::string s;
         for (int i = 0; i < 1000; ++i) s += "line 14," + std::to_string(29 + i % 270) + " 499,298 7\n";
         return s;
       }(), -1, ""},
      {"huge arcs", kTitle + [] {
         std::string s;
         for (int i = 0; i < 1500; ++i) s += "circle 256,160 32000 7 start=0 end=0.01\n";
         return s;
       }(), 7, "draws too much"},
      {"too large", kTitle + std::string(64 * 1024, '#'), 0, "larger than 64 KB"},
      {"too many lines", kTitle + [] {
         std::string s;
         for (int i = 0; i < 2000; ++i) s += "plot 20,40 7\n";
         return s;
       }(), 2001, "more than 2,000 lines"},
  };
  for (const Case& c : cases) {
    PictureRefusal refusal;
    std::optional<OwnPicture> p = read_picture_file("test.tvpic", c.text, refusal);
    if (c.line < 0) {
      EXPECT_TRUE(p) << c.name << ": " << describe("test.tvpic", refusal);
      continue;
    }
    EXPECT_FALSE(p) << c.name;
    EXPECT_EQ(refusal.line, c.line) << c.name << ": " << refusal.reason;
    EXPECT_NE(refusal.reason.find(c.reason), std::string::npos) << c.name << ": " << refusal.reason;
  }
}

TEST_F(PictureFile, RefusalsNameTheFileAndTheLine) {
  EXPECT_EQ(describe("cat.tvpic", {4, "play would play music: a picture only draws"}),
            "cat.tvpic:4: play would play music: a picture only draws");
  EXPECT_EQ(describe("cat.tvpic", {0, "the file is larger than 64 KB"}), "cat.tvpic: the file is larger than 64 KB");
}

TEST_F(PictureFile, ReadingLeavesTheScreenAsItWas) {
  clear_canvas();
  draw_canvas_and_slots();
  plot_point(at(600, 340), 3);
  const std::vector<uint8_t> before = page();
  PictureRefusal refusal;
  ASSERT_TRUE(read_picture_file("t", kTitle + "box 20,40 400,250 7\ncursor 10 5\nprint \"HI\"\n", refusal));
  EXPECT_TRUE(page() == before);
  EXPECT_EQ(screen().g.pen.x, 600);
  EXPECT_EQ(screen().g.colour, 3);
}

TEST_F(PictureFile, APictureDrawsTheSameFromAnyPenAndOnlyInsideTheCanvas) {
  PictureRefusal refusal;
  // Relative moves and the current colour: both start from the same place every time.
  std::optional<OwnPicture> p = read_picture_file(
      "t", kTitle + "draw \"r30 d30\"\nplot @10,10\nbox 5,5 40,40 7\nviewport 100,100 200,200\n", refusal);
  ASSERT_TRUE(p) << refusal.reason;
  clear_canvas();
  const std::vector<uint8_t> blank = page();
  draw_own_picture(*p);
  const std::vector<uint8_t> first = page();
  EXPECT_EQ(pixel(350, 175), 7) << "drawn from the screen centre in colour 7";
  EXPECT_EQ(pixel(360, 215), 7) << "plotted in the foreground colour 7";
  EXPECT_EQ(pixel(20, 40), 7) << "the box inside the canvas";
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (x < 14 || x > 499 || y < 29 || y > 298)
        ASSERT_EQ(pixel(x, y), blank[y * kScreenWidth + x]) << "outside the canvas at " << x << "," << y;
  EXPECT_FALSE(screen().g.viewport.active) << "the picture's viewport is lifted afterwards";

  std::memcpy(video_page0(), blank.data(), kPageSize);
  screen().g.pen = Pen{600, 340};
  screen().g.colour = screen().g.foreground = 12;
  draw_own_picture(*p);
  EXPECT_TRUE(page() == first);
}

}  // namespace
