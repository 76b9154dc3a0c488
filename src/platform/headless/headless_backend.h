#pragma once
// A backend without display or audio device: the time of day is virtual, input comes from
// a script, and screenshots, dumps and the played sound go to files.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "platform/platform.h"
#include "platform/press_latch.h"
#include "platform/queued_input.h"
#include "platform/tone_generator.h"

namespace platform {

class HeadlessBackend : public Backend {
 public:
  static constexpr int kSampleRate = 44100;

  // `start_seconds`: the virtual time of day at the start.
  explicit HeadlessBackend(double start_seconds = 12 * 3600.0, Script script = {}, bool has_script = false);

  double time_of_day() override;
  void poll(Input& in, bool caps_lock, int idle_wait_ms) override;
  void present(const Display& d) override { shown_ = d; }
  void warp_pointer(int x, int y) override;
  ToneGenerator& tones() override { return tones_; }
  bool quit_requested() override { return ended_; }
  bool mouse_present() override { return true; }
  void set_host_status(const HostStatus& s) override;
  // As a window would, so that a run prints or saves a PDF.
  void print(const PrintJob& job) override;

  // Lets virtual time pass (the scene tool uses this to let a tune finish).
  void advance(double seconds);
  double elapsed() const { return static_cast<double>(elapsed_ms_) / 1000.0; }
  // The samples played while the tone generator's output was on.
  const std::vector<int16_t>& played() const { return played_; }
  // What becomes of a file the script drops on the window, as in the window.
  void set_drop_handler(std::function<std::string(const std::string&)> f) { dropped_ = std::move(f); }
  // What the window's title would show after the program's name: a message of the last
  // four seconds (a locked action, what Ctrl+S did), else the hint.
  const std::string& title_hint();
  // Supplies the fields of the `state` line after t=.
  void set_state_reporter(std::function<std::string()> f) { state_ = std::move(f); }
  // Problems met while running the script (a screenshot that could not be written).
  const std::string& failure() const { return failure_; }
  const Display& shown() const { return shown_; }
  const HostStatus& host_status() const { return status_; }

 private:
  void step_ms();
  void show_message(const std::string& text);
  void run_due_commands();

  double start_;
  uint64_t elapsed_ms_ = 0;
  uint64_t samples_done_ = 0;
  Script script_;
  bool has_script_;
  size_t next_ = 0;
  bool ended_ = false;
  QueuedInput queued_;
  HostStatus status_;
  unsigned modifiers_ = 0;
  std::string message_;
  double message_until_ = 0;
  int mouse_x_ = 320, mouse_y_ = 175;
  PressLatch buttons_;
  Display shown_;
  ToneGenerator tones_;
  std::vector<int16_t> played_;
  std::function<std::string()> state_;
  std::function<std::string(const std::string&)> dropped_;
  std::string failure_;
};

}  // namespace platform
