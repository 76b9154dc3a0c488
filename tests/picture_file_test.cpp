// Picture files: what the reader takes, what it refuses and on which line, and that a picture
// from a file draws the same pixels each time without touching the screen around the canvas.
#include "pictures/picture_file.h"

#include <cstring>
#include <string>
#include <vector>

#include "pictures/picture_names.h"
#include "services/screen.h"
#include "test_support.h"
#include "workspace/canvas.h"

namespace {

class PictureFile : public MachineTest {};

// A copy of the page, one byte a pixel, so that later drawing does not change what was kept.
std::vector<uint8_t> page() { return {video_page0(), video_page0() + kPageSize}; }

struct Case {
  const char* name;
  std::string text;
  int line;            // of the refusal; -1 when the file is read
  const char* reason;  // part of the refusal
};

const std::string kTitle = "title Test\n";

// Builds the long inputs that stand just at or just past a limit.
std::string times(int n, const std::string& text) {
  std::string s;
  for (int i = 0; i < n; ++i) s += text;
  return s;
}

// The picture of a file that must be read.
std::optional<OwnPicture> picture_of(const std::string& text) {
  // Reports a refusal but still returns, as a function with a result cannot use ASSERT. Callers
  // must check the result before they use it.
  PictureRefusal refusal;
  std::optional<OwnPicture> p = read_picture_file("t", text, refusal);
  EXPECT_TRUE(p) << refusal.reason;
  return p;
}

// Each text goes through the reader alone, and a refusal must carry the right line and reason.
// Many limits come in pairs, with the last value accepted and the first one refused, so a change
// to a limit has to move both cases.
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
      {"cursor outside the canvas", kTitle + "cursor 43 1\nprint \"X\"\n", 2,
       "the cursor at row 43, column 1 is outside the canvas: rows 5 to 37, columns 3 to 62"},
      {"cursor a row too low", kTitle + "cursor 38 3\nprint \"X\"\n", 2, "rows 5 to 37"},
      {"cursor a column too far", kTitle + "cursor 10 63\nprint \"X\"\n", 2, "columns 3 to 62"},
      {"print without a cursor line", kTitle + "cursor 10 5\nprint \"A\"\nprint \"B\"\n", 4, "cursor line just before"},
      {"text past the canvas", kTitle + "cursor 10 60\nprint \"ABCD\"\n", 3,
       "the text ends at column 63, past the canvas (column 62)"},
      {"control character in a text", kTitle + "cursor 10 5\nprint \"A\\x0dB\"\n", 3, "no control characters"},
      {"viewport outside the canvas", kTitle + "viewport 0,0 639,349\n", 2, "the viewport corner 0,0 is outside the canvas"},
      {"no title", "line 20,40 60,40 7\n", 1, "begins with a title line"},
      {"nothing at all", "", 0, "begins with a title line"},
      {"a title and nothing drawn", kTitle + "# nothing\n", 0, "draws nothing"},
      {"an empty title", "title   \nline 20,40 60,40 7\n", 1, "title NAME"},
      {"a second title", kTitle + "line 20,40 60,40 7\ntitle Again\n", 3, "a second title"},
      {"a title too long", "title " + std::string(61, 'x') + "\nline 20,40 60,40 7\n", 1,
       "longer than 60 characters: it has 61"},
      {"a title of 61 accented letters", "title " + times(61, "\xC3\xA9") + "\nline 20,40 60,40 7\n", 1,
       "longer than 60"},
      {"not UTF-8", kTitle + "# caf\xE9\n", 2, "not UTF-8"},
      {"a NUL byte", kTitle + std::string("line 20,40 60,40 7\0\n", 20), 2, "a control character (code 0)"},
      {"a malformed point", kTitle + "line 20;40 60,40 7\n", 2, "a point is X,Y"},
      {"an unterminated text", kTitle + "draw \"r20\n", 2, "unterminated text"},
      // The drawing calls' own errors, found by trying the picture.
      // Values out of range, named with what they may be.
      {"a negative radius", kTitle + "line 20,40 60,40 7\ncircle 100,100 -5 7\n", 3,
       "the radius -5 is out of range: 0 to 32767"},
      {"a radius too large", kTitle + "circle 100,100 40000 7\n", 2, "the radius 40000 is out of range"},
      {"an angle in degrees", kTitle + "circle 100,100 5 7 start=90\n", 2,
       "start=90 is past a full turn: angles are in radians, -6.283 to 6.283 (90 degrees would be 1.571)"},
      {"an angle past any turn", kTitle + "circle 100,100 5 7 end=-400\n", 2, "end=-400 is past a full turn"},
      {"a colour past 15", kTitle + "line 20,40 60,40 16\n", 2, "the colour 16 is out of range: 0 to 15"},
      {"the foreground colour", kTitle + "plot 20,40 -1\n", 2, "the colour -1 is out of range"},
      {"a circle's colour", kTitle + "circle 100,100 5 255\n", 2, "the colour 255 is out of range"},
      {"a box's colour", kTitle + "box 20,40 60,60 99\n", 2, "the colour 99 is out of range"},
      {"a text colour", kTitle + "fg 16\n", 2, "the colour 16 is out of range"},
      {"a drawing string's colour", kTitle + "draw \"c7 r5 c 2 0 r5\"\n", 2, "the drawing string's C20 is out of range"},
      {"a drawing string's signed colour", kTitle + "draw \"C+-3 r5\"\n", 2, "the drawing string's C-3"},
      {"a number out of range", kTitle + "line 20,40 60,40000 7\n", 2, "40000 is out of range: -32768 to 32767"},
      {"a bad drawing command", kTitle + "draw \"r20 z5\"\n", 2, "the drawing string has no command 'Z'"},
      {"a scale", kTitle + "draw \"s300 r5\"\n", 2, "the drawing string's S300 is out of range: a scale of 1 to 255"},
      {"an angle of quarter turns", kTitle + "draw \"a5 r5\"\n", 2, "the drawing string's A5 is out of range: 0 to 3"},
      {"an angle in degrees in a drawing string", kTitle + "draw \"ta400 r5\"\n", 2,
       "the drawing string's TA400 is out of range: -360 to 360 degrees"},
      {"a move to one number", kTitle + "draw \"m10 r5\"\n", 2, "the drawing string's M needs two numbers, X,Y"},
      {"a long number", kTitle + "draw \"u12345 r5\"\n", 2, "a number of more than four digits"},
      {"a viewport without room", kTitle + "viewport 20,40 20,90\n", 2, "the viewport 20,40 20,90 has no room"},
      // Texts are UTF-8, shown in the PC's character set where it has the character.
      {"a character the PC lacks", kTitle + "cursor 10 5\nprint \"5 \xE2\x82\xAC\"\n", 3,
       "'\xE2\x82\xAC' is not in the PC's character set"},
      {"a tab in a text", kTitle + "cursor 10 5\nprint \"A\tB\"\n", 3, "no control characters"},
      {"a title that is all comment", "title # the kitchen\nline 20,40 60,40 7\n", 1, "title NAME"},
      // Each limit's accepted side.
      {"a title of 60 characters", "title " + std::string(60, 'x') + "\nline 20,40 60,40 7\n", -1, ""},
      {"a title of 60 accented letters", "title " + times(60, "\xC3\xA9") + "\nline 20,40 60,40 7\n", -1, ""},
      {"a text that ends at column 62", kTitle + "cursor 10 59\nprint \"ABCD\"\n", -1, ""},
      {"the text grid's corners in the canvas", kTitle + "cursor 37 3\nprint \"A\"\ncursor 5 62\nprint \"\xC3\xA9\"\n", -1, ""},
      {"colours 0 and 15", kTitle + "line 20,40 60,40 0\nplot 20,40 15\ndraw \"c15 r5 c0 r5\"\nfg 0\n", -1, ""},
      {"angles of a full turn", kTitle + "circle 100,100 5 7 start=-6.283 end=6.283\n", -1, ""},
      {"2,000 lines", kTitle + times(1999, "plot 20,40 7\n"), -1, ""},
      {"64 KB", kTitle + "plot 20,40 7\n#" + std::string(64 * 1024 - kTitle.size() - 14, 'x'), -1, ""},
      // Drawing is bounded: huge arcs cost their whole circle, however short they are.
      {"a thousand lines across the canvas", kTitle + [] {
         std::string s;
         for (int i = 0; i < 1000; ++i) s += "line 14," + std::to_string(29 + i % 270) + " 499,298 7\n";
         return s;
       }(), -1, ""},
      {"huge arcs", kTitle + times(1500, "circle 256,160 32000 7 start=0 end=0.01\n"), 7, "draws too much"},
      {"too large", kTitle + std::string(64 * 1024, '#'), 0, "larger than 64 KB"},
      {"too many lines", kTitle + times(2000, "plot 20,40 7\n"), 2001, "more than 2,000 lines"},
  };
  for (const Case& c : cases) {
    // A new refusal for each case, so that nothing from the one before can satisfy the checks.
    PictureRefusal refusal;
    std::optional<OwnPicture> p = read_picture_file("test.tvpic", c.text, refusal);
    if (c.line < 0) {
      EXPECT_TRUE(p) << c.name << ": " << describe("test.tvpic", refusal);
      continue;
    }
    EXPECT_FALSE(p) << c.name;
    // The line must match exactly, but the reason only in part, so its wording can grow without
    // breaking the cases.
    EXPECT_EQ(refusal.line, c.line) << c.name << ": " << refusal.reason;
    EXPECT_NE(refusal.reason.find(c.reason), std::string::npos) << c.name << ": " << refusal.reason;
  }
}

TEST_F(PictureFile, RefusalsNameTheFileAndTheLine) {
  // The line number stands between colons after the name, and is left out when it is 0.
  EXPECT_EQ(describe("cat.tvpic", {4, "play would play music: a picture only draws"}),
            "cat.tvpic:4: play would play music: a picture only draws");
  EXPECT_EQ(describe("cat.tvpic", {0, "the file is larger than 64 KB"}), "cat.tvpic: the file is larger than 64 KB");
}

// The reader finds some errors by drawing the picture on trial, so it has to put back the pixels,
// the pen and the colour it used.
TEST_F(PictureFile, ReadingLeavesTheScreenAsItWas) {
  clear_canvas();
  draw_canvas_and_slots();
  // Leaves a mark outside the canvas and, with it, a pen position and a colour that differ from
  // those a picture starts with.
  plot_point(at(600, 340), 3);
  const std::vector<uint8_t> before = page();
  ASSERT_TRUE(picture_of(kTitle + "box 20,40 400,250 7\ncursor 10 5\nprint \"HI\"\n"));
  EXPECT_TRUE(page() == before);
  EXPECT_EQ(screen().g.pen.x, 600);
  EXPECT_EQ(screen().g.colour, 3);
}

TEST_F(PictureFile, APictureDrawsTheSameFromAnyPenAndOnlyInsideTheCanvas) {
  // Relative moves and the current colour: both start from the same place every time.
  std::optional<OwnPicture> p = picture_of(kTitle + "draw \"r30 d30\"\nplot @10,10\nbox 5,5 40,40 7\nviewport 100,100 200,200\n");
  // The picture leans on everything that could carry over: a relative drawing string with no
  // colour of its own, a relative plot without a colour, and a viewport that it never resets.
  ASSERT_TRUE(p);
  clear_canvas();
  const std::vector<uint8_t> blank = page();
  draw_own_picture(*p);
  const std::vector<uint8_t> first = page();
  // The pen starts at the centre, (320, 175), so r30 ends at (350, 175) and d30 at (350, 205). The
  // relative plot then adds 10 each way and lands on (360, 215).
  EXPECT_EQ(pixel(350, 175), 7) << "drawn from the screen centre in colour 7";
  EXPECT_EQ(pixel(360, 215), 7) << "plotted in the foreground colour 7";
  // The box is asked for at (5, 5) but its corner is cut off at the canvas, so the pixel here
  // belongs to its right or lower side.
  EXPECT_EQ(pixel(20, 40), 7) << "the box inside the canvas";
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (x < 14 || x > 499 || y < 29 || y > 298) {
        // Compared with the page before drawing and not with zero, since the screen around the
        // canvas need not be blank. ASSERT stops at the first difference instead of reporting
        // thousands.
        ASSERT_EQ(pixel(x, y), blank[y * kScreenWidth + x]) << "outside the canvas at " << x << "," << y;
      }
  EXPECT_FALSE(screen().g.viewport.active) << "the picture's viewport is lifted afterwards";

  // Puts back the pixels alone, so that the pen and colours set next are the only difference from
  // the first drawing.
  std::memcpy(video_page0(), blank.data(), kPageSize);
  // Drawn from this pen the string would run off to the right of the canvas, and in colour 12 the
  // pixels would differ, so equal pages show that the picture sets its own start.
  screen().g.pen = Pen{600, 340};
  screen().g.colour = screen().g.foreground = 12;
  draw_own_picture(*p);
  EXPECT_TRUE(page() == first);
}

TEST_F(PictureFile, TextsShowTheirLettersInThePCsCharacterSet) {
  // UTF-8 letters and an escape by number side by side: é and ç are 130 and 135, \xAB is ½.
  std::optional<OwnPicture> p = picture_of(kTitle + "cursor 10 5\nprint \"Caf\xC3\xA9 \xC3\xA7" "a \\xAB\"\n");
  ASSERT_TRUE(p);
  clear_canvas();
  // The text was turned into the PC's character set when the file was read or drawn, so each
  // accented letter must take one cell.
  draw_own_picture(*p);
  // Nine cells are read back from row 10, column 5, though the text has eleven bytes in UTF-8 once
  // its escape is resolved. The literals are split because a hex escape would otherwise take the
  // following a as another digit.
  EXPECT_EQ(screen_text(10, 5, 9), "Caf\x82 \x87" "a \xAB");
}

// A # after a space begins a comment, while one straight after a letter, as in C#, belongs to the
// title. For the file name, accents are dropped, ß, œ and æ become two letters, and whatever else
// lies between letters or digits becomes a single dash, with none at either end.
TEST_F(PictureFile, ATitleEndsWhereACommentBeginsAndNamesFilesInPlainLetters) {
  struct Case {
    const char* line;
    const char* title;
    const char* file_name;
  } cases[] = {
      {"title Hash # the kitchen", "Hash", "hash"},
      {"title C# and D#", "C# and D#", "c-and-d"},
      {"title \xC3\x89" "cureuil", "\xC3\x89" "cureuil", "ecureuil"},
      {"title Stra\xC3\x9F" "e \xC5\x92uvre \xC3\x86r\xC3\xB8", "Stra\xC3\x9F" "e \xC5\x92uvre \xC3\x86r\xC3\xB8",
       "strasse-oeuvre-aero"},
      {"title \xE6\x97\xA5\xE6\x9C\xAC cat \xC3\x97 2", "\xE6\x97\xA5\xE6\x9C\xAC cat \xC3\x97 2", "cat-2"},
  };
  for (const Case& c : cases) {
    // The line drawn after the title is there because a picture that draws nothing would be
    // refused.
    std::optional<OwnPicture> p = picture_of(std::string(c.line) + "\nline 20,40 60,40 7\n");
    ASSERT_TRUE(p) << c.line;
    EXPECT_EQ(p->title, c.title) << c.line;
    EXPECT_EQ(file_name_of_title(p->title), c.file_name) << c.line;
  }
  // Letters that become two stay within the 40 characters of a name.
  EXPECT_EQ(file_name_of_title(times(30, "\xC3\x86")), times(20, "ae"));
}

}  // namespace
