/*
 * Turns one line of the scene format into a call on the drawing, text or music services. The
 * splitter only finds the words and resolves a quoted text; run_scene_line then picks the call by
 * its first word, checks the number of words, converts them with the readers between and hands the
 * values on. Nothing is kept from one line to the next here, so a caller may split a line, look at
 * its arguments with the same readers and run it later. A line of bad form ends in a thrown
 * SceneLineError.
 */
#include "pictures/scene_line.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/cp437.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/errors.h"
#include "services/fill.h"
#include "services/music.h"
#include "services/screen.h"
#include "services/text.h"

namespace {

using Malformed = SceneLineError;

// The code of the UTF-8 character at line[i], leaving i on its last byte.
char code_of_character(std::string_view line, size_t& i) {
  const std::string rest(line.substr(i, 4));  // a character is at most four bytes
  const auto* start = reinterpret_cast<const unsigned char*>(rest.c_str());
  const unsigned char* end = start;
  // Moves `end` past the character, so that its bytes can be stepped over and quoted in the
  // message.
  const uint32_t cp = platform::next_code_point(end);
  const std::string character = rest.substr(0, static_cast<size_t>(end - start));
  // The caller's loop makes the last step itself: a three-byte character moves i by 2 here and by
  // 1 there.
  i += character.size() - 1;
  // U+FFFD marks malformed bytes, which are refused just as a character without a code is.
  const int code = cp == 0xFFFD ? -1 : platform::cp437_from_unicode(cp);
  if (code < 0) throw Malformed{"'" + character + "' is not in the PC's character set"};
  return static_cast<char>(code);
}

}  // namespace

// Walks the line once, with i on the start of the next word at each turn. A quoted text goes to
// `text` and leaves a lone quote mark among the words, so its position and the word count can
// still be checked: draw "U5" gives the words draw and ", and the text U5.
SceneLine split_scene_line(std::string_view line, QuotedText encoding) {
  SceneLine split;
  std::vector<std::string>& out = split.words;
  std::optional<std::string>& quoted = split.text;
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    // Reached only at the start of a word, so a '#' inside a bare word or a quoted text begins no
    // comment.
    if (line[i] == '#') break;
    if (line[i] == '"') {
      std::string text;
      ++i;
      for (; i < line.size() && line[i] != '"'; ++i) {
        // ASCII bytes are the same in both encodings and take the plain path below, where quotes
        // and backslashes are also found.
        if (encoding == QuotedText::Utf8 && static_cast<unsigned char>(line[i]) >= 0x80) {
          text += code_of_character(line, i);
          continue;
        }
        if (line[i] != '\\') {
          text += line[i];
          continue;
        }
        if (++i >= line.size()) throw Malformed{"unfinished escape"};
        if (line[i] == 'x') {
          // Both digits are checked first because strtol would also take a sign or a blank, as in
          // \x+5. With good digits \x41 adds the one byte 0x41, and i ends on the last digit for
          // the loop to step past.
          if (i + 2 >= line.size() || !std::isxdigit(static_cast<unsigned char>(line[i + 1])) ||
              !std::isxdigit(static_cast<unsigned char>(line[i + 2])))
            throw Malformed{"bad \\x escape"};
          text += static_cast<char>(std::strtol(std::string(line.substr(i + 1, 2)).c_str(), nullptr, 16));
          i += 2;
        } else if (line[i] == '"' || line[i] == '\\') {
          text += line[i];
        } else {
          throw Malformed{"unknown escape"};
        }
      }
      // The loop ends at the closing quote or at the end of the line; only the second leaves i
      // here.
      if (i >= line.size()) throw Malformed{"unterminated text"};
      ++i;
      if (quoted) throw Malformed{"more than one text"};
      quoted = text;
      out.push_back("\"");
      continue;
    }
    // A bare word runs to the next white space, so a quote mark inside it is an ordinary
    // character.
    size_t j = i;
    while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
    out.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return split;
}

// Reads decimal digits with an optional sign, both limits included. Callers narrow the result to
// int, which the limits they pass make lossless.
long scene_number(const std::string& s, long lo, long hi) {
  if (s.empty()) throw Malformed{"missing number"};
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  // strtol stops at the first character it can't use, so 12x leaves `end` on the x and is refused
  // instead of read as 12.
  if (*end != '\0' || end == s.c_str()) throw Malformed{"'" + s + "' is not a whole number"};
  if (v < lo || v > hi)
    throw Malformed{s + " is out of range: " + std::to_string(lo) + " to " + std::to_string(hi)};
  return v;
}

float scene_real(const std::string& s) {
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  // Written as a negated range so that NaN, for which both comparisons are false, is refused along
  // with the infinities. The limits themselves are outside: 1e6 fails.
  if (s.empty() || *end != '\0' || !(v > -1e6f && v < 1e6f)) throw Malformed{"'" + s + "' is not a number"};
  return v;
}

namespace {

long number(const std::string& s, long lo, long hi) { return scene_number(s, lo, hi); }

float real(const std::string& s) { return scene_real(s); }

}  // namespace

// The string is a copy because the '@' is cut from it. @10,-5 gives x 10, y -5 and relative set;
// in 1,2,3 the second part is 2,3, which the number reader refuses.
Point scene_point(std::string s) {
  bool relative = !s.empty() && s[0] == '@';
  if (relative) s.erase(0, 1);
  size_t comma = s.find(',');
  if (comma == std::string::npos) throw Malformed{"a point is X,Y"};
  Point p{static_cast<int>(number(s.substr(0, comma), -32768, 32767)),
          static_cast<int>(number(s.substr(comma + 1), -32768, 32767)), relative};
  return p;
}

namespace {

Point point(const std::string& s) { return scene_point(s); }

// Checks only that the number fits 16 signed bits; whether such a colour exists is left to the
// service.
int colour(const std::string& s) { return static_cast<int>(number(s, -32768, 32767)); }

// Two digits make one byte, so 55AA gives the bytes 0x55 and 0xAA. An empty string is refused, so
// a tile has at least one byte.
std::string hex_bytes(const std::string& s) {
  if (s.empty() || s.size() % 2) throw Malformed{"tile bytes are pairs of hex digits"};
  std::string out;
  for (size_t i = 0; i < s.size(); i += 2) {
    if (!std::isxdigit(static_cast<unsigned char>(s[i])) || !std::isxdigit(static_cast<unsigned char>(s[i + 1])))
      throw Malformed{"tile bytes are pairs of hex digits"};
    out += static_cast<char>(std::strtol(s.substr(i, 2).c_str(), nullptr, 16));
  }
  return out;
}

// The limits count the call word too: 2 to 3 means one or two arguments. It has to come before any
// argument is indexed, and needs w[0] to exist.
void expect(const std::vector<std::string>& w, size_t lo, size_t hi) {
  if (w.size() < lo || w.size() > hi) throw Malformed{"wrong number of arguments for " + w[0]};
}

}  // namespace

// Every branch converts its arguments before it calls the service, so a malformed line throws
// without having drawn a part of itself.
void run_scene_line(const SceneLine& line) {
  const std::vector<std::string>& w = line.words;
  const std::optional<std::string>& text = line.text;
  if (w.empty()) return;
  const std::string& cmd = w[0];
  if (cmd == "plot") {
    expect(w, 2, 3);
    if (w.size() == 3)
      plot_point(point(w[1]), colour(w[2]));
    else
      plot_point(point(w[1]));
  } else if (cmd == "line" || cmd == "box" || cmd == "fillbox") {
    expect(w, 4, 4);
    Point a = point(w[1]), b = point(w[2]);
    int c = colour(w[3]);
    if (cmd == "line") draw_line(a, b, c);
    else if (cmd == "box") draw_box(a, b, c);
    else fill_box(a, b, c);
  } else if (cmd == "circle") {
    expect(w, 4, 7);
    CircleOptions o;
    // Options may come in any order, and a repeated one takes its last value.
    for (size_t i = 4; i < w.size(); ++i) {
      size_t eq = w[i].find('=');
      // Without a '=' the whole word becomes the key and the value is empty, which the number
      // reader then refuses.
      std::string key = w[i].substr(0, eq), value = eq == std::string::npos ? "" : w[i].substr(eq + 1);
      if (key == "start") o.start = real(value);
      else if (key == "end") o.end = real(value);
      else if (key == "aspect") o.aspect = real(value);
      else throw Malformed{"unknown circle option '" + w[i] + "'"};
    }
    draw_circle(point(w[1]), real(w[2]), colour(w[3]), o);
  } else if (cmd == "draw" || cmd == "print" || cmd == "play") {
    expect(w, 2, 2);
    // The word must be the splitter's mark for a quoted text; a bare word, as in draw U5, is
    // refused.
    if (w[1] != "\"" || !text) throw Malformed{cmd + " needs a quoted text"};
    if (cmd == "draw") run_drawing_commands(*text);
    else if (cmd == "print") print_line(*text);
    else play_music(*text);
  } else if (cmd == "fill") {
    expect(w, 4, 4);
    fill_area(point(w[1]), colour(w[2]), colour(w[3]));
  } else if (cmd == "tile") {
    expect(w, 4, 5);
    std::optional<std::string> bg;
    if (w.size() == 5) {
      if (w[4].rfind("bg=", 0) != 0) throw Malformed{"the fifth argument of tile is bg=HEXBYTES"};
      bg = hex_bytes(w[4].substr(3));
    }
    std::string tile = hex_bytes(w[2]);
    if (bg)
      fill_area_with_tile(point(w[1]), tile, colour(w[3]), std::string_view(*bg));
    else
      fill_area_with_tile(point(w[1]), tile, colour(w[3]));
  } else if (cmd == "viewport") {
    // Has to be tested before the word count, which asks for two corners.
    if (w.size() == 2 && w[1] == "reset") {
      reset_viewport();
      return;
    }
    expect(w, 3, 3);
    Point a = point(w[1]), b = point(w[2]);
    // set_viewport is given bare coordinates, so a relative mark would be silently lost.
    if (a.relative || b.relative) throw Malformed{"viewport corners are absolute"};
    set_viewport(a.x, a.y, b.x, b.y, -1, -1, true);
  } else if (cmd == "fg") {
    expect(w, 2, 2);
    set_text_colour(colour(w[1]));
  } else if (cmd == "cursor") {
    expect(w, 3, 3);
    set_cursor(static_cast<int>(number(w[1], -32768, 32767)), static_cast<int>(number(w[2], -32768, 32767)));
  } else if (cmd == "clear") {
    expect(w, 1, 1);
    clear_screen();
  } else if (cmd == "copy_page") {
    expect(w, 3, 3);
    copy_page(static_cast<int>(number(w[1], -32768, 32767)), static_cast<int>(number(w[2], -32768, 32767)));
  } else {
    throw Malformed{"unknown call '" + cmd + "'"};
  }
}

