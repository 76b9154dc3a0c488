#pragma once
// A fatal run-time error: the message is what the user sees before
// "Hit any key to return to system".
#include <stdexcept>
#include <string>

struct RuntimeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline RuntimeError illegal_function_call() { return RuntimeError("Illegal function call"); }
inline RuntimeError overflow_error() { return RuntimeError("Overflow"); }
inline RuntimeError out_of_memory() { return RuntimeError("Out of memory"); }

// Thrown to end the program from wherever it is (end_program, a closed window, a signal,
// the end of a headless script). Caught only at the top level.
struct ProgramExit {
  int status = 0;
};
