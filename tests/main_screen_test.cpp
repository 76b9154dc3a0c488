// The main screen after start-up, read from a dump of a headless run.
#include <string>

#include "services/font.h"
#include "test_support.h"

namespace {

// The program runs once for the whole suite and the tests share its dump, which they only read. A
// test that needs other input needs a run of its own.
class MainScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RunResult r = run_headless("main_screen", "wait 4\nkey a\nwait 1\ndump " + temp_path("main_screen.dump") + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    dump = new Dump(read_dump(temp_path("main_screen.dump")));
  }
  static void TearDownTestSuite() { delete dump; }
  static Dump* dump;
  // The frame checks pass a colour, so a character drawn in another ink does not match. The label
  // checks leave ink at -1 and look at the colour separately through ink().
  static std::string text(int row, int column, int length, int ink = -1) {
    return cells_text(dump->pixels.data(), row, column, length, ink);
  }
  // The colour of the lit pixels of a cell (0 when it is blank).
  static int ink(int row, int column) {
    // Rows and columns count from 1 and a cell is 8 by 8 pixels, so cell (2, 6) starts at x 40, y
    // 8. The first lit pixel from the top decides, which suits characters drawn in a single
    // colour.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (int c = dump->at((column - 1) * 8 + x, (row - 1) * 8 + y)) return c;
    return 0;
  }
};
Dump* MainScreen::dump = nullptr;

TEST_F(MainScreen, FramesStandWhereTheyBelong) {
  ASSERT_TRUE(dump->ok());
  // Positions are text cells, and width counts the cells between the two sides. Slots stand five
  // to a row, 11 columns and 10 rows apart: slot 8 is the third of the second row, so its left
  // side is 6 + 2 * 11 = 28 and its top 7 + 10 = 17.
  struct Frame {
    const char* name;
    int top, bottom, left, width, colour;
    bool double_line;
  } frames[] = {
      {"canvas", 4, 38, 2, 60, 7, true},      {"palette panel", 6, 38, 64, 14, 7, false},
      {"timer box", 39, 41, 68, 9, 7, false}, {"title bar", 1, 3, 5, 54, 7, true},
      {"heading", 2, 4, 67, 8, 7, true},      {"slot 1", 7, 15, 6, 8, 4, false},
      {"slot 15", 27, 35, 50, 8, 4, false},   {"slot 8", 17, 25, 28, 8, 4, false},
  };
  for (const Frame& f : frames) {
    // The corners are listed top left, top right, bottom left, bottom right, the order in which
    // the checks below index them.
    std::string corners = f.double_line ? "\xC9\xBB\xC8\xBC" : "\xDA\xBF\xC0\xD9";
    char h = f.double_line ? '\xCD' : '\xC4', v = f.double_line ? '\xBA' : '\xB3';
    // The side columns lie outside the width: the canvas starts at 2 with 60 cells inside, so its
    // right side is column 63.
    int right = f.left + f.width + 1;
    EXPECT_EQ(text(f.top, f.left, 1, f.colour)[0], corners[0]) << f.name;
    EXPECT_EQ(text(f.top, right, 1, f.colour)[0], corners[1]) << f.name;
    EXPECT_EQ(text(f.bottom, f.left, 1, f.colour)[0], corners[2]) << f.name;
    EXPECT_EQ(text(f.bottom, right, 1, f.colour)[0], corners[3]) << f.name;
    EXPECT_EQ(text(f.top, f.left + 1, f.width, f.colour), std::string(f.width, h)) << f.name;
    EXPECT_EQ(text(f.bottom - 1, f.left, 1, f.colour)[0], v) << f.name;
  }
}

TEST_F(MainScreen, BannerHeadingAndLabels) {
  // The blanks around a text belong to the check, since they must cover whatever was drawn there
  // before. "Colors" is split into single letters because each has its own colour.
  struct Label {
    int row, column;
    std::string text;
    int colour;
  } labels[] = {
      {2, 6, " Quorvane             ", 13}, {2, 29, " Version 3.1  ", 6}, {2, 43, " TINTAVEL        ", 14},
      {3, 69, "C", 15}, {3, 70, "o", 10}, {3, 71, "l", 11}, {3, 72, "o", 12}, {3, 73, "r", 13}, {3, 74, "s", 14},
      {2, 2, "S", 3}, {40, 70, " Timer ", 13}, {41, 57, "Page 1", 11}, {41, 4, "Quit", 12},
      {41, 20, "Clear", 11}, {41, 32, "New Picture", 10},
  };
  for (const Label& l : labels) {
    EXPECT_EQ(text(l.row, l.column, static_cast<int>(l.text.size())), l.text) << l.text;
    // A blank cell has no ink to read, so the colour is taken from the first character that is not
    // a blank.
    size_t lit = l.text.find_first_not_of(' ');
    EXPECT_EQ(ink(l.row, l.column + static_cast<int>(lit)), l.colour) << l.text;
  }
}

TEST_F(MainScreen, BackgroundIsBlueAndFrameInsidesStayBlack) {
  // These are pixel positions, unlike the cells above. The double-line channel at x 12 lies in
  // column 2, pixels 8 to 15, between the two strokes of the canvas frame's left side.
  struct Spot {
    const char* where;
    int x, y, colour;
  } spots[] = {
      {"top-left corner", 1, 0, 1},          {"left margin", 3, 150, 1},
      {"right margin", 636, 150, 1},       {"below the bar", 320, 345, 1},
      {"between buttons", 100, 320, 1},    {"canvas inside", 250, 40, 0},
      {"palette inside", 512, 50, 0},      {"timer inside", 600, 316, 0},
      {"saver box inside", 5, 5, 0},       {"title bar inside", 470, 10, 0},
      {"heading inside", 540, 20, 0},      {"double-line channel", 12, 100, 0},
      {"slot inside", 80, 90, 0},
  };
  for (const Spot& s : spots) EXPECT_EQ(int(dump->at(s.x, s.y)), s.colour) << s.where;
}

TEST_F(MainScreen, ButtonFacesHaveTheirBevels) {
  // The four buttons share their rows, from y 310 to 338, so a face needs only its x range. Light
  // grey 7 on the top and left with dark grey 8 on the bottom and right makes the raised look.
  struct Face {
    const char* name;
    int left, right;  // outer rectangle x
  } faces[] = {{"Quit", 11, 68}, {"Clear", 142, 199}, {"New Picture", 231, 348}, {"Page", 436, 503}};
  for (const Face& f : faces) {
    EXPECT_EQ(dump->at(f.left, 310), 7) << f.name;
    EXPECT_EQ(dump->at(f.right, 338), 7) << f.name;
    EXPECT_EQ(dump->at((f.left + f.right) / 2, 336), 8) << f.name << " lower bevel";
    EXPECT_EQ(dump->at(f.right - 3, 324), 8) << f.name << " right bevel";
    EXPECT_EQ(dump->at((f.left + f.right) / 2, 312), 7) << f.name << " upper bevel";
    EXPECT_EQ(dump->at(f.left + 2, 324), 7) << f.name << " left bevel";
    EXPECT_EQ(dump->at(f.left + 10, 316), 15) << f.name << " inner top edge";
    EXPECT_EQ(dump->at(f.left + 10, 320), 0) << f.name << " inside the face";
  }
}

TEST_F(MainScreen, SwatchesShowTheirTiles) {
  // Colours of a few swatches at their paint points, as the tiles give them.
  auto tile_colour = [](const std::string& bytes, int x, int y) {
    // Rounds up, so a tile of one or two bytes still has one row; the bytes it lacks count as 0
    // below.
    int rows = (static_cast<int>(bytes.size()) + 3) / 4, r = y % rows, c = 0;
    for (int k = 0; k < 4; ++k) {
      size_t i = static_cast<size_t>(r * 4 + k);
      unsigned char b = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
      if (b & (0x80 >> (x % 8))) c |= 1 << k;
    }
    return c;
  };
  // Tiles with zero bytes are built with an explicit length, because a plain literal would end at
  // the first zero.
  struct Swatch {
    const char* name;
    int x, y;
    std::string tile;
  } swatches[] = {
      {"1,1 solid 1", 522, 75, std::string("\xFF\0\0\0\xFF\0\0\0", 8)},
      {"2,7 solid 15", 610, 114, std::string(8, '\xFF')},
      {"3,1 checkerboard", 522, 156, std::string("\x55\xFF\xFF\xFF\xAA\xFF\xFF\xFF", 8)},
      {"5,6 one row", 596, 234, std::string("\xFF\x9B", 2)},
      {"6,1 one byte", 522, 276, std::string("\x99", 1)},
      {"6,4 four rows", 566, 276, std::string("\x99(C-A)(E-B)(E-B)")},
  };
  // Four rows in a line cover the whole height of the tallest tile here, so a pattern started on
  // the wrong row shows up.
  for (const Swatch& s : swatches)
    for (int dy = 0; dy < 4; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        EXPECT_EQ(dump->at(s.x + dx, s.y + dy), tile_colour(s.tile, s.x + dx, s.y + dy))
            << s.name << " at " << s.x + dx << "," << s.y + dy;
}

TEST_F(MainScreen, NothingOfTheLoadingMessageRemains) {
  // The 54 cells from column 6 span the whole inside of the title bar, so leftovers between the
  // labels are caught too.
  EXPECT_EQ(text(2, 6, 54), " Quorvane " + std::string(13, ' ') + " Version 3.1  " + " TINTAVEL " + std::string(7, ' '));
}

}  // namespace
