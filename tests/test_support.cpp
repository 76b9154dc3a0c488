/*
 * Gives tests two ways to exercise the program: inside the test process on an attached headless
 * machine, or as a separate run of a built binary. For separate runs the input goes to a scratch
 * file, and run_command_line collects the exit status and both output streams. Scratch files share
 * one directory per process, made when temp_path is first called. Screens are checked by turning
 * pixels, from a dump or from video memory, back into characters.
 */
#include "test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/machine.h"
#include "services/screen.h"
#include "services/text.h"

void MachineTest::SetUp() {
  // Ten minutes of virtual time, then the machine asks to quit: a test that waits for a key
  // that never comes fails at once instead of holding up the run.
  machine = std::make_unique<platform::HeadlessBackend>(12 * 3600.0, platform::Script{{}, 600}, true);
  attach_backend(machine.get());
  reset_program_state();
  set_text_grid(80, 43);
}

// Replaces the machine but keeps the program state and text grid from SetUp. A script that does
// not parse returns from this function only: the test goes on with the earlier machine. Assigning
// the new machine destroys the one attached so far, so attaching must follow at once.
void MachineTest::run_script(const std::string& script) {
  platform::Script s;
  std::string error;
  ASSERT_TRUE(platform::parse_script(script, s, error)) << error;
  machine = std::make_unique<platform::HeadlessBackend>(12 * 3600.0, s, true);
  attach_backend(machine.get());
}

void MachineTest::TearDown() {
  machine->tones().stop();
  attach_backend(nullptr);
}

// ctest runs every case of a suite in its own process at once, so each
// process keeps its files apart; they are removed when it ends.
namespace {
struct ProcessTempDir {
  std::string path = std::string(TEST_TMP) + "/" + std::to_string(getpid());
  ProcessTempDir() { std::filesystem::create_directories(path); }
  ~ProcessTempDir() {
    // With an error code remove_all reports failure without throwing, which would end the process
    // if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};
}  // namespace

std::string temp_path(const std::string& name) {
  // Built once and removed at normal exit. The child in in_child leaves through _exit, which skips
  // this destructor and so keeps the parent's files.
  static ProcessTempDir dir;
  return dir.path + "/" + name;
}

std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

RunResult run_command_line(const std::string& name, const std::string& command) {
  std::string out = temp_path(name + ".out"), err = temp_path(name + ".err");
  int rc = std::system((command + " >" + out + " 2>" + err).c_str());
  RunResult r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = read_file(out);
  r.err = read_file(err);
  return r;
}

RunResult run_headless(const std::string& name, const std::string& script, const std::string& options) {
  std::string path = temp_path(name + ".script");
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before the program starts.
  std::ofstream(path) << script;
  return run_command_line(name, std::string(TINTAVEL_BIN) + " --headless --script " + path + " " + options);
}

RunResult run_scene(const std::string& name, const std::string& scene, const std::string& options) {
  std::string path = temp_path(name + ".scene");
  std::ofstream(path) << scene;
  return run_command_line(name, std::string(SCENE_BIN) + " " + path + " " + options);
}

RunResult run_pictures_tool(const std::string& name, const std::string& arguments) {
  return run_command_line(name, std::string(PICTURES_BIN) + " " + arguments);
}

Dump read_dump(const std::string& path) {
  std::string s = read_file(path);
  Dump d;
  // 640 * 350 pixels plus 16 palette values. Any other size, also the empty text read_file gives
  // for a missing file, returns an empty Dump whose ok() is false.
  if (s.size() != 224016) return d;
  d.pixels.assign(s.begin(), s.begin() + 224000);
  d.palette.assign(s.begin() + 224000, s.end());
  return d;
}

#include "services/font.h"

std::string cells_text(const uint8_t* pixels, int row, int column, int length, int ink) {
  std::string out;
  for (int i = 0; i < length; ++i) {
    // Rows and columns count from 1: row 40, column 69 starts at pixel x 544, y 312.
    int x0 = (column - 1 + i) * 8, y0 = (row - 1) * 8;
    uint8_t bits[8];
    for (int y = 0; y < 8; ++y) {
      bits[y] = 0;
      for (int x = 0; x < 8; ++x)
        if (uint8_t p = pixels[(y0 + y) * 640 + x0 + x]; ink < 0 ? p != 0 : p == ink) bits[y] |= static_cast<uint8_t>(0x80 >> x);
    }
    char found = '?';
    bool blank = true;
    for (uint8_t b : bits) blank &= b == 0;
    if (blank) {
      found = ' ';
    } else {
      // '?' doubles as "not found yet", so a real question mark and an unmatched cell read the
      // same.
      for (int c = 33; c < 256 && found == '?'; ++c) {
        bool same = true;
        for (int y = 0; y < 8 && same; ++y) same = font::glyphs8[c][y] == bits[y];
        if (same) found = static_cast<char>(c);
      }
    }
    out += found;
  }
  return out;
}

std::string screen_text(int row, int column, int length) {
  return cells_text(screen().pages[0], row, column, length);
}

std::vector<std::string> lines_starting(const std::string& text, const std::string& start) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    if (l.rfind(start, 0) == 0) lines.push_back(l);
  return lines;
}

std::string in_child(const std::function<std::string()>& body, bool unprivileged) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // The group has to change first, because a process that has given up root may no longer change
    // it.
    if (unprivileged && getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(1);
    std::string answer = body();
    ssize_t ignored = write(fds[1], answer.data(), answer.size());
    (void)ignored;
    _exit(0);
  }
  close(fds[1]);
  std::string answer;
  char buf[256];
  // Reading ends when the last write end closes, hence the close above. It comes before waitpid
  // because a child with more to write than the pipe holds would otherwise never exit.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) answer.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? answer : "the child failed";
}
