#pragma once
// The text grid laid over the graphics screen (80x43 cells of 8x8) and the 80x25
// character screen of the closing screen: cursor, colours, writing, wrap and scroll.

#include <cstdint>
#include <string>
#include <string_view>

void set_text_grid(int columns, int rows);
void set_cursor(int row, int column);
void set_text_colour(int colour);
void set_text_colours(int foreground, int background);
void print_text(std::string_view text);
void print_line(std::string_view text);
void print_number(int n);

struct TextCursor {
  int row = 1, column = 1;
};
TextCursor text_cursor();
int text_rows();

// Draws one glyph into a cell of the graphics grid; `exclusive_or` combines the glyph's
// pixels with the cell instead of painting the whole cell.
void draw_glyph(int row, int column, uint8_t code, uint8_t colour, bool exclusive_or = false);

// The 80x25 character screen, rendered at 640x350 with the 8x14 glyphs.
struct CharCell {
  uint8_t code = 0;
  uint8_t foreground = 7;
  uint8_t background = 0;
};
const CharCell& char_cell(int row, int column);
void render_character_screen(uint8_t* out /* kPageSize colour numbers */);
// Changes whenever a character cell of the character screen changes.
unsigned long character_screen_version();

// Hooks for the screen module.
void text_mode_changed(int columns, int rows);
void text_screen_cleared();
