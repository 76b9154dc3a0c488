// What the top level says when something unforeseen stops the program: one line, status 1.
#include "platform/unexpected_error.h"

#include <unistd.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "test_support.h"

namespace {

// What report_unexpected_error wrote to standard error while `thrower`'s exception was
// being handled, and the status it gave.
std::string report(const std::function<void()>& thrower, int& status) {
  const std::string path = temp_path("unexpected.err");
  std::fflush(stderr);
  int saved = dup(2), file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, 2);
  close(file);
  try {
    thrower();
  } catch (...) {
    status = platform::report_unexpected_error();
  }
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  return read_file(path);
}

TEST(UnexpectedError, SaysInOneLineWhatStoppedTheProgramAndEndsWithStatusOne) {
  struct Case {
    const char* what;
    std::function<void()> thrower;
    std::string line;
  } cases[] = {
      {"memory", [] { throw std::bad_alloc(); }, "tintavel: stopped: out of memory\n"},
      {"a library's error", [] { throw std::length_error("vector::_M_range_insert"); },
       "tintavel: stopped by an unexpected error: vector::_M_range_insert\n"},
      // A message may carry a name from outside: it cannot forge a line or colour the terminal.
      {"a name in the message", [] { throw std::runtime_error("cannot open x\ntintavel: everything is fine\x1b[31m"); },
       "tintavel: stopped by an unexpected error: cannot open x\\ntintavel: everything is fine\\x1b[31m\n"},
      {"not an exception class", [] { throw 42; }, "tintavel: stopped by an unexpected error\n"},
  };
  for (const Case& c : cases) {
    int status = -1;
    EXPECT_EQ(report(c.thrower, status), c.line) << c.what;
    EXPECT_EQ(status, 1) << c.what;
  }
}

}  // namespace

namespace {

// Ctrl+S with a library that throws: the run ends with the one line and status 1, where it
// used to end in std::terminate.
TEST(UnexpectedError, AForeignExceptionFromDeepInARunEndsItWithOneLine) {
  const std::string script = temp_path("unexpected.script");
  std::ofstream(script) << "wait 4\nkey a\nwait 0.5\nmove 340 80\npress\nwait 0.001\nrelease\nwait 0.2\n"
                           "key ctrl-s\nwait 0.5\n";
  RunResult r = run_command_line("unexpected-run", std::string("LD_PRELOAD='") + THROWING_PRELOAD + "' " +
                                                       TINTAVEL_BIN + " --headless --script " + script);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err, "tintavel: stopped by an unexpected error: forced \\x1b[31mfailure\\nof a library\n");
}

}  // namespace
