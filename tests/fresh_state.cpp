// Every test starts as a fresh process would, whatever ran before it in the same process: the
// program's global state as at start-up, and an environment whose HOME is an empty folder of
// the test's own, so that no run of the program reads or writes the files of whoever runs
// the tests. After the test the environment is put back as it was, whatever the test set.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pictures/arriving_pictures.h"
#include "pictures/kept_colourings.h"
#include "pictures/own_pictures.h"
#include "platform/host_locks.h"
#include "services/host.h"
#include "services/keyboard.h"
#include "services/machine.h"
#include "services/mouse.h"
#include "services/music.h"
#include "services/screen.h"
#include "services/text.h"
#include "test_support.h"
#include "workspace/keeping.h"
#include "workspace/screen_saver.h"
#include "workspace/timer.h"
#include "workspace/undo_history.h"
#include "workspace/workspace_state.h"

void reset_program_state() {
  reset_keyboard();
  reset_host();
  reset_mouse();
  reset_music();
  set_screen_mode(9);
  set_drawing_allowance(-1);
  reset_timer();
  reset_screen_saver();
  start_history();
  take_arriving_pictures();  // those waiting, then gone with the rest
  forget_own_pictures();
  forget_colouring();
  set_kept_colourings({});
  set_colouring_store({});
  workspace() = WorkspaceState{};
  platform::set_locks({});
}

namespace {

std::string home;

std::vector<std::string> environment() {
  std::vector<std::string> all;
  for (char** e = environ; *e; ++e) all.emplace_back(*e);
  return all;
}

void set_environment(const std::vector<std::string>& all) {
  clearenv();
  for (const std::string& e : all) {
    size_t eq = e.find('=');
    if (eq != std::string::npos) setenv(e.substr(0, eq).c_str(), e.c_str() + eq + 1, 1);
  }
}

class FreshState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    saved_ = environment();
    home = temp_path("home-" + std::to_string(++tests_));
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    std::filesystem::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) unsetenv(v);
    reset_program_state();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    attach_backend(nullptr);
    reset_program_state();
    set_environment(saved_);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }
  std::vector<std::string> saved_;
  int tests_ = 0;
};

const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
  return true;
}();

}  // namespace

const std::string& test_home() { return home; }
