#include "services/line_input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "services/keyboard.h"
#include "services/screen.h"
#include "services/text.h"

namespace {

constexpr size_t kMaxLine = 255;

// The edited line, echoed from the cell where it started.
struct LineEditor {
  int row, column;  // where the first character stands; column 81 is a pending wrap
  std::string line;
  size_t cursor = 0;
  size_t shown = 0;  // characters on the screen, to erase what got shorter
  bool insert = false;

  // The cell of character i; a long line runs on into the next rows, and
  // past the last row the grid scrolls as for any other text.
  bool cell(size_t i, int& r, int& c) {
    long offset = column - 1 + static_cast<long>(i);
    r = row + static_cast<int>(offset / 80);
    c = static_cast<int>(offset % 80) + 1;
    while (r > text_rows()) {
      set_cursor(text_rows(), 1);
      print_line("");
      --row, --r;
    }
    return r >= 1;
  }

  void mark() {
    int r, c;
    if (cell(cursor, r, c)) draw_glyph(r, c, insert ? 219 : 220, screen().g.foreground, true);
  }

  void redraw() {
    size_t n = std::max(shown, line.size());
    for (size_t i = 0; i < n; ++i) {
      int r, c;
      if (!cell(i, r, c)) continue;
      draw_glyph(r, c, i < line.size() ? static_cast<uint8_t>(line[i]) : ' ', screen().g.foreground);
    }
    shown = line.size();
  }

  // The row the text cursor is on once the line is echoed: a line that fills
  // its last row leaves a pending wrap there, not a move to the next row.
  int last_row() {
    if (line.empty()) return row;
    int r, c;
    cell(line.size() - 1, r, c);
    return r;
  }

  void type(char ch) {
    if (insert) {
      if (line.size() >= kMaxLine) return;
      line.insert(cursor, 1, ch);
    } else if (cursor < line.size()) {
      line[cursor] = ch;
    } else {
      if (line.size() >= kMaxLine) return;
      line.push_back(ch);
    }
    ++cursor;
  }

  // Applies one key; true when the line is finished.
  bool key(const std::string& k) {
    if (k.size() == 2 && k[0] == '\0') {
      switch (static_cast<uint8_t>(k[1])) {
        case 82: insert = !insert; return false;                   // Ins
        case 83: if (cursor < line.size()) line.erase(cursor, 1); return false;  // Del
        case 75: insert = false; if (cursor > 0) --cursor; return false;         // Left
        case 77:                                                                  // Right
          insert = false;
          if (cursor == line.size() && line.size() < kMaxLine) line.push_back(' ');
          if (cursor < line.size()) ++cursor;
          return false;
        case 71: insert = false; cursor = 0; return false;           // Home
        case 79: insert = false; cursor = line.size(); return false; // End
        case 117: insert = false; line.erase(cursor); return false;  // Ctrl+End
        default: return false;
      }
    }
    uint8_t ch = static_cast<uint8_t>(k[0]);
    switch (ch) {
      case 13: return true;
      case 8:
        if (cursor > 0) line.erase(--cursor, 1);
        return false;
      case 9:
        do type(' ');
        while (cursor % 8 != 0 && line.size() < kMaxLine);
        return false;
      case 27:  // Esc clears the line
        insert = false;
        line.clear();
        cursor = 0;
        return false;
      default:
        if (ch >= 32) type(static_cast<char>(ch));
        return false;
    }
  }
};

enum class Parse { Number, Bad, TooBig };

Parse parse_number(const std::string& line, int& value) {
  size_t a = line.find_first_not_of(' ');
  if (a == std::string::npos) {
    value = 0;
    return Parse::Number;
  }
  size_t b = line.find_last_not_of(' ');
  std::string t = line.substr(a, b - a + 1);
  size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  size_t digits = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  }
  if (digits == 0) return Parse::Bad;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    size_t e = 0;
    while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) ++j, ++e;
    if (e == 0) return Parse::Bad;
    i = j;
  }
  if (i != t.size()) return Parse::Bad;
  double v = std::strtod(t.c_str(), nullptr);
  double r = std::nearbyint(v);  // halves to even
  if (!(r >= -32768.0 && r <= 32767.0)) return Parse::TooBig;
  value = static_cast<int>(r);
  return Parse::Number;
}

}  // namespace

int input_number(std::string_view prompt) {
  for (;;) {
    print_text(prompt);
    print_text("? ");
    TextCursor at = text_cursor();
    LineEditor ed{at.row, at.column};
    ed.mark();
    for (;;) {
      std::string k = read_key();
      if (k.empty()) continue;
      ed.mark();  // exclusive or: takes the mark away
      if (ed.key(k)) break;
      ed.redraw();
      ed.mark();
    }
    set_cursor(std::max(ed.last_row(), 1), 1);
    print_line("");
    int value = 0;
    Parse p = parse_number(ed.line, value);
    if (p == Parse::Number) return value;
    print_line("");
    if (p == Parse::TooBig) print_line("Overflow");
    print_line("Redo from start");
  }
}
