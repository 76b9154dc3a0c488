#include "platform/tone_generator.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Entry edges are placed from the cumulative tick count, never from a sum of per-entry
// sample counts, so a long tune ends exactly when the timer would have ended it.
uint64_t tick_to_sample(uint64_t tick, int rate) {
  return (tick * 2048 * static_cast<uint64_t>(rate) + 1193180 / 2) / 1193180;
}

// Whole ticks elapsed once `samples` samples have been rendered: the largest t with
// tick_to_sample(t) <= samples.
uint64_t elapsed_ticks(uint64_t samples, int rate) {
  if (rate <= 0) return 0;
  return ((samples + 1) * 1193180 - 1193180 / 2 - 1) / (2048 * static_cast<uint64_t>(rate));
}

double tone_hz(const ToneEntry& e) {
  // A divisor of 0 counts 65536 on the timer chip.
  return 1193180.0 / (e.divisor ? e.divisor : 65536);
}

// Silent entries carry divisor 18 (about 66 kHz); anything above hearing is silence.
bool audible(const ToneEntry& e) { return e.kind == ToneEntry::Kind::Sound && tone_hz(e) <= 20000.0; }

constexpr double kAmplitude = 8192;    // a quarter of full scale
constexpr double kRampSeconds = 0.0015;

}  // namespace

bool ToneGenerator::push(const ToneEntry& e) {
  std::lock_guard lock(mutex_);
  if (queue_.size() >= kQueueSize) return false;
  queue_.push_back(e);
  return true;
}

void ToneGenerator::start_output() {
  std::lock_guard lock(mutex_);
  if (output_ || queue_.empty()) return;
  output_ = true;
  playing_ = false;
  entry_end_tick_ = 0;
  entry_end_sample_ = 0;
  samples_ = 0;
}

bool ToneGenerator::foreground_done() const {
  std::lock_guard lock(mutex_);
  bool waiting = std::any_of(queue_.begin(), queue_.end(),
                             [](const ToneEntry& e) { return e.kind != ToneEntry::Kind::Gap; });
  if (waiting) return false;
  // Once the closing gap has begun the tune is over, however coarsely we are rendered.
  if (!playing_ || current_.kind == ToneEntry::Kind::Gap) return true;
  uint64_t elapsed = elapsed_ticks(samples_, rate_);
  uint64_t left = entry_end_tick_ > elapsed ? entry_end_tick_ - elapsed : 0;
  return left < 2;
}

bool ToneGenerator::idle() const {
  std::lock_guard lock(mutex_);
  return !output_ && queue_.empty();
}

bool ToneGenerator::active() const {
  std::lock_guard lock(mutex_);
  return output_;
}

void ToneGenerator::stop() {
  std::lock_guard lock(mutex_);
  queue_.clear();
  output_ = false;
  playing_ = false;
}

void ToneGenerator::take_due_entries() {
  while (samples_ >= entry_end_sample_ && !queue_.empty()) {
    current_ = queue_.front();
    queue_.pop_front();
    playing_ = true;
    entry_end_tick_ += current_.ticks;
    entry_end_sample_ = tick_to_sample(entry_end_tick_, rate_);
  }
}

void ToneGenerator::render(int16_t* out, size_t n, int rate) {
  if (rate <= 0) return;
  std::lock_guard lock(mutex_);
  if (rate != rate_) {
    if (rate_ > 0) samples_ = samples_ * static_cast<uint64_t>(rate) / static_cast<uint64_t>(rate_);
    rate_ = rate;
    entry_end_sample_ = tick_to_sample(entry_end_tick_, rate_);
  }
  const double step = 1.0 / (kRampSeconds * rate);
  for (size_t i = 0; i < n; ++i) {
    if (output_) take_due_entries();
    double target = 0;
    if (output_ && playing_ && audible(current_)) {
      tone_hz_ = tone_hz(current_);
      target = 1;
      // Fade out inside the entry when silence follows, so a tone never spills into it.
      if (queue_.empty() || !audible(queue_.front())) {
        uint64_t left = entry_end_sample_ > samples_ ? entry_end_sample_ - samples_ : 0;
        target = std::min(1.0, static_cast<double>(left) * step);
      }
    }
    level_ = level_ < target ? std::min(target, level_ + step) : std::max(target, level_ - step);
    int16_t v = 0;
    if (level_ > 0) {
      v = static_cast<int16_t>(std::lround(level_ * kAmplitude));
      if (phase_ >= 0.5) v = static_cast<int16_t>(-v);
      phase_ += tone_hz_ / rate;
      phase_ -= std::floor(phase_);
    }
    if (out) out[i] = v;
    if (output_) {
      ++samples_;
      // The speaker goes off as soon as the last entry has run out.
      if (samples_ >= entry_end_sample_ && queue_.empty()) {
        output_ = false;
        playing_ = false;
      }
    }
  }
}

void SilentPlayer::advance(ToneGenerator& tones, double now_seconds, bool audible) {
  uint64_t d = due(now_seconds);
  if (!audible && !idle_ && d > samples_) tones.render(nullptr, d - samples_, kRate);
  samples_ = d;
  idle_ = audible || tones.idle();
}

void SilentPlayer::take_over(double now_seconds) {
  samples_ = due(now_seconds);
  idle_ = false;
}

}  // namespace platform
