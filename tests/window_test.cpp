// The real window under Xvfb: clicks through title, chooser, a picture, a fill and Quit
// with its prompt, reading the window's pixels back through the display scaling; and,
// with the window in this process, a virtual gamepad, a touch and Ctrl+Z.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include <functional>

#include "pictures/colouring_folder.h"
#include "pictures/dropped_picture.h"
#include "platform/sdl/frame_fit.h"
#include "platform/sdl/sdl_backend.h"
#include "services/machine.h"
#include "services/mouse.h"
#include "services/screen.h"
#include "workspace/palette.h"
#include "workspace/program.h"
#include "workspace/workspace_state.h"
#include "test_support.h"
#include "x_close.h"

namespace {

// Gives back what the command wrote to standard output. A command that cannot be started gives an
// empty string, the same as one that printed nothing, so callers treat both as no answer yet.
std::string shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

void pause_for(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// A window dump from xwd: 24-bit TrueColor, 32 bits a pixel.
struct Shot {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
  // Clears the top byte, which carries no colour, so a result can be compared with a plain
  // 0xRRGGBB. The coordinates are not checked here; shown() does that first.
  uint32_t at(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
};

// The header words of a dump are taken as big-endian whatever the machine; the pixels follow a
// byte order of their own, which the header names.
uint32_t be32(const std::string& s, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(s[at]) << 24 | static_cast<unsigned char>(s[at + 1]) << 16 |
                               static_cast<unsigned char>(s[at + 2]) << 8 | static_cast<unsigned char>(s[at + 3]));
}

// Finds the pixels from the header: they start after the header itself and a colour map of 12
// bytes an entry. Returns false for a file too short or not 32 bits a pixel.
bool read_xwd(const std::string& path, Shot& shot) {
  std::string s = read_file(path);
  if (s.size() < 100) return false;
  uint32_t header = be32(s, 0), bpp = be32(s, 44), line = be32(s, 48), ncolors = be32(s, 76);
  uint32_t byte_order = be32(s, 28);
  shot.width = static_cast<int>(be32(s, 16));
  shot.height = static_cast<int>(be32(s, 20));
  size_t pixels = header + ncolors * 12;
  // Checks the length by the stride, not by the width, as a row may be padded beyond width * 4
  // bytes.
  if (bpp != 32 || s.size() < pixels + static_cast<size_t>(line) * shot.height) return false;
  shot.rgb.resize(static_cast<size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      size_t i = pixels + static_cast<size_t>(y) * line + static_cast<size_t>(x) * 4;
      auto b = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i + k])); };
      // Byte order 0 is lowest byte first, so a pixel lies as blue, green, red, unused; otherwise
      // it lies as unused, red, green, blue.
      shot.rgb[static_cast<size_t>(y) * shot.width + x] =
          byte_order == 0 ? (b(2) << 16 | b(1) << 8 | b(0)) : (b(1) << 16 | b(2) << 8 | b(3));
    }
  return true;
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    // command -v prints one line for each tool found, so the count is 3 only when all three are
    // there.
    if (shell("for c in Xvfb xdotool xwd; do command -v $c; done | wc -l").find('3') == std::string::npos)
      GTEST_SKIP() << "Xvfb, xdotool or xwd is not installed; the real-window test cannot run here";
    std::string fifo = temp_path("xvfb-display");
    // A number left by an earlier run would otherwise be taken for the display of the new server.
    std::remove(fifo.c_str());
    xvfb_ = fork();
    if (xvfb_ == 0) {
      // Opened without close-on-exec, so the descriptor is still open in Xvfb, which writes the
      // display number it picked to it.
      int fd = ::open(fifo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      std::string fd_text = std::to_string(fd);
      execlp("Xvfb", "Xvfb", "-displayfd", fd_text.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      // Reached only when the exec fails; _exit ends the child at once, without running the rest
      // of the tests a second time in the copy.
      _exit(127);
    }
    // Waits up to about five seconds. The closing newline shows that the number is complete: 1
    // could still become 12, while 12 and a newline gives the display :12.
    for (int i = 0; i < 100 && display_.empty(); ++i) {
      pause_for(0.05);
      std::string s = read_file(fifo);
      if (!s.empty() && s.back() == '\n') display_ = ":" + s.substr(0, s.size() - 1);
    }
    if (display_.empty()) GTEST_SKIP() << "Xvfb could not start here";
  }
  void TearDown() override {
    // The program goes before the server it is connected to, and each is waited for so that no
    // zombie stays behind.
    if (program_ > 0) kill(program_, SIGTERM), waitpid(program_, nullptr, 0);
    if (xvfb_ > 0) kill(xvfb_, SIGTERM), waitpid(xvfb_, nullptr, 0);
  }

  // `errors`: a file for the program's standard error, or empty to share ours; `option`:
  // one more on its command line.
  void start_program(const std::string& errors = "", const char* option = nullptr) {
    program_ = fork();
    if (program_ == 0) {
      if (!errors.empty()) {
        int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 2);
      }
      setenv("DISPLAY", display_.c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // the X and D-Bus libraries keep what they allocate
      execl(TINTAVEL_BIN, TINTAVEL_BIN, "--scale", "1", option, static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 100 && window_.empty(); ++i) {
      pause_for(0.1);
      // The title says what the program waits for after its name.
      std::istringstream ids(x("search --name '^TINTAVEL'"));
      ids >> window_;
    }
    ASSERT_FALSE(window_.empty()) << "the window never appeared";
    std::istringstream geometry(x("getwindowgeometry --shell " + window_));
    for (std::string line; std::getline(geometry, line);) {
      if (line.rfind("WIDTH=", 0) == 0) width_ = std::stoi(line.substr(6));
      if (line.rfind("HEIGHT=", 0) == 0) height_ = std::stoi(line.substr(7));
    }
    geometry_ = platform::sdl::make_geometry(width_, height_, width_, height_);
  }

  // The program started as start_program does, then past its title to the chooser.
  void start_past_title(const std::string& errors = "", const char* option = nullptr) {
    start_program(errors, option);
    ASSERT_GT(width_, 0);
    pause_for(4);  // the title's lettering and flight
    x("key --window " + window_ + " space");
    pause_for(1.5);
  }

  std::string x(const std::string& args) { return shell("DISPLAY=" + display_ + " xdotool " + args + " 2>/dev/null"); }

  // Takes picture coordinates, not window ones. The pause between moving and pressing lets the
  // program see the pointer at its new place before the button arrives.
  void click(int sx, int sy) {
    int wx, wy;
    platform::sdl::screen_to_window(geometry_, sx, sy, wx, wy);
    x("mousemove --window " + window_ + " " + std::to_string(wx) + " " + std::to_string(wy));
    pause_for(0.15);
    x("click --window " + window_ + " 1");
    pause_for(0.2);
  }

  // The program's exit status once it has ended, or -1 when it is still running after 10 s.
  int wait_for_end() {
    int status = -1;
    for (int i = 0; i < 100; ++i) {
      pause_for(0.1);
      if (waitpid(program_, &status, WNOHANG) == program_) {
        program_ = -1;
        return status;
      }
    }
    return -1;
  }

  Shot shot() {
    Shot s;
    std::string path = temp_path("window.xwd");
    shell("DISPLAY=" + display_ + " xwd -silent -id " + window_ + " -out " + path);
    EXPECT_TRUE(read_xwd(path, s)) << "no window dump";
    return s;
  }

  // The colour the window shows for screen pixel (sx, sy).
  uint32_t shown(const Shot& s, int sx, int sy) {
    int wx, wy;
    platform::sdl::screen_to_window(geometry_, sx, sy, wx, wy);
    // A point outside the dump gives a value that equals no colour, because at() never sets the
    // top byte.
    if (wx < 0 || wy < 0 || wx >= s.width || wy >= s.height) return 0xFFFFFFFF;
    return s.at(wx, wy);
  }

  // Above zero only while a child is running. TearDown() must not signal at -1, because kill()
  // takes that as every process it may reach.
  pid_t xvfb_ = -1, program_ = -1;
  // The display as a colon and a number, and the window id as text for the xdotool command line;
  // both are empty until found, which is what the waiting loops test.
  std::string display_, window_;
  int width_ = 0, height_ = 0;
  platform::sdl::Geometry geometry_;
};

TEST_F(Window, ClicksThroughTitleChooserPictureFillAndQuit) {
  ASSERT_NO_FATAL_FAILURE(start_past_title());

  Shot chooser = shot();
  EXPECT_EQ(shown(chooser, 300, 345), 0x0000AAu) << "blue background";
  EXPECT_EQ(shown(chooser, 10, 200), 0xAAAAAAu) << "canvas frame";

  click(340, 80);  // slot 4: the car
  click(380, 190);  // fill the rear side window with the first paint, solid 1
  x("mousemove --window " + window_ + " 5 5");
  pause_for(0.5);
  Shot picture = shot();
  EXPECT_EQ(shown(picture, 380, 190), 0x0000AAu) << "the filled window";
  EXPECT_EQ(shown(picture, 250, 260), 0xAAAAAAu) << "the road";
  EXPECT_EQ(shown(picture, 250, 140), 0x000000u) << "the sky stays black";

  click(40, 318);  // Quit asks first
  x("mousemove --window " + window_ + " 5 5");
  pause_for(0.5);
  Shot prompt = shot();
  EXPECT_EQ(shown(prompt, 160, 160), 0xAAAAAAu) << "the prompt's grey";
  EXPECT_EQ(shown(prompt, 182, 210), 0x55FF55u) << "the YES strip";

  click(200, 200);  // YES
  int status = wait_for_end();
  ASSERT_EQ(program_, -1) << "the program did not end after Quit";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// As a window manager's force quit does: the window goes without a close being asked.
TEST_F(Window, AWindowDestroyedFromOutsideEndsAsAClosedOneDoes) {
  std::string errors = temp_path("destroyed-window.err");
  start_program(errors);
  ASSERT_GT(width_, 0);
  pause_for(1);
  x("windowclose " + window_);
  int status = wait_for_end();
  ASSERT_EQ(program_, -1) << "the program went on without its window";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(read_file(errors), "");
}

// Press and release back to back, as a quick click or a tap sends them (xdotool's own click
// holds the button 12 ms); the palette reads the button a second time, after the loop's
// reading.
TEST_F(Window, QuickClicksOnCrayonsAllPick) {
  ASSERT_NO_FATAL_FAILURE(start_past_title());
  click(340, 80);  // the car
  const int crayons[] = {522, 537, 550, 566, 581, 596, 610};  // the solid ones of the first row
  Shot palette = shot();
  int picked = 0;
  for (int cx : crayons) {
    int wx, wy;
    platform::sdl::screen_to_window(geometry_, cx, 75, wx, wy);
    x("mousemove --window " + window_ + " " + std::to_string(wx) + " " + std::to_string(wy));
    pause_for(0.15);
    x("mousedown --window " + window_ + " 1 mouseup --window " + window_ + " 1");
    pause_for(0.2);
    click(250, 140);  // the sky
    x("mousemove --window " + window_ + " 5 5");
    pause_for(0.3);
    Shot s = shot();
    if (shown(s, 250, 140) == shown(palette, cx, 75)) ++picked;
  }
  EXPECT_EQ(picked, static_cast<int>(std::size(crayons)));
}

// A quick click on the saver box leaves its release waiting to be seen twice, and the saver
// never reads the mouse: it must still draw at its pace, not race through thousands of
// sparkles while the release waits.
TEST_F(Window, AQuickClickStartsTheSaverAtItsPace) {
  ASSERT_NO_FATAL_FAILURE(start_past_title());
  click(340, 80);  // the car
  int wx, wy;
  platform::sdl::screen_to_window(geometry_, 10, 10, wx, wy);
  x("mousemove --window " + window_ + " " + std::to_string(wx) + " " + std::to_string(wy));
  pause_for(0.15);
  x("mousedown --window " + window_ + " 1 mouseup --window " + window_ + " 1");
  pause_for(0.5);
  Shot s = shot();
  int lit = 0;
  for (uint32_t p : s.rgb) lit += (p & 0xFFFFFF) != 0;
  // About 250 sparkles a second, nine points each; a race fills the screen at once. (From
  // second 50 of a minute the saver blanks the screen every few sparkles, and the picture
  // it keeps would fill it too.)
  EXPECT_LT(lit, s.width * s.height / 30);
}

// Quit locked: neither the window manager's close nor the Quit button ends the program, and
// the title says why; with Ctrl+Alt held the close does.
TEST_F(Window, ALockedQuitKeepsTheWindowUntilCtrlAltIsHeldWhileClosing) {
  ASSERT_NO_FATAL_FAILURE(start_past_title("", "--lock-quit"));
  auto running = [&] { return waitpid(program_, nullptr, WNOHANG) == 0; };

  ASSERT_TRUE(ask_window_to_close(display_, std::stoul(window_)));
  pause_for(1);
  EXPECT_TRUE(running()) << "closing ended a locked program";
  EXPECT_EQ(x("getwindowname " + window_), "TINTAVEL - Quit is locked\n");
  click(40, 315);  // Quit in the chooser, which would end at once
  pause_for(1);
  EXPECT_TRUE(running()) << "the Quit button ended a locked program";

  x("keydown --window " + window_ + " ctrl+alt");
  pause_for(0.3);
  ASSERT_TRUE(ask_window_to_close(display_, std::stoul(window_)));
  int status = -1;
  for (int i = 0; i < 50 && program_ > 0; ++i) {
    pause_for(0.1);
    if (waitpid(program_, &status, WNOHANG) == program_) program_ = -1;
  }
  ASSERT_EQ(program_, -1) << "Ctrl+Alt and closing did not end it";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A stop signal or the window's close ends the program at once, and what was coloured is
// kept all the same, the last fill too.
TEST_F(Window, AStopSignalOrAClosedWindowKeepsTheColouring) {
  const std::string kept = std::string(getenv("HOME")) + "/.local/share/tintavel/colourings";
  const std::pair<const char*, std::function<void()>> ends[] = {
      {"a stop signal", [&] { kill(program_, SIGTERM); }},
      {"the window closed", [&] { ASSERT_TRUE(ask_window_to_close(display_, std::stoul(window_))); }},
  };
  for (const auto& [how, end] : ends) {
    SCOPED_TRACE(how);
    std::filesystem::remove_all(kept);
    window_.clear();
    ASSERT_NO_FATAL_FAILURE(start_past_title());
    click(340, 80);   // the car
    click(380, 190);  // the rear side window
    click(250, 140);  // the sky, within the second: it waits to be written
    pause_for(0.2);
    end();
    const int status = wait_for_end();
    ASSERT_EQ(program_, -1) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(kept, ec)) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u) << kept;
    KeptColouring c;
    ASSERT_EQ(read_colouring_png(read_file(files[0]), c), "");
    const CanvasArea a = kept_area(false);
    auto at = [&](int sx, int sy) { return c.pixels[static_cast<size_t>(sy - a.y) * a.w + sx - a.x]; };
    EXPECT_EQ(at(380, 190), 1) << "the first fill";
    EXPECT_EQ(at(250, 140), 1) << "the last fill, written as the program ended";
  }
}

// The program on the real window in this process, with each poll first taking the next
// step of a scenario: a step is done when it returns true, and fails after ten seconds.
class ScenarioBackend : public platform::Backend {
 public:
  using Step = std::function<bool()>;
  // Keeps a reference to the real window, which has to outlive this object.
  ScenarioBackend(platform::Backend& window, std::vector<std::pair<std::string, Step>> steps)
      : window_(window), steps_(std::move(steps)) {}

  double time_of_day() override { return window_.time_of_day(); }
  void poll(platform::Input& in, bool caps_lock, int idle_wait_ms) override {
    if (next_ < steps_.size()) {
      auto now = std::chrono::steady_clock::now();
      if (next_ == 0 && started_ == std::chrono::steady_clock::time_point{}) started_ = now;
      if (steps_[next_].second()) {
        ++next_;
        started_ = now;
      } else if (now - started_ > std::chrono::seconds(10)) {
        failed_ = steps_[next_].first;
        next_ = steps_.size();
      }
    }
    window_.poll(in, caps_lock, idle_wait_ms);
  }
  void present(const platform::Display& d) override { window_.present(d); }
  void warp_pointer(int x, int y) override { window_.warp_pointer(x, y); }
  platform::ToneGenerator& tones() override { return window_.tones(); }
  bool quit_requested() override { return next_ >= steps_.size() || window_.quit_requested(); }
  bool mouse_present() override { return true; }
  void set_host_status(const platform::HostStatus& s) override { window_.set_host_status(s); }
  void print(const platform::PrintJob& job) override { window_.print(job); }

  const std::string& failed() const { return failed_; }
  bool finished() const { return next_ >= steps_.size() && failed_.empty(); }

 private:
  platform::Backend& window_;
  std::vector<std::pair<std::string, Step>> steps_;
  size_t next_ = 0;
  std::chrono::steady_clock::time_point started_{};
  std::string failed_;
};

class WindowInProcess : public Window {
 protected:
  void gamepad_touch_and_undo();
  void keyboard_pointer_answers_the_prompt();

  // A scenario in a process of its own: the X and D-Bus libraries keep what they allocate,
  // which the leak check at the end would take for leaks. It must end within `seconds`.
  void in_own_process(const std::function<void()>& scenario, int seconds) {
    std::fflush(stdout);
    program_ = fork();
    if (program_ == 0) {
      scenario();
      std::fflush(stdout);
      _exit(HasFailure() ? 1 : 0);
    }
    int status = -1;
    for (int i = 0; i < seconds * 10 && program_ > 0; ++i) {
      pause_for(0.1);
      if (waitpid(program_, &status, WNOHANG) == program_) program_ = -1;
    }
    ASSERT_EQ(program_, -1) << "the scenario did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see the failures above";
  }

  // The real window in this process, on the test's display and silent; window_ names it
  // for xdotool.
  void open_window_here(const platform::SdlOptions& options, std::unique_ptr<platform::Backend>& window,
                        SDL_Window*& sdl_window) {
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    window = platform::make_sdl_backend(options, &error);
    ASSERT_TRUE(window) << error;
    sdl_window = nullptr;
    for (Uint32 id = 1; id < 16 && !sdl_window; ++id) sdl_window = SDL_GetWindowFromID(id);
    ASSERT_TRUE(sdl_window);
    std::istringstream ids(x("search --name '^TINTAVEL'"));
    ids >> window_;
  }
};

TEST_F(WindowInProcess, AGamepadColoursATouchFillsCtrlZTakesBothBackAndCtrlPPrints) {
  in_own_process([this] { gamepad_touch_and_undo(); }, 60);
}

void WindowInProcess::gamepad_touch_and_undo() {
  // A stand-in print system first on the PATH: Ctrl+P hands it the picture.
  const std::string printer = temp_path("window-lp");
  std::filesystem::create_directories(printer);
  std::ofstream(printer + "/lp") << "#!/bin/sh\n/bin/cat > '" + printer + "/job.pdf'\n";
  chmod((printer + "/lp").c_str(), 0755);
  const char* path = std::getenv("PATH");
  setenv("PATH", (printer + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
  // Nothing has the keyboard focus on a bare X server; the pad must be heard all the same.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  platform::SdlOptions options{false, 1, true};
  options.dropped = take_dropped_file;
  std::unique_ptr<platform::Backend> window;
  SDL_Window* sdl_window = nullptr;
  ASSERT_NO_FATAL_FAILURE(open_window_here(options, window, sdl_window));

  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_TRUE(pad) << SDL_GetError();
  ASSERT_FALSE(window_.empty());

  auto title = [&] { return x("getwindowname " + window_); };
  auto loop_is = [](Activity a) { return [a] { return workspace().activity == a; }; };
  // Steers with the left stick, slower the nearer it gets, then taps A.
  auto steer_and_press = [&](int tx, int ty) {
    auto pressed_at = std::make_shared<std::chrono::steady_clock::time_point>();
    return [=]() {
      const MouseState& m = mouse_state();
      auto now = std::chrono::steady_clock::now();
      if (*pressed_at != std::chrono::steady_clock::time_point{}) {
        if (now - *pressed_at < std::chrono::milliseconds(150)) return false;
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
        return now - *pressed_at > std::chrono::milliseconds(300);
      }
      int dx = tx - m.x, dy = ty - m.y;
      auto axis = [](int d) { return static_cast<Sint16>(d == 0 ? 0 : std::clamp(d * 900 + (d > 0 ? 8200 : -8200), -32767, 32767)); };
      SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, axis(dx));
      SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, axis(dy));
      if (std::abs(dx) > 1 || std::abs(dy) > 1) return false;
      SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
      SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
      SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
      *pressed_at = now;
      return false;
    };
  };
  auto touch = [&](Uint32 type, int sx, int sy) {
    return [=] {
      int w = 0, h = 0;
      SDL_GetWindowSize(sdl_window, &w, &h);
      platform::sdl::Geometry g = platform::sdl::make_geometry(w, h, w, h);
      int wx, wy;
      platform::sdl::screen_to_window(g, sx, sy, wx, wy);
      SDL_Event ev{};
      ev.type = type;
      ev.tfinger.timestamp = SDL_GetTicks();
      ev.tfinger.touchId = 1;
      ev.tfinger.fingerId = 1;
      ev.tfinger.x = (wx + 0.5f) / w;
      ev.tfinger.y = (wy + 0.5f) / h;
      ev.tfinger.pressure = 1;
      ev.tfinger.windowID = SDL_GetWindowID(sdl_window);
      SDL_PushEvent(&ev);
      return true;
    };
  };
  auto pause = [](double seconds) {
    auto until = std::make_shared<std::chrono::steady_clock::time_point>();
    return [=] {
      auto now = std::chrono::steady_clock::now();
      if (*until == std::chrono::steady_clock::time_point{})
        *until = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
      return now >= *until;
    };
  };
  auto key = [&](const std::string& k) { return [this, k] { x("key --window " + window_ + " " + k); return true; }; };
  auto page_at = [](int px, int py) { return screen().pages[0][py * 640 + px]; };
  std::string title_on_title;

  ScenarioBackend scenario(*window, {
      {"the title screen", loop_is(Activity::Title)},
      {"the title's hint", [&] { return (title_on_title = title()) == "TINTAVEL - Press any key\n"; }},
      {"the title's lettering and flight", pause(4)},
      {"a key past the title", key("space")},
      {"the chooser", loop_is(Activity::Chooser)},
      {"the gamepad chooses the car", steer_and_press(340, 80)},
      {"the colouring loop", loop_is(Activity::Colouring)},
      {"the gamepad picks the light green crayon", steer_and_press(550, 70)},
      {"the crayon's tile", [] { return workspace().current_tile == fill_tile(1, 3); }},
      {"the gamepad fills the rear side window", steer_and_press(380, 190)},
      {"the window is filled", [&] { return page_at(380, 190) == 10; }},
      {"a finger on the sky", touch(SDL_FINGERDOWN, 250, 140)},
      {"held a moment", pause(0.15)},
      {"the finger lifted", touch(SDL_FINGERUP, 250, 140)},
      {"the sky is filled", [&] { return page_at(250, 140) == 10; }},
      {"Ctrl+Z", key("ctrl+z")},
      {"the sky is taken back", [&] { return page_at(250, 140) == 0 && page_at(380, 190) == 10; }},
      {"Ctrl+Z again", key("ctrl+z")},
      {"the window is taken back", [&] { return page_at(380, 190) == 0; }},
      {"Ctrl+Y", key("ctrl+y")},
      {"the window is brought back", [&] { return page_at(380, 190) == 10 && page_at(250, 140) == 0; }},
      {"a file dropped on the window", [&] {
         std::ofstream(temp_path("notes.txt")) << "a list\n";
         SDL_Event ev{};
         ev.type = SDL_DROPFILE;
         ev.drop.file = SDL_strdup(temp_path("notes.txt").c_str());
         ev.drop.windowID = SDL_GetWindowID(sdl_window);
         SDL_PushEvent(&ev);
         return true;
       }},
      {"the title says why it was not taken", [&] {
         return title() == "TINTAVEL - notes.txt: not a picture: page 3 takes .tvpic, .png, .jpg, .jpeg and .svg files\n";
       }},
      {"the title's word on it has gone", pause(4.5)},
      {"Ctrl+P", key("ctrl+p")},
      {"the title says the printer has it", [&] { return title() == "TINTAVEL - Sent to the printer: car\n"; }},
      {"the title's message has had its time", pause(4.5)},
  });
  attach_backend(&scenario);
  int status = run_program();
  attach_backend(nullptr);
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(scenario.failed(), "") << "the step that did not happen";
  EXPECT_TRUE(scenario.finished());
  EXPECT_EQ(title_on_title, "TINTAVEL - Press any key\n");
  EXPECT_EQ(title(), "TINTAVEL\n") << "nothing to wait for while colouring";
  EXPECT_EQ(read_file(printer + "/job.pdf").rfind("%PDF-", 0), 0u);
}

}  // namespace

namespace {

// The keyboard pointer where the program waits for a press, the YES/NO prompt included: the
// arrows steer, Enter presses.
TEST_F(WindowInProcess, TheKeyboardPointerAnswersThePrompt) {
  in_own_process([this] { keyboard_pointer_answers_the_prompt(); }, 90);
}

}  // namespace

void WindowInProcess::keyboard_pointer_answers_the_prompt() {
  std::unique_ptr<platform::Backend> window;
  SDL_Window* sdl_window = nullptr;
  ASSERT_NO_FATAL_FAILURE(open_window_here(platform::SdlOptions{false, 1, true, true}, window, sdl_window));
  ASSERT_FALSE(window_.empty());

  auto push_key = [sdl_window](SDL_Keycode sym, bool down) {
    SDL_Event ev{};
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.timestamp = SDL_GetTicks();
    ev.key.windowID = SDL_GetWindowID(sdl_window);
    ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.sym = sym;
    ev.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    SDL_PushEvent(&ev);
  };
  // Holds the arrows towards (tx, ty), letting go of each once the pointer is near enough
  // on its axis; once it has stayed there a moment, presses Enter for a moment.
  auto arrows_and_enter = [&](int tx, int ty) {
    struct Held {
      SDL_Keycode across = 0, down = 0;
      std::chrono::steady_clock::time_point still{}, entered{};
      bool let_go = false;
    };
    auto held = std::make_shared<Held>();
    return [=]() {
      auto now = std::chrono::steady_clock::now();
      if (held->entered != std::chrono::steady_clock::time_point{}) {
        if (now - held->entered < std::chrono::milliseconds(150)) return false;
        if (!held->let_go) push_key(SDLK_RETURN, false);
        held->let_go = true;
        return now - held->entered > std::chrono::milliseconds(300);
      }
      const MouseState& m = mouse_state();
      auto toward = [](int d, SDL_Keycode less, SDL_Keycode more) { return std::abs(d) <= 2 ? 0 : d < 0 ? less : more; };
      auto hold = [&](SDL_Keycode& now_held, SDL_Keycode want) {
        if (now_held == want) return;
        if (now_held) push_key(now_held, false);
        if (want) push_key(want, true);
        now_held = want;
      };
      hold(held->across, toward(tx - m.x, SDLK_LEFT, SDLK_RIGHT));
      hold(held->down, toward(ty - m.y, SDLK_UP, SDLK_DOWN));
      if (held->across || held->down) {
        held->still = {};
        return false;
      }
      if (held->still == std::chrono::steady_clock::time_point{}) held->still = now;
      if (now - held->still < std::chrono::milliseconds(100)) return false;
      push_key(SDLK_RETURN, true);
      held->entered = now;
      return false;
    };
  };
  auto loop_is = [](Activity a) { return [a] { return workspace().activity == a; }; };
  auto started = std::make_shared<std::chrono::steady_clock::time_point>();
  auto after_title = [started] {
    auto now = std::chrono::steady_clock::now();
    if (*started == std::chrono::steady_clock::time_point{}) *started = now;
    return now - *started > std::chrono::seconds(4);
  };
  auto key = [&](const std::string& k) { return [this, k] { x("key --window " + window_ + " " + k); return true; }; };
  auto page_at = [](int px, int py) { return screen().pages[0][py * 640 + px]; };

  ScenarioBackend scenario(*window, {
      {"the title screen", loop_is(Activity::Title)},
      {"the title's lettering and flight", after_title},
      {"a key past the title", key("space")},
      {"the chooser", loop_is(Activity::Chooser)},
      {"the car chosen by the keys", arrows_and_enter(340, 80)},
      {"the colouring loop", loop_is(Activity::Colouring)},
      {"the rear side window filled by the keys", arrows_and_enter(380, 190)},
      {"the window is filled", [&] { return page_at(380, 190) != 0; }},
      {"New Picture pressed by the keys", arrows_and_enter(285, 319)},
      {"the prompt", loop_is(Activity::Prompt)},
      {"NO answered by the keys", arrows_and_enter(290, 200)},
      {"back to colouring, the fill kept", [&] { return workspace().activity == Activity::Colouring && page_at(380, 190) != 0; }},
      {"Clear pressed by the keys", arrows_and_enter(170, 319)},
      {"the prompt again", loop_is(Activity::Prompt)},
      {"YES answered by the keys", arrows_and_enter(205, 200)},
      {"the picture cleared", [&] { return workspace().activity == Activity::Colouring && page_at(380, 190) == 0; }},
  });
  attach_backend(&scenario);
  int status = run_program();
  attach_backend(nullptr);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(scenario.failed(), "") << "the step that did not happen";
  EXPECT_TRUE(scenario.finished());
}
