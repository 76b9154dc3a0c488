#include "workspace/title_screen.h"

#include <string>

#include "pictures/own_pictures.h"
#include "services/circle.h"
#include "services/clock.h"
#include "services/draw_commands.h"
#include "services/fill.h"
#include "services/keyboard.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/pixel_block.h"

namespace {

constexpr const char* kMakerLine = "   QUORVANE";
constexpr const char* kProductLine = "    TINTAVEL";
constexpr int kMakerRow = 6, kLineColumn = 28;

// Run at full speed the fades, the flight and the shimmer would be over before a frame is
// shown; each of their steps stays on the screen for a tick of the clock (about 55 ms).
// A tick's step is on the screen by the time it ends, so the pictures of one's own are read
// then, one a tick: however many there are, the title shows at once and moves on time.
void hold_for_ticks(int ticks) {
  for (int i = 0; i < ticks; ++i) {
    long start = clock_hundredths();
    while (clock_hundredths() == start) {
    }
    load_next_own_picture();
  }
}

void hold_for_a_tick() { hold_for_ticks(1); }

void write_line(int row, int colour, const char* text) {
  set_text_colour(colour);
  set_cursor(row, kLineColumn);
  print_line(text);
}

void ellipse(Point centre, float radius, float aspect, int colour) {
  CircleOptions options;
  options.aspect = aspect;
  draw_circle(centre, radius, colour, options);
}

void draw_logo_figure() {
  plot_point(at(300, 200), 1);
  run_drawing_commands("bl90 bu5 c11 h20 l10 d20 f10 r20 u10");
  fill_area(at(200, 200), 9, 11);
  run_drawing_commands("br18 c11 e20 r20 g20 l19");
  fill_area(at(237, 194), 9, 11);
  plot_point(at(0, 0), 0);
  ellipse(rel(225, 206), 35, 0.32f, 15);
  fill_area(at(228, 205), 7, 15);
  run_drawing_commands("bl15 c11 g30 r20 e30 l20");
  fill_area(at(220, 210), 9, 11);
  ellipse(rel(50, -12), 20, 0.36f, 6);
  fill_area(at(280, 193), 7, 6);
  ellipse(rel(13, 4), 5, 0.4f, 7);
  fill_area(at(295, 197), 12, 7);
  ellipse(rel(-20, -3), 7, 0.4f, 10);
  fill_area(at(280, 194), 2, 10);
  run_drawing_commands("c14 l1 u1 r1 d1");
  ellipse(rel(-32, 0), 15, 0.28f, 4);
  fill_area(at(240, 194), 6, 4);
  run_drawing_commands("c0 bl65 bu18 l14 bd6 br4 r6 bd53 br8 l12 br10 bu4 r6 bu52 br52 l12 bd4 br7 l6");
  run_drawing_commands("bd23 bl35 c15 l4 g2 l2 g2 l4 h2 l4");
  // The initials, 5 wide and 6 high with one free column between them, from the lower-left
  // corner of the Q at (185, 192).
  run_drawing_commands(
      "c15 bu16 br16 "
      "bu1 u3 e1 r2 f1 d2 bl2 f2 bl2 l1 "  // Q
      "bu5 br5 d2 f1 d1 f1 e1 u1 e1 u2");  // V
}

// The logo leaves a striped streak as it flies right; the blank block wipes the streak and
// the logo is put down again 90 pixels right of where it was drawn.
void fly_logo(const PixelBlock& blank) {
  PixelBlock logo = capture_block(160, 170, 310, 250);
  put_block(160, 170, logo, PutRule::Xor);
  int x = 1;
  while (x < 240) {
    x = x + 8;
    put_block(x, 170, logo, PutRule::Xor);
    if ((x - 1) / 8 % 2 == 0) hold_for_a_tick();  // two steps a tick
  }
  put_block(18, 170, blank, PutRule::And);
  put_block(250, 170, logo, PutRule::Replace);
}

}  // namespace

void title_pause(int n) {
  int start = clock_second_field();
  for (;;) {
    if (!read_key().empty()) return;
    int now = clock_second_field();
    // Counted forward round the minute, so a pause started at 59 ends at 00.
    if (((now - start) % 60 + 60) % 60 >= n) return;
  }
}

void shimmer_until_key() {
  const std::string letters = std::string(kMakerLine).substr(3);
  const int first_column = kLineColumn + 3;
  std::string key;
  int counter = 0;
  while (key.empty()) {
    key = read_key();
    for (size_t i = 0; i < letters.size(); ++i) {
      counter = counter == 13 ? 1 : counter + 1;
      set_text_colour(counter);
      set_cursor(kMakerRow, first_column + static_cast<int>(i));
      print_line(letters.substr(i, 1));
    }
    if (key.empty()) hold_for_a_tick();
  }
}

void show_title_screen() {
  // Taken while the screen is still black: it wipes the logo's streak later.
  PixelBlock blank = capture_block(10, 10, 245, 76);

  for (int colour : {6, 4, 5, 8, 7, 15}) {
    write_line(kMakerRow, colour, kMakerLine);
    hold_for_a_tick();
    title_pause(0);
  }
  title_pause(0);

  write_line(10, 14, "      P R E S E N T S");
  title_pause(0);
  write_line(14, 12, "       Version 3.1 ");
  title_pause(1);

  for (int colour : {6, 4, 5, 8, 7}) {
    write_line(18, colour, kProductLine);
    hold_for_a_tick();
    title_pause(0);
  }
  write_line(18, 10, kProductLine);

  draw_logo_figure();
  hold_for_ticks(5);  // to be seen where it was drawn
  fly_logo(blank);

  set_text_colour(7);
  set_cursor(40, 27);
  print_line("    Press ANY key to Start  ");

  shimmer_until_key();

  set_text_colour(0);
  const std::string full_blocks(80, '\xDB');
  for (int row = 1; row <= 41; ++row) {
    set_cursor(row, 1);
    print_line(full_blocks);
  }
  set_text_colour(11);
  set_cursor(2, 18);
  print_line("PROGRAM IS BEING LOADED PLEASE WAIT");
}
