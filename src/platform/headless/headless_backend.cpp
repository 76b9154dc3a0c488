/*
 * Plays a script against the program on a virtual clock, with no window or sound device. Each poll
 * moves the clock on by one millisecond, renders the sound of that time, runs the script commands
 * now due and hands the resulting input over. Commands that write pictures use the display last
 * presented, and messages are held for a while as a window's title would hold them.
 */
#include "platform/headless/headless_backend.h"

#include <cstdio>
#include <fstream>

#include "platform/compose.h"
#include "platform/host_locks.h"
#include "platform/picture_print.h"
#include "platform/picture_save.h"
#include "platform/png_writer.h"
#include "platform/printable_name.h"

namespace platform {

HeadlessBackend::HeadlessBackend(double start_seconds, Script script, bool has_script)
    : start_(start_seconds), script_(std::move(script)), has_script_(has_script) {}

// Wraps at midnight: a start at 86399 with 2 seconds elapsed gives 1.
double HeadlessBackend::time_of_day() {
  double t = start_ + elapsed();
  while (t >= 86400.0) t -= 86400.0;
  return t;
}

void HeadlessBackend::step_ms() {
  bool was_active = tones_.active();
  ++elapsed_ms_;
  // Counted from the total time, so that rounding never adds up: 9 ms make 396 samples and 10 ms
  // make 441, so most steps render 44 and every tenth 45. The buffer of 64 holds either.
  uint64_t due = elapsed_ms_ * kSampleRate / 1000;
  size_t n = static_cast<size_t>(due - samples_done_);
  samples_done_ = due;
  if (n == 0) return;
  if (was_active || !tones_.idle()) {
    int16_t buf[64];
    tones_.render(buf, n, kSampleRate);
    played_.insert(played_.end(), buf, buf + n);
  } else {
    // Silence is not kept, so played_ can be shorter than the elapsed time; the generator still
    // gets the same count of samples.
    tones_.render(nullptr, n, kSampleRate);
  }
}

// Rounds to the nearest millisecond. It runs no script commands; those that fall due meanwhile
// wait for the next poll.
void HeadlessBackend::advance(double seconds) {
  uint64_t target = elapsed_ms_ + static_cast<uint64_t>(seconds * 1000.0 + 0.5);
  while (elapsed_ms_ < target) step_ms();
}

void HeadlessBackend::warp_pointer(int x, int y) {
  mouse_x_ = x;
  mouse_y_ = y;
}

void HeadlessBackend::run_due_commands() {
  // The small tolerance is for script times summed from fractions: 0.05 added three times comes
  // out a hair above 0.15 and would otherwise run one step late.
  while (next_ < script_.commands.size() && script_.commands[next_].at <= elapsed() + 1e-9) {
    const ScriptCommand& c = script_.commands[next_++];
    switch (c.kind) {
      case ScriptCommand::Kind::Move:
        mouse_x_ = c.x;
        mouse_y_ = c.y;
        break;
      case ScriptCommand::Kind::Press:
        for (int bit = 0; bit < 3; ++bit)
          if (c.buttons & (1 << bit)) buttons_.press(bit, true, elapsed());
        break;
      case ScriptCommand::Kind::Release:
        buttons_.release_all(elapsed());
        break;
      case ScriptCommand::Kind::Key:
        queued_.keys.push_back(c.text);
        break;
      case ScriptCommand::Kind::Host:
        if (c.text == "undo") queued_.commands.push_back(HostCommand::Undo);
        if (c.text == "redo") queued_.commands.push_back(HostCommand::Redo);
        if (c.text == "print") queued_.commands.push_back(HostCommand::Print);
        // Where a window would save, and a run goes on whatever came of it.
        if (c.text == "save" && !status_.picture.empty()) {
          if (!host_action_allowed(HostAction::Save, modifiers_))
            show_message(locked_notice(HostAction::Save));
          else
            show_message(save_picture(shown_, status_).message);
        }
        break;
      case ScriptCommand::Kind::Hold:
        modifiers_ = c.modifiers;
        break;
      case ScriptCommand::Kind::Screenshot: {
        // Before the first present there is no picture, and no file is made.
        if (!shown_.pixels) break;
        std::vector<uint32_t> rgb(kWidth * kHeight);
        compose_rgb(shown_, rgb.data());
        if (!write_png(c.text, rgb.data(), kWidth, kHeight))
          failure_ = "cannot write screenshot " + printable_name(c.text);
        break;
      }
      case ScriptCommand::Kind::Dump: {
        if (!shown_.pixels) break;
        std::ofstream f(c.text, std::ios::binary);
        f.write(reinterpret_cast<const char*>(shown_.pixels), kWidth * kHeight);
        f.write(reinterpret_cast<const char*>(shown_.palette), 16);
        // A stream that has failed stays so, which lets this one test cover the opening too.
        if (!f) failure_ = "cannot write dump " + printable_name(c.text);
        break;
      }
      case ScriptCommand::Kind::Drop:
        if (dropped_) dropped_(c.text);
        break;
      case ScriptCommand::Kind::Hint:
        std::printf("hint %s\n", title_hint().c_str());
        std::fflush(stdout);
        break;
      case ScriptCommand::Kind::State:
        std::printf("state t=%.3f %s\n", elapsed(), state_ ? state_().c_str() : "");
        std::fflush(stdout);
        break;
    }
  }
  // The end time counts a trailing wait, so the run goes on through it after the last command.
  // Without a script it never ends by itself.
  if (has_script_ && next_ >= script_.commands.size() && elapsed() + 1e-9 >= script_.end) ended_ = true;
}

void HeadlessBackend::set_host_status(const HostStatus& s) {
  // Compares the count and not the text, so the same notice given twice is shown twice. It must
  // come before status_ is replaced.
  if (s.notices != status_.notices && !s.notice.empty()) show_message(s.notice);
  status_ = s;
}

// As long as the window's title shows it.
void HeadlessBackend::show_message(const std::string& text) {
  message_ = text;
  message_until_ = elapsed() + 4;
}

const std::string& HeadlessBackend::title_hint() {
  // An expired message is dropped only when the title is asked for.
  if (!message_.empty() && elapsed() >= message_until_) message_.clear();
  return message_.empty() ? status_.hint : message_;
}
void HeadlessBackend::print(const PrintJob& job) { show_message(print_picture(job).message); }

// Time moves first, then the commands, then the hand-over, so a command reaches the program in the
// very poll that makes it due. The idle wait is ignored: no real time is spent.
void HeadlessBackend::poll(Input& in, bool, int) {
  step_ms();
  run_due_commands();
  queued_.hand_to(in);
  in.mouse_x = mouse_x_;
  in.mouse_y = mouse_y_;
  in.buttons = buttons_.read(elapsed());
  in.modifiers = modifiers_;
}

}  // namespace platform
