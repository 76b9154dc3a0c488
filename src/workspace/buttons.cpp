#include "workspace/buttons.h"

#include "services/clock.h"
#include "services/draw_commands.h"
#include "services/fill.h"
#include "services/mouse.h"
#include "services/music.h"
#include "services/screen.h"
#include "services/text.h"

namespace {

struct Label {
  const char* text;
  int colour, column;
};

void print_label(const Label& l) {
  set_text_colour(l.colour);
  set_cursor(41, l.column);
  print_line(l.text);
}

// One bevel pass: outline, fill the lower-right band, outline, fill the upper-left band,
// then the inner edges. The fill colours are the outline colours of each band.
void bevel(int x0, const char* band1, int fill1, const char* band2, int fill2, const char* edges) {
  plot_point(at(x0, 333));
  run_drawing_commands(band1);
  fill_area(rel(2, 1), fill1, fill1);
  run_drawing_commands(band2);
  fill_area(rel(-1, -1), fill2, fill2);
  run_drawing_commands(edges);
}

// The start-up face: the outer rectangle from the origin, then the released bevel.
void face(int x0, const char* a, const char* b, const char* c, const char* d, const Label* label) {
  plot_point(at(x0, 333));
  run_drawing_commands(a);
  // The outer rectangle leaves the pen at (x0 - 5, 338); bevel starts by plotting (x0, 333) again,
  // so it does not depend on that.
  bevel(x0, b, 8, c, 7, d);
  if (label) print_label(*label);
}

void feedback(int x0, const char* p1, const char* p2, const char* p3, const char* r1, const char* r2,
              const char* r3, const Label* label) {
  // The pointer stays hidden until the released face is back, so that it is not caught up in the
  // drawing.
  hide_pointer();
  bevel(x0, p1, 7, p2, 8, p3);
  if (label) print_label(*label);
  wait_seconds(0.3f);
  play_music("T180 P24 o2 P8");
  bevel(x0, r1, 8, r2, 7, r3);
  if (label) print_label(*label);
  show_pointer();
}

const Label kQuit{"Quit", 12, 4};
const Label kClear{"Clear", 11, 20};
const Label kNewPicture{"New Picture", 10, 32};

}  // namespace

void draw_quit_face() {
  face(16, "c7 bg5r57u28l57d28", "c8g4r55u26g4d18l46", "c7bl3bu2u17r46e4l54d26e4", "bd0c7r47u16c15l45d16",
       &kQuit);
}

void draw_clear_face() {
  face(147, "c7 bg5r57u28l57d28", "c8g4r55u26g4d18l46", "c7bl3bu2u17r46e4l54d26e4", "bd0c7r47u16c15l45d16",
       &kClear);
}

void draw_new_picture_face() {
  face(236, "c7bg5r117u28l117d28", "c8g4r115u26g4d18l106", "c7bl3bu2u17r106e4l114d26e4",
       "bd0c7r107u16c15l105d16", &kNewPicture);
}

void draw_page_face() {
  const Label page{"Page 1", 11, 57};
  face(441, "c7bg5r67u28l67d28", "c8g4 r65u26g4d18 l56", "c7bl3bu2u17 r56e4 l64d26e4", "bd0c7 r57u16c15 l55d16",
       &page);
}

void press_feedback_clear() {
  feedback(147, "c7g4r55u26g4d18l46", "c8bl3bu2u17r46e4l54d26e4", "bd0br2c15r45u16c7l45d16", "c8g4r55u26g4d18l46",
           "c7bl3bu2u17r46e4l54d26e4", "bd0br2c7r45u16c15l45d16", &kClear);
}

void press_feedback_quit() {
  feedback(16, "c7g4r55u26g4d18l46", "c8bl2bu2u17r46e4l54d26e4", "bd0br2c15r45u16c7l45d16", "c8g4r55u26g4d18l46",
           "c7bl2bu2u17r46e4l54d26e4", "bd0br2c7r45u16c15l45d16", &kQuit);
}

void press_feedback_new_picture() {
  feedback(236, "c7g4r115u26g4d18l106", "c8bl3bu2u17r106e4l114d26e4", "bd0br2c15r105u16c7l105d16",
           "c8g4r115u26g4d18l106", "c7bl3bu2u17r106e4l114d26e4", "bd0br2c7r105u16c15l105d16", &kNewPicture);
}

void press_feedback_page() {
  // No label is passed, so the page text already on the button stays; the bevel strings touch only
  // the bands and edges.
  feedback(441, "c7g4 r65u26g4d18 l56", "c8bl3bu2u17 r56e4 l64d26e4", "bd0br2c15 r55u16c7 l55d16",
           "c8g4 r65u26g4d18 l56", "c7bl3bu2u17r56e4l64d26e4", "bd0c7 r57u16c15 l55d16", nullptr);
}
