/*
 * Checks printing, the cursor and the text colours by comparing screen cells with the 8x8 font,
 * pixel by pixel. The fixture sets mode 9 and then the 80x43 grid, and the character screen test
 * switches to mode 0 and looks at stored cells instead. Several tests paint or plot beforehand, so
 * that it shows which pixels printing replaces and which it leaves alone.
 */
#include "services/text.h"

#include <gtest/gtest.h>

#include <string>

#include "services/errors.h"
#include "services/font.h"
#include "services/screen.h"

namespace {

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    set_screen_mode(9);
    set_text_grid(80, 43);
  }
  // True when cell (row, column) shows `code` in `colour` on black.
  static bool cell_shows(int row, int column, uint8_t code, uint8_t colour) {
    // All 64 pixels must match, the dark ones too, so remains of an earlier character make it
    // fail. Code 0 stands for an empty cell whatever its glyph holds. Row 3, column 10 starts at x
    // 72, y 16.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        bool on = code != 0 && (font::glyphs8[code][y] & (0x80 >> x));
        if (pixel((column - 1) * 8 + x, (row - 1) * 8 + y) != (on ? colour : 0)) return false;
      }
    return true;
  }
};

TEST_F(Text, PrintLinePaintsWholeCellsAndEndsTheLine) {
  // A coloured ground shows that printing also blackens the unlit pixels of a cell.
  fill_box(at(0, 0), at(639, 349), 5);
  set_cursor(3, 10);
  set_text_colour(14);
  print_line("Hi");
  EXPECT_TRUE(cell_shows(3, 10, 'H', 14));
  EXPECT_TRUE(cell_shows(3, 11, 'i', 14));
  EXPECT_EQ(pixel(8 * 11, 16), 5);  // the next cell is untouched
  EXPECT_EQ(text_cursor().row, 4);
  EXPECT_EQ(text_cursor().column, 1);
}

TEST_F(Text, CodeZeroBlanksCells) {
  fill_box(at(0, 0), at(639, 349), 5);
  set_cursor(10, 2);
  // The count is needed because a literal would end at its first zero. From column 2 the 62 cells
  // reach column 63, x 8 to 503, so the probes at 7 and 504 lie just outside.
  print_line(std::string(62, '\0'));
  for (int c = 2; c <= 63; ++c) EXPECT_TRUE(cell_shows(10, c, 0, 0)) << c;
  EXPECT_EQ(pixel(7, 75), 5);
  EXPECT_EQ(pixel(8 * 63, 75), 5);
}

TEST_F(Text, EightyCharactersAndALineEndMoveDownOneRow) {
  set_cursor(5, 1);
  print_line(std::string(80, 'x'));
  EXPECT_EQ(text_cursor().row, 6);
  set_cursor(5, 1);
  print_text(std::string(80, 'x'));
  // Column 81 is a resting place that only printing reaches; set_cursor refuses it. The wrap waits
  // for the next character, so a full line with a line end moves down one row, not two.
  EXPECT_EQ(text_cursor().column, 81);  // the wrap is pending
  print_text("y");
  EXPECT_EQ(text_cursor().row, 6);
  EXPECT_TRUE(cell_shows(6, 1, 'y', 15));
}

TEST_F(Text, LineEndOnTheLastRowScrollsTheGridButNotTheRowsBelowIt) {
  // The grid is 43 * 8 = 344 pixel rows high. Scrolling lifts it by 8, so the point at y 8 goes to
  // y 0 while the one at y 346 stays.
  plot_point(at(3, 8), 9);     // row 2 of the grid
  plot_point(at(3, 346), 12);  // below the grid
  set_cursor(43, 1);
  print_line("z");
  EXPECT_EQ(pixel(3, 0), 9);
  EXPECT_EQ(pixel(3, 8), 0);
  EXPECT_EQ(pixel(3, 346), 12);
  EXPECT_TRUE(cell_shows(42, 1, 'z', 15));
  EXPECT_TRUE(cell_shows(43, 1, 0, 0));
  EXPECT_EQ(text_cursor().row, 43);
}

TEST_F(Text, PrintNumberWritesSignDigitsAndABlank) {
  struct Case {
    // A number that is not negative has a blank in the sign's place, and a blank follows the
    // digits. The last two cases are the ends of the 16-bit range.
    int n;
    std::string shown;
  } cases[] = {{5, " 5 "}, {-12, "-12 "}, {0, " 0 "}, {32767, " 32767 "}, {-32768, "-32768 "}};
  for (const Case& c : cases) {
    SetUp();
    set_cursor(1, 1);
    set_text_colour(13);
    print_number(c.n);
    for (size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_TRUE(cell_shows(1, static_cast<int>(i) + 1, static_cast<uint8_t>(c.shown[i]), 13)) << c.n << " " << i;
    EXPECT_EQ(text_cursor().row, 2) << c.n;
    EXPECT_EQ(text_cursor().column, 1) << c.n;
  }
}

TEST_F(Text, AShorterNumberOverALongerOneLeavesNoStaleDigit) {
  set_cursor(1, 1);
  // The digits of " 10 " stand in columns 2 and 3. Printing " 9 " covers columns 1 to 3, so its
  // closing blank wipes the old 0.
  print_number(10);
  set_cursor(1, 1);
  print_number(9);
  EXPECT_TRUE(cell_shows(1, 2, '9', 15));
  EXPECT_TRUE(cell_shows(1, 3, ' ', 15));
}

TEST_F(Text, CursorOutsideTheGridIsAnError) {
  struct Case {
    // Each pair breaks one limit of rows 1 to 43 and columns 1 to 80.
    int row, column;
  } cases[] = {{0, 1}, {1, 0}, {44, 1}, {1, 81}, {-1, 5}};
  for (const Case& c : cases) EXPECT_THROW(set_cursor(c.row, c.column), RuntimeError) << c.row << "," << c.column;
  EXPECT_NO_THROW(set_cursor(43, 80));
}

TEST_F(Text, BackgroundColourReassignsPaletteEntryZero) {
  set_text_colours(10, 1);
  // In graphics mode the background is palette entry 0, so setting it recolours what is already
  // drawn in colour 0.
  EXPECT_EQ(screen().palette[0], 1);
  EXPECT_EQ(screen().g.foreground, 10);
}

TEST_F(Text, CharacterScreenTakesBothColours) {
  clear_screen();
  set_screen_mode(0);
  set_text_grid(80, 25);
  set_text_colours(10, 0);
  set_cursor(6, 32);
  print_line(" TINTAVEL");
  // The text opens with a blank at column 32, so the T is at 33. Column 31 was never printed to
  // and still holds code 0.
  EXPECT_EQ(char_cell(6, 33).code, 'T');
  EXPECT_EQ(char_cell(6, 33).foreground, 10);
  EXPECT_EQ(char_cell(6, 31).code, 0);
  EXPECT_EQ(text_cursor().row, 7);
}

TEST_F(Text, BoxDrawingGlyphsRunToTheCellEdges) {
  // Frames close only if the lines of neighbouring pieces meet.
  for (uint8_t code : {196, 205}) {
    bool left = false, right = false;
    // Bit 0x80 is the leftmost pixel of a glyph row and 0x01 the rightmost. Either may be lit in
    // any row, while the upright pieces below need pixels in the first and last rows.
    for (int y = 0; y < 8; ++y) left |= font::glyphs8[code][y] & 0x80, right |= font::glyphs8[code][y] & 0x01;
    // The cast prints the code as a number, not as a character.
    EXPECT_TRUE(left && right) << int(code);
  }
  for (uint8_t code : {179, 186}) {
    EXPECT_NE(font::glyphs8[code][0], 0) << int(code);
    EXPECT_NE(font::glyphs8[code][7], 0) << int(code);
  }
}

}  // namespace
