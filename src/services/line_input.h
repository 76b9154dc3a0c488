#pragma once
// The one prompted line input of the program: a number, edited on the text grid.
#include <string_view>

int input_number(std::string_view prompt);
