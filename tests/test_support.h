#pragma once
// Shared pieces of the test suites: a fresh machine on the headless backend, and runs of
// the real program binary on a script.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

// Before every test (tests/fresh_state.cpp): the program's global state as a fresh process
// has it, HOME an empty folder of the test's own, no XDG_DATA_HOME, XDG_CONFIG_HOME,
// XDG_CACHE_HOME or XDG_STATE_HOME; after it, the environment as it was. A test may set any
// variable it needs without putting it back. Global state added to the program gets its
// reset in reset_program_state().
void reset_program_state();
// The empty HOME of the running test.
const std::string& test_home();

// Every test starts from the screen as the program sets it up: mode 9, the 80x43 grid, on
// a fresh headless machine. SetUp may be called again to start a table's next case afresh.
class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A machine that runs `script`, in the headless script language, from 12:00; the run
  // stops with ProgramExit at its end.
  void run_script(const std::string& script);
  std::unique_ptr<platform::HeadlessBackend> machine;
};

struct RunResult {
  int status = -1;
  std::string out, err;
};

// A path in the tests' scratch directory.
std::string temp_path(const std::string& name);
// Runs a shell command line, its output kept apart.
RunResult run_command_line(const std::string& name, const std::string& command);
// Runs build/tintavel --headless on `script` (written to a file) with extra options.
RunResult run_headless(const std::string& name, const std::string& script, const std::string& options = "");
// Runs build/tintavel-scene on `scene`.
RunResult run_scene(const std::string& name, const std::string& scene, const std::string& options = "");

// Runs build/tintavel-pictures with the arguments.
RunResult run_pictures_tool(const std::string& name, const std::string& arguments);

// A dump file: 224000 colour numbers and 16 palette values.
struct Dump {
  std::vector<uint8_t> pixels, palette;
  uint8_t at(int x, int y) const { return pixels[y * 640 + x]; }
  bool ok() const { return pixels.size() == 224000 && palette.size() == 16; }
};
Dump read_dump(const std::string& path);
std::string read_file(const std::string& path);
// The lines of `text` that begin with `start`, in order.
std::vector<std::string> lines_starting(const std::string& text, const std::string& start);

// The characters shown in `length` cells from (row, column), read back by matching each
// cell's lit pixels (any colour but 0, or only `ink`) against the 8x8 glyphs; '?' where
// no glyph matches.
std::string cells_text(const uint8_t* pixels, int row, int column, int length, int ink = -1);
std::string screen_text(int row, int column, int length);  // from video page 0

// Runs `body` in a child process and returns what it returned: for limits and privileges
// that must not touch the test process. With `unprivileged`, a root user becomes nobody
// first, so that file permissions hold.
std::string in_child(const std::function<std::string()>& body, bool unprivileged = false);
