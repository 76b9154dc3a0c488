// Placeholder until the animated title lands: waits for a key.
#include "workspace/title_screen.h"

#include "services/keyboard.h"
#include "services/text.h"

void show_title_screen() {
  set_text_colour(7);
  set_cursor(40, 27);
  print_line("    Press ANY key to Start  ");
  while (read_key().empty()) {
  }
  set_text_colour(11);
  set_cursor(2, 18);
  print_line("PROGRAM IS BEING LOADED PLEASE WAIT");
}
