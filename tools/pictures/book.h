#pragma once
// tintavel-pictures --book FILE.pdf [--paper a4|letter] [PICTURE...]: the blank outlines
// one to a page, each with its name, for a teacher to print.
#include <string>
#include <vector>

// `args` are those after --book. Returns the exit status: 0 written, 2 a mistake in the
// arguments, an unknown or refused picture, or a file that cannot be written.
int write_book(const std::vector<std::string>& args);
