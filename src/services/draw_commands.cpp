#include "services/draw_commands.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "services/errors.h"
#include "services/fill.h"
#include "services/screen.h"

namespace {

constexpr int kEnd = -1;

// Reads the string a character at a time. Blanks and tabs vanish wherever they stand,
// inside numbers too, and lower case reads as upper case.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  int peek() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    if (pos_ == text_.size()) return kEnd;
    int c = static_cast<unsigned char>(text_[pos_]);
    return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
  }
  int next() {
    int c = peek();
    if (c != kEnd) ++pos_;
    return c;
  }
  void skip() { ++pos_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

bool is_digit(int c) { return c >= '0' && c <= '9'; }

std::string command_name(int c) {
  if (c > ' ' && c < 127) return std::string("'") + static_cast<char>(c) + "'";
  return "of code " + std::to_string(c);
}
bool is_letter(int c) { return c >= 'A' && c <= 'Z'; }
int16_t wrap16(long v) { return static_cast<int16_t>(v); }

// A run of signs, then digits, formed in 16 bits. A character that cannot start a number
// reads as 0 and is left for the next command.
int16_t read_number(Reader& in) {
  bool negate = false;
  int c = in.peek();
  while (c == '+' || c == '-') {
    if (c == '-') negate = !negate;
    in.skip();
    c = in.peek();
    if (c == kEnd) throw illegal_function_call("the drawing string ends in a sign without a number");
  }
  int16_t value = 0;
  if (is_digit(c)) {
    for (int digits = 1;; ++digits) {
      value = wrap16(value * 10L + (c - '0'));
      in.skip();
      c = in.peek();
      if (c == kEnd) break;
      // Five digits are allowed only at the very end of the string.
      if (digits == 5) throw illegal_function_call("the drawing string has a number of more than four digits");
      if (is_digit(c)) continue;
      if (c == ';') in.skip();
      break;
    }
  } else if (c == ';') {
    in.skip();
  }
  return negate ? wrap16(-static_cast<long>(value)) : value;
}

// A command's number, absent at the end of the string or before the next command letter.
std::optional<int16_t> read_argument(Reader& in) {
  int c = in.peek();
  if (c == kEnd || is_letter(c)) return std::nullopt;
  return read_number(in);
}

int16_t required_argument(Reader& in, const char* command) {
  std::optional<int16_t> n = read_argument(in);
  if (!n) throw illegal_function_call(std::string("the drawing string's ") + command + " needs a number");
  return *n;
}

std::pair<int16_t, int16_t> read_pair(Reader& in, const char* command) {
  const std::string needs = std::string("the drawing string's ") + command + " needs two numbers, X,Y";
  int16_t a = required_argument(in, command);
  if (in.peek() != ',') throw illegal_function_call(needs);
  in.skip();
  // After the comma a letter reads as 0, as in any number; the end is still missing it.
  if (in.peek() == kEnd) throw illegal_function_call(needs);
  int16_t b = read_number(in);
  return {a, b};
}

uint8_t colour_byte(int16_t n) {
  int c = n & 0xFF;
  return static_cast<uint8_t>(c > 15 ? 15 : c);
}

struct Prefixes {
  bool blind = false;  // B: move without drawing
  bool stay = false;   // N: draw without moving the pen
};

void finish_move(Pen target, Prefixes& prefixes) {
  GraphicsState& g = screen().g;
  // The target is the line's first point: it decides which end the clipper moves first.
  if (!prefixes.blind) clipped_line(target.x, target.y, g.pen.x, g.pen.y, g.colour);
  if (!prefixes.stay) g.pen = target;
  prefixes = {};
}

// Adds a displacement in 1/256 pixel to one pen coordinate, carrying out of the fraction.
void add_fixed(int16_t& whole, uint8_t& fraction, long displacement) {
  long sum = whole * 256L + fraction + displacement;
  whole = wrap16(sum >> 8);
  fraction = static_cast<uint8_t>(sum & 0xFF);
}

void move_by(int16_t x, int16_t y, Prefixes& prefixes) {
  const GraphicsState& g = screen().g;
  const DrawCommandState& d = g.draw;
  if (d.scale != 0) {
    x = wrap16(wrap16(x * d.scale) / 4);
    y = wrap16(wrap16(y * d.scale) / 4);
  }
  Pen target = g.pen;
  if (d.has_angle) {
    float fx = x, fy = y;
    add_fixed(target.x, target.fx, std::lrint((fx * d.k + fy * d.q) * 256.0f));
    add_fixed(target.y, target.fy, std::lrint((fy * d.k + fx * d.p) * 256.0f));
  } else {
    target.x = wrap16(target.x + x);
    target.y = wrap16(target.y + y);
  }
  finish_move(target, prefixes);
}

void set_angle(int degrees) {
  DrawCommandState& d = screen().g.draw;
  float t = static_cast<float>(degrees) * 0.017453292f;
  float s = std::sin(t);
  // The aspect terms keep a turned figure in proportion on pixels taller than wide.
  d.k = std::cos(t);
  d.p = -(s * 0.73046875f);
  d.q = s / 0.73046875f;
  d.has_angle = true;
}

void move_to(Reader& in, Prefixes& prefixes) {
  int c = in.peek();
  bool relative = c == '+' || c == '-';
  auto [x, y] = read_pair(in, "M");
  if (relative) {
    move_by(x, y, prefixes);
  } else {
    // A screen point: no scale, no angle, no viewport origin.
    finish_move(Pen{x, y, 128, 128}, prefixes);
  }
}

void paint(Reader& in) {
  auto [p, b] = read_pair(in, "P");
  GraphicsState& g = screen().g;
  uint8_t paint_colour = colour_byte(p);
  g.colour = paint_colour;
  Pen pen = g.pen;
  if (!inside_viewport(pen.x, pen.y)) return;
  fill_area(rel(0, 0), paint_colour, colour_byte(b));
  // The fill reseeds at the pen; keep the fractions that rotated moves left.
  g.pen = pen;
}

}  // namespace

void run_drawing_commands(std::string_view commands) {
  require_graphics();
  Reader in(commands);
  Prefixes prefixes;
  GraphicsState& g = screen().g;
  for (int c = in.next(); c != kEnd; c = in.next()) {
    switch (c) {
      case 'U': case 'D': case 'L': case 'R': case 'E': case 'F': case 'G': case 'H': {
        int16_t n = read_argument(in).value_or(1);
        int16_t m = wrap16(-static_cast<long>(n));
        switch (c) {
          case 'U': move_by(0, m, prefixes); break;
          case 'D': move_by(0, n, prefixes); break;
          case 'L': move_by(m, 0, prefixes); break;
          case 'R': move_by(n, 0, prefixes); break;
          case 'E': move_by(n, m, prefixes); break;
          case 'F': move_by(n, n, prefixes); break;
          case 'G': move_by(m, n, prefixes); break;
          case 'H': move_by(m, m, prefixes); break;
        }
        break;
      }
      case 'M':
        move_to(in, prefixes);
        break;
      case 'A': {
        const int16_t given = required_argument(in, "A");
        int n = given & 0xFF;
        if (n > 3)
          throw illegal_function_call("the drawing string's A" + std::to_string(given) +
                                      " is out of range: 0 to 3 quarter turns");
        set_angle(90 * n);
        break;
      }
      case 'T': {
        if (in.next() != 'A') throw illegal_function_call("the drawing string's T is always TA, an angle");
        int n = required_argument(in, "TA");
        if (n < -360 || n > 360)
          throw illegal_function_call("the drawing string's TA" + std::to_string(n) +
                                      " is out of range: -360 to 360 degrees");
        set_angle(n < 0 ? n + 360 : n);
        break;
      }
      case 'B':
        prefixes.blind = true;
        break;
      case 'N':
        prefixes.stay = true;
        break;
      case 'C':
        g.colour = colour_byte(required_argument(in, "C"));
        break;
      case 'S': {
        int n = required_argument(in, "S");
        if (n < 1 || n > 255)
          throw illegal_function_call("the drawing string's S" + std::to_string(n) + " is out of range: a scale of 1 to 255");
        g.draw.scale = n;
        break;
      }
      case 'P':
        paint(in);
        break;
      default:
        throw illegal_function_call("the drawing string has no command " + command_name(c));
    }
  }
}
