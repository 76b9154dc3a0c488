#pragma once
#include <string>
// The program from start-up to the closing screen, on whatever backend is attached.
// Returns the exit status: 0 after the closing screen (or a closed window), 1 after a
// run-time error has been shown and a key pressed.
int run_program();

// The fields of the headless `state` line: loop=... page=... and so on.
std::string state_report();
