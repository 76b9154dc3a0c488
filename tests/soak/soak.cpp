// A seeded random user drives the whole program on virtual time, and the invariants a
// user relies on are checked all along. `soak EVENTS [SEED]`.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/compose.h"
#include "platform/headless/headless_backend.h"
#include "platform/png_writer.h"
#include "services/keyboard.h"
#include "services/machine.h"
#include "services/mouse.h"
#include "services/screen.h"
#include "workspace/loops.h"
#include "workspace/program.h"
#include "workspace/workspace_state.h"

namespace {

// Thrown from inside poll() once the event target is reached, so that it unwinds out of
// run_program() wherever the program is waiting; main catches it.
struct SoakDone {};

// Reports the first broken invariant and ends the process with status 1. If SOAK_SCREENSHOT names
// a file, the display at that moment is written there as a PNG.
[[noreturn]] void fail(const std::string& why, double t) {
  std::fprintf(stderr, "soak: FAILED at %.3f s of virtual time: %s\n  (%s)\n", t, why.c_str(),
               state_report().c_str());
  if (const char* shot = std::getenv("SOAK_SCREENSHOT")) {
    std::vector<uint32_t> rgb(kPageSize);
    platform::compose_rgb(current_display(), rgb.data());
    platform::write_png(shot, rgb.data(), kScreenWidth, kScreenHeight);
  }
  std::exit(1);
}

// The second number in statm is the resident size in pages, counted here as 4 kB each. If the file
// can't be read the result is 0.
long resident_kb() {
  std::ifstream f("/proc/self/statm");
  long pages = 0, resident = 0;
  f >> pages >> resident;
  return resident * 4;
}

// Screen rectangles that stay as start-up drew them while the main screen shows.
struct Area {
  // Both corners are inclusive, so a row has x2 - x1 + 1 pixels. not_on_sheet skips the area while
  // a sheet is up; lines_only compares just where colour 7 lies and lets other colours change.
  const char* name;
  int x1, y1, x2, y2;
  bool not_on_sheet;
  bool lines_only = false;
};
// Parts that change are left out by cutting the area into strips. The four timer box strips cover
// 536 to 631 by 304 to 327 except x 544 to 623, y 312 to 319, where the time may change.
const Area kAreas[] = {
    {"palette panel", 504, 40, 631, 303, false},
    {"palette heading", 528, 8, 615, 39, false},
    {"title bar", 32, 0, 479, 23, false},
    {"Quit face", 11, 310, 68, 338, false},
    {"Clear face", 142, 310, 199, 338, false},
    {"New Picture face", 231, 310, 348, 338, false},
    {"Page face left of its label", 436, 310, 447, 338, false},
    {"Page face right of its label", 496, 310, 503, 338, false},
    {"Page face above its label", 448, 310, 495, 319, false},
    {"timer box top", 536, 304, 631, 311, false},
    {"timer box bottom", 536, 320, 631, 327, false},
    {"timer box left", 536, 312, 543, 319, false},
    {"timer box right", 624, 312, 631, 319, false},
    // The canvas frame's lines, without the inner part of their cells. A press on the
    // bottom line's channel (y 299 lies in the canvas band) fills the channel all round, so
    // here only the lines themselves must stay.
    {"canvas frame top", 8, 24, 503, 28, true, true},
    {"canvas frame bottom", 8, 298, 503, 303, true, true},
    {"canvas frame left", 8, 24, 14, 303, true, true},
    {"canvas frame right", 498, 24, 503, 303, true, true},
};

// A backend that plays the user. The program polls it for input as usual, and each poll may add
// one random action and run the checks, so the test needs no thread of its own. One object serves
// all program runs, so pointer, buttons and counters carry over from one run to the next.
class RandomUser : public platform::HeadlessBackend {
 public:
  RandomUser(long events, unsigned seed) : target_(events), rng_(seed) {}

  void poll(platform::Input& in, bool caps, int wait) override {
    // The base poll goes first, and the pointer and buttons it leaves in `in` are then overwritten
    // with the random user's.
    HeadlessBackend::poll(in, caps, wait);
    double now = elapsed();
    if (now >= next_event_) {
      act(in);
      // Actions come 1 to 200 ms of virtual time apart. The same seed gives the same sequence of
      // draws, which lets a failure be repeated.
      next_event_ = now + std::uniform_int_distribution<int>(1, 200)(rng_) / 1000.0;
      // The last action is counted but never reaches the program, because the throw leaves before
      // poll() returns.
      if (++events_ >= target_) throw SoakDone{};
    }
    in.mouse_x = x_;
    in.mouse_y = y_;
    in.buttons = buttons_;
    if (++polls_ % 64 == 0) check();
  }
  // The program can move the pointer itself. Without the copy, the next poll would put it back
  // where the user last had it.
  void warp_pointer(int x, int y) override {
    HeadlessBackend::warp_pointer(x, y);
    x_ = x;
    y_ = y;
  }

  // Called before each run, so that the new run is compared with its own start-up picture.
  void forget_start_up() { have_snapshot_ = false; }
  // Colour 7 is the line colour that bounds a fill. A fill may neither paint over such a pixel nor
  // add one, so the set of them must be equal before and after. A failing index turns into a
  // position by row length: 6410 is 10,10.
  void before_fill() { std::memcpy(before_.data(), video_page0(), kPageSize); }
  void after_fill() {
    ++fills_;
    if (std::memcmp(before_.data(), video_page0(), kPageSize) == 0) return;  // a repeat that changed nothing
    for (int i = 0; i < kPageSize; ++i)
      if ((before_[i] == 7) != (video_page0()[i] == 7))
        fail("a fill changed the colour-7 pixel at " + std::to_string(i % 640) + "," + std::to_string(i / 640),
             elapsed());
  }

  long events() const { return events_; }
  long fills() const { return fills_; }
  long checks() const { return checks_; }
  long peak_kb() const { return peak_kb_; }
  long settled_kb() const { return settled_kb_; }
  const std::map<std::string, long>& seen() const { return seen_; }

 private:
  // Points worth pressing: slots, buttons, crayons, the saver box, the prompt's answers,
  // the timer.
  void aim() {
    static const int spots[][2] = {
        {80, 85},   {170, 85},  {255, 85},  {345, 85},  {430, 85},  {80, 165},  {170, 165}, {255, 165},
        {345, 165}, {430, 165}, {80, 245},  {170, 245}, {255, 245}, {345, 245}, {430, 245}, {40, 315},
        {170, 318}, {280, 318}, {470, 315}, {580, 315}, {10, 10},   {200, 200}, {290, 200}, {522, 75},
        {566, 156}, {610, 276}, {581, 234}, {537, 114}, {250, 150}, {120, 250}, {400, 100},
    };
    // The small offset varies where around the spot the press lands.
    auto& s = spots[std::uniform_int_distribution<size_t>(0, std::size(spots) - 1)(rng_)];
    x_ = s[0] + std::uniform_int_distribution<int>(-6, 6)(rng_);
    y_ = s[1] + std::uniform_int_distribution<int>(-4, 4)(rng_);
  }

  void act(platform::Input& in) {
    // One draw of 0 to 99 picks the action: 25 in 100 aim at a spot, 10 go anywhere, 20 press the
    // left button, 3 set another button state, 17 release, 5 move a little and 20 type a key.
    // Moving and pressing are separate actions, so a drag arises when a move falls between a press
    // and a release.
    int r = std::uniform_int_distribution<int>(0, 99)(rng_);
    if (r < 25) {
      aim();
    } else if (r < 35) {
      // The range goes past the 640 by 350 screen on all sides, to try positions off it.
      x_ = std::uniform_int_distribution<int>(-20, 660)(rng_);
      y_ = std::uniform_int_distribution<int>(-20, 370)(rng_);
    } else if (r < 55) {
      buttons_ = 1;  // press (held until a release comes: drags and repeats)
    } else if (r < 58) {
      buttons_ = std::uniform_int_distribution<int>(2, 7)(rng_);
    } else if (r < 75) {
      buttons_ = 0;
    } else if (r < 80) {  // drag a little
      x_ += std::uniform_int_distribution<int>(-30, 30)(rng_);
      y_ += std::uniform_int_distribution<int>(-20, 20)(rng_);
    } else {
      // Blank and Enter are listed twice to make them twice as likely. Names found in the table
      // below are sent as scan keys, the others as their own text.
      static const char* keys[] = {"up", "down", "left", "right", "home", "end", "pgup", "pgdn", " ", " ",
                                   "1", "2", "5", "0", "4", "\r", "\r", "Q", "q", "a", "x", "-", ".",
                                   "\b", "\t", "\x1b", "ins", "del", "ctrl-end"};
      static const std::map<std::string, int> scans = {{"up", 72}, {"down", 80}, {"left", 75},
                                                       {"right", 77}, {"home", 71}, {"end", 79},
                                                       {"pgup", 73}, {"pgdn", 81}, {"ins", 82},
                                                       {"del", 83}, {"ctrl-end", 117}};
      std::string k = keys[std::uniform_int_distribution<size_t>(0, std::size(keys) - 1)(rng_)];
      auto it = scans.find(k);
      in.keys.push_back(it == scans.end() ? k : scan_key(it->second));
    }
  }

  void check() {
    ++checks_;
    const WorkspaceState& w = workspace();
    // The counts per loop feed the coverage test at the end of main.
    seen_[activity_name(w.activity)]++;
    // check() runs at multiples of 64 polls, and 65536 is one of those, so the sample is taken at
    // one check in 1024.
    if (polls_ % 65536 == 0) {
      long kb = resident_kb();
      if (kb > peak_kb_) peak_kb_ = kb;
      // The first sample after a tenth of the events becomes the base, which leaves start-up
      // growth out. From then on 64 MB more is a failure: with a base of 20000 kB the limit is
      // 85536 kB. Zero means no base yet.
      if (events_ > target_ / 10 && settled_kb_ == 0) settled_kb_ = kb;
      if (settled_kb_ && kb > settled_kb_ + 64 * 1024) fail("resident memory grew to " + std::to_string(kb) + " kB", elapsed());
    }
    bool main_screen = w.activity == Activity::Chooser || w.activity == Activity::Colouring ||
                       w.activity == Activity::Sheet;
    // The areas hold still only on the main screen, so nothing is compared in other loops, in a
    // character mode or while the mouse count is not zero.
    if (!main_screen || mouse_state().count != 0 || screen().mode != ScreenMode::Graphics) return;
    if (!have_snapshot_) {
      // The reference picture is taken at the first suitable check in the chooser; until then
      // there is nothing to compare with.
      if (w.activity != Activity::Chooser) return;
      std::memcpy(start_.data(), video_page0(), kPageSize);
      have_snapshot_ = true;
      return;
    }
    for (const Area& a : kAreas) {
      if (a.not_on_sheet && w.sheet) continue;
      for (int y = a.y1; y <= a.y2; ++y)
        if (a.lines_only ? !same_lines(y, a.x1, a.x2)
                         : std::memcmp(&start_[y * 640 + a.x1], &video_page0()[y * 640 + a.x1], a.x2 - a.x1 + 1) != 0)
          fail(std::string(a.name) + " differs from start-up in the " + activity_name(w.activity) + " loop, row " +
                   std::to_string(y),
               elapsed());
    }
  }

  // Compares only whether each pixel is colour 7, so a fill that reaches the channel beside a line
  // passes, but a broken or added line does not.
  bool same_lines(int y, int x1, int x2) const {
    for (int x = x1; x <= x2; ++x)
      if ((start_[y * 640 + x] == 7) != (video_page0()[y * 640 + x] == 7)) return false;
    return true;
  }

  long target_, events_ = 0, polls_ = 0, fills_ = 0, checks_ = 0, peak_kb_ = 0, settled_kb_ = 0;
  std::mt19937 rng_;
  // Zero makes the first poll act at once.
  double next_event_ = 0;
  int x_ = 320, y_ = 175, buttons_ = 0;
  bool have_snapshot_ = false;
  // Sized here because memcpy writes straight into them.
  std::vector<uint8_t> start_ = std::vector<uint8_t>(kPageSize), before_ = std::vector<uint8_t>(kPageSize);
  std::map<std::string, long> seen_;
};

// The fill watch captures nothing and reaches the user through this pointer, so it must be set
// before the watch is installed.
RandomUser* user = nullptr;

}  // namespace

int main(int argc, char** argv) {
  long events = argc > 1 ? std::atol(argv[1]) : 100000;
  unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1993;
  auto started = std::chrono::steady_clock::now();
  RandomUser u(events, seed);
  user = &u;
  attach_backend(&u);
  canvas_fill_watch = [](bool before) { before ? user->before_fill() : user->after_fill(); };
  long runs = 0;
  try {
    // A normal end of the program, such as the user choosing to quit, just starts it again. The
    // loop has no end of its own: SoakDone or fail() leaves it.
    for (;;) {
      ++runs;
      u.forget_start_up();
      int status = run_program();
      if (status != 0) fail("the program ended with status " + std::to_string(status) + " (a run-time error)", u.elapsed());
    }
  } catch (const SoakDone&) {
  }
  double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("soak: %ld events, %.2f hours of virtual time, %ld program runs, %ld fills, %ld checks, "
              "%.1f s real\n",
              u.events(), u.elapsed() / 3600.0, runs, u.fills(), u.checks(), real);
  std::printf("soak: resident memory %ld kB after warm-up, peak %ld kB\n", u.settled_kb(), u.peak_kb());
  std::printf("soak: checks per loop:");
  for (const auto& [name, n] : u.seen()) std::printf(" %s=%ld", name.c_str(), n);
  std::printf("\n");
  // A run that never met a loop has proved nothing about it, so that counts as a failure. Loops
  // are sampled every 64 polls, so a very short run can fail here without any fault in the
  // program.
  for (const char* needed : {"chooser", "colouring", "sheet", "pen", "prompt", "saver", "timer"})
    if (!u.seen().count(needed)) fail(std::string("the random user never reached the ") + needed + " loop", u.elapsed());
  return 0;
}
