/*
 * Writes characters at one shared cursor, as pixels on page 0 in graphics mode or as stored cells
 * in text mode; the mode is looked up at each write. Text passes from print_text through
 * write_char, which obeys control codes and wraps, to put_cell, and line_end scrolls once the last
 * row is passed. Stored cells become pixels when render_character_screen runs. Rows and columns
 * count from 1, and the text foreground lives in the screen's graphics state.
 */
#include "services/text.h"

#include <cstring>

#include "services/errors.h"
#include "services/font.h"
#include "services/screen.h"

namespace {

struct TextState {
  int columns = 80, rows = 25;
  // Once the last column is written, column stands at columns + 1 and the wrap waits for the next
  // printable character. An 80-character print_line therefore moves down one row, not two.
  int row = 1, column = 1;
  uint8_t background = 0;  // character screen only
  CharCell chars[25][80];
};

TextState& text() {
  static TextState t;
  return t;
}

unsigned long version = 0;

bool graphics() { return screen().mode == ScreenMode::Graphics; }

void scroll_up() {
  TextState& t = text();
  if (graphics()) {
    uint8_t* p = screen().pages[0];
    int grid_bottom = t.rows * 8;  // rows 2..last move up onto 1..last-1
    std::memmove(p, p + 8 * kScreenWidth, static_cast<size_t>(grid_bottom - 8) * kScreenWidth);
    std::memset(p + (grid_bottom - 8) * kScreenWidth, 0, 8 * kScreenWidth);
  } else {
    ++version;
    for (int r = 0; r + 1 < t.rows; ++r) std::memcpy(t.chars[r], t.chars[r + 1], sizeof t.chars[r]);
    for (auto& c : t.chars[t.rows - 1]) c = CharCell{0, c.foreground, t.background};
  }
}

void line_end() {
  TextState& t = text();
  t.column = 1;
  if (t.row >= t.rows) {
    scroll_up();
    t.row = t.rows;
  } else {
    ++t.row;
  }
}

void put_cell(uint8_t code) {
  TextState& t = text();
  if (graphics()) {
    draw_glyph(t.row, t.column, code, screen().g.foreground);
  } else {
    t.chars[t.row - 1][t.column - 1] = CharCell{code, screen().g.foreground, t.background};
    ++version;
  }
}

void write_char(uint8_t code) {
  TextState& t = text();
  switch (code) {
    case 10:
    case 13:
      line_end();
      return;
    case 7:
      return;
    case 9:  // tab: blanks up to the next stop of 8
      // Writes at least one blank, so a tab from column 1 goes on to 9, and one from column 6
      // writes three blanks and also ends at 9.
      do write_char(' ');
      while ((t.column - 1) % 8 != 0 && t.column <= t.columns);
      return;
    case 11:
      t.row = t.column = 1;
      return;
    case 12:
      clear_screen();
      return;
    case 28:
      if (t.column < t.columns) ++t.column;
      return;
    case 29:
      if (t.column > 1) --t.column;
      return;
    case 30:
      if (t.row > 1) --t.row;
      return;
    case 31:
      if (t.row < t.rows) ++t.row;
      return;
    default:
      break;
  }
  if (t.column > t.columns) line_end();
  put_cell(code);
  ++t.column;
}

}  // namespace

// Addresses page 0 directly and ignores the viewport, so the cell must lie on the screen: row 2,
// column 3 starts at 8 * 640 + 16 = 5136. Drawing twice with exclusive_or and the same colour
// restores the cell.
void draw_glyph(int row, int column, uint8_t code, uint8_t colour, bool exclusive_or) {
  const unsigned char* g = font::glyphs8[code];
  uint8_t* base = screen().pages[0] + (row - 1) * 8 * kScreenWidth + (column - 1) * 8;
  for (int y = 0; y < 8; ++y) {
    // Code 0 is blank whatever the font holds, which makes it usable for erasing.
    uint8_t bits = code == 0 ? 0 : g[y];
    uint8_t* p = base + y * kScreenWidth;
    for (int x = 0; x < 8; ++x) {
      bool on = bits & (0x80 >> x);
      if (exclusive_or)
        p[x] = static_cast<uint8_t>(p[x] ^ (on ? colour : 0));
      else
        p[x] = on ? colour : 0;
    }
  }
}

void text_mode_changed(int columns, int rows) {
  TextState& t = text();
  ++version;
  t.columns = columns;
  t.rows = rows;
  t.row = t.column = 1;
  t.background = 0;
  for (auto& r : t.chars)
    for (auto& c : r) c = CharCell{};
}

void text_screen_cleared() {
  TextState& t = text();
  t.row = t.column = 1;
  ++version;
  if (!graphics())
    for (auto& r : t.chars)
      for (auto& c : r) c = CharCell{0, screen().g.foreground, t.background};
}

void set_text_grid(int columns, int rows) {
  // Both checks precede the assignments, so a refused size changes nothing. The limit of 25 rows
  // in text mode matches the size of chars.
  if (columns != 80 && columns != 40) throw illegal_function_call();
  int max_rows = graphics() ? 43 : 25;
  if (rows < 1 || rows > max_rows) throw illegal_function_call();
  TextState& t = text();
  t.columns = columns;
  t.rows = rows;
  t.row = t.column = 1;
}

void set_cursor(int row, int column) {
  TextState& t = text();
  if (row < 1 || row > t.rows || column < 1 || column > t.columns) throw illegal_function_call();
  t.row = row;
  t.column = column;
}

void set_text_colour(int colour) {
  if (colour < 0 || colour > 255) throw illegal_function_call();
  screen().g.foreground = static_cast<uint8_t>(colour & 15);
}

void set_text_colours(int foreground, int background) {
  set_text_colour(foreground);
  if (background < 0 || background > 255) throw illegal_function_call();
  // In graphics mode the background is palette entry 0, so it affects what is already drawn in
  // colour 0. In text mode it applies to cells written or cleared afterwards.
  if (graphics())
    screen().palette[0] = static_cast<uint8_t>(background & 63);
  else
    text().background = static_cast<uint8_t>(background & 7);
}

void print_text(std::string_view s) {
  for (char ch : s) write_char(static_cast<uint8_t>(ch));
}

void print_line(std::string_view s) {
  print_text(s);
  line_end();
}

void print_number(int n) {
  // Keeps 16 bits, so 40000 prints as -25536. Widening back to int before negating lets -32768
  // print correctly.
  int16_t v = static_cast<int16_t>(n);
  std::string s = v < 0 ? "-" : " ";
  s += std::to_string(v < 0 ? -static_cast<int>(v) : static_cast<int>(v));
  s += ' ';
  print_line(s);
}

TextCursor text_cursor() { return {text().row, text().column}; }
int text_rows() { return text().rows; }

unsigned long character_screen_version() { return version; }

const CharCell& char_cell(int row, int column) { return text().chars[row - 1][column - 1]; }

void render_character_screen(uint8_t* out) {
  // Renders all 25 by 80 cells whatever the grid size: 25 * 14 lines and 80 * 8 pixels fill the
  // 640x350 output exactly.
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) {
      const CharCell& cell = text().chars[r][c];
      const unsigned char* g = font::glyphs14[cell.code];
      for (int y = 0; y < 14; ++y) {
        uint8_t bits = cell.code == 0 ? 0 : g[y];
        uint8_t* p = out + (r * 14 + y) * kScreenWidth + c * 8;
        for (int x = 0; x < 8; ++x) p[x] = (bits & (0x80 >> x)) ? cell.foreground : cell.background;
      }
    }
}
