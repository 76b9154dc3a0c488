#pragma once
// The YES/NO question asked over the saved screen before Clear, New Picture and Quit,
// and what those commands do once they may go ahead.
#include <string_view>

// True for YES (the dialog still on the screen); false for NO (the screen restored).
bool confirm(int prompt_colour, std::string_view question);

// Each returns false when the user answered NO.
bool clear_command();
bool quit_command();
bool new_picture_command();
// Quit from the chooser, which does not ask.
[[noreturn]] void quit_at_once();
