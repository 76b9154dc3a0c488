#pragma once
// A fatal run-time error: the message is what the user sees before
// "Hit any key to return to system".
#include <stdexcept>
#include <string>
#include <utility>

struct RuntimeError : std::runtime_error {
  using std::runtime_error::runtime_error;
  RuntimeError(const char* message, std::string why) : std::runtime_error(message), why(std::move(why)) {}
  // What exactly was wrong, in words for whoever wrote the call (a picture file's author);
  // the program itself shows only the message. May be empty.
  std::string why;
};

inline RuntimeError illegal_function_call(std::string why = {}) {
  return RuntimeError("Illegal function call", std::move(why));
}
inline RuntimeError overflow_error() { return RuntimeError("Overflow"); }
inline RuntimeError out_of_memory() { return RuntimeError("Out of memory"); }

// Thrown to end the program from wherever it is (end_program, a closed window, a signal,
// the end of a headless script). Caught only at the top level.
struct ProgramExit {
  int status = 0;
};
