// tintavel-picture-record: writes the built-in pictures as picture files. The picture
// routines are linked against the recording calls below instead of the services, so each
// file holds exactly the calls its picture makes, in their order.
//   tintavel-picture-record OUTDIR
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "pictures/picture_list.h"
#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"
#include "services/text.h"

namespace {

// The text of the picture being recorded. The drawing calls below add to it, and main() starts it
// afresh for each picture.
std::string recorded;

// A relative point is marked with an at sign: -5, 3 becomes @-5,3 when relative and -5,3 when not.
std::string point(Point p) {
  return (p.relative ? "@" : "") + std::to_string(p.x) + "," + std::to_string(p.y);
}

// The shortest text that reads back as the same float.
std::string real(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no closing zero, so the length comes from end. 0.1f gives 0.1, not the longer
  // digits of its exact value.
  return std::string(buf, end);
}

// Keeps any text on one line of printable ASCII: quotes and backslashes get a backslash, and other
// bytes outside the printable range become two hex digits, so 0xDB is written as \xDB.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Where char is signed, 0xDB would be negative and print as FFFFFFDB without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      out += hex;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void say(const std::string& line) { recorded += line + "\n"; }

}  // namespace

// These definitions must keep the signatures declared in the services headers, or the picture
// routines would not link against them.
void plot_point(Point p) { say("plot " + point(p)); }
// The two forms stay apart in the file: a plot line without a number is a call that named no
// colour.
void plot_point(Point p, int colour) { say("plot " + point(p) + " " + std::to_string(colour)); }
void draw_line(Point a, Point b, int colour, int style) {
  // Only warns: the line is still recorded without its style, and the exit status does not change.
  if (style != -1) std::fprintf(stderr, "tintavel-picture-record: a line style has no picture-file form\n");
  say("line " + point(a) + " " + point(b) + " " + std::to_string(colour));
}
void draw_box(Point a, Point b, int colour) { say("box " + point(a) + " " + point(b) + " " + std::to_string(colour)); }
void draw_circle(Point centre, float radius, int colour, CircleOptions o) {
  std::string line = "circle " + point(centre) + " " + real(radius) + " " + std::to_string(colour);
  // Only the options that were given are written, so an absent one stays absent for the reader. A
  // radius of 50 in colour 15 with only an aspect of 0.5 ends in 50 15 aspect=0.5.
  if (o.start) line += " start=" + real(*o.start);
  if (o.end) line += " end=" + real(*o.end);
  if (o.aspect) line += " aspect=" + real(*o.aspect);
  say(line);
}
void run_drawing_commands(std::string_view commands) { say("draw " + quoted(commands)); }
void set_text_colour(int colour) { say("fg " + std::to_string(colour)); }
void set_cursor(int row, int column) { say("cursor " + std::to_string(row) + " " + std::to_string(column)); }
void print_line(std::string_view text) { say("print " + quoted(text)); }
void set_viewport(int x1, int y1, int x2, int y2, int fill, int border, bool screen_coordinates) {
  // The corners are recorded even after this warning, but the fill, the border and the kind of
  // coordinates are lost.
  if (fill != -1 || border != -1 || !screen_coordinates)
    std::fprintf(stderr, "tintavel-picture-record: only a plain clip has a picture-file form\n");
  say("viewport " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," +
      std::to_string(y2));
}
void reset_viewport() { say("viewport reset"); }

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tintavel-picture-record OUTDIR\n");
    return 2;
  }
  // Ties a picture routine to its file name, without the extension, and to the title on the first
  // line of the file.
  struct Builtin {
    const char* file;
    const char* title;
    void (*draw)();
  };
  const Builtin pictures[] = {
      {"page1_01_house", "House in the country", page1_picture1},
      {"page1_02_castle", "Castle", page1_picture2},
      {"page1_03_tree", "Decorated tree", page1_picture3},
      {"page1_04_car", "Car at the city limits", page1_picture4},
      {"page1_05_face", "Face in a pointed hat, with balloons", page1_picture5},
      {"page1_06_crayons", "Crayons and book", page1_picture6},
      {"page1_07_aeroplanes", "Aeroplanes and letters", page1_picture7},
      {"page1_08_outer_space", "Outer space", page1_picture8},
      {"page1_09_fish", "Fish", page1_picture9},
      {"page1_10_sailing_ship", "Sailing ship", page1_picture10},
      {"page1_11_alphabet_blocks", "Alphabet blocks", page1_picture11},
      {"page1_12_fire_engine", "Fire engine", page1_picture12},
      {"page1_13_rainbow", "Rainbow", page1_picture13},
      {"page1_14_space_shuttle", "Space shuttle on the launch pad", page1_picture14},
      {"page2_01_animal_on_a_rock", "Animal on a rock", page2_picture1},
      {"page2_02_computer", "Personal computer", page2_picture2},
      {"page2_03_rabbit", "Rabbit in the leaves", page2_picture3},
      {"page2_04_lake", "Lake with jetty and cabin", page2_picture4},
      {"page2_05_barn", "Barn and silo", page2_picture5},
      {"page2_06_grinning_figure", "Grinning figure", page2_picture6},
      {"page2_07_beach", "Beach", page2_picture7},
      {"page2_08_town_traffic", "Town traffic", page2_picture8},
      {"page2_09_shapes", "Shapes", page2_picture9},
      {"page2_10_hot_air_balloons", "Hot-air balloons", page2_picture10},
      {"page2_11_penguins", "Penguins", page2_picture11},
      {"page2_12_butterfly", "Butterfly", page2_picture12},
      {"page2_13_steam_train", "Steam train", page2_picture13},
      {"page2_14_hearts", "Hearts", page2_picture14},
      {"page2_15_ripples", "Ripples", page2_picture15},
  };
  for (const Builtin& b : pictures) {
    // Assigning, not appending, drops the calls of the picture before, so this has to come before
    // draw().
    recorded = std::string("title ") + b.title + "\n";
    b.draw();
    const std::string path = std::string(argv[1]) + "/" + b.file + ".tvpic";
    // Binary mode keeps each newline a single byte on every platform.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // Closing is checked too, because buffered bytes may fail to reach the disk only then. The
    // first failure ends the run, and files already written stay.
    if (!f || std::fwrite(recorded.data(), 1, recorded.size(), f) != recorded.size() || std::fclose(f) != 0) {
      std::fprintf(stderr, "tintavel-picture-record: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
