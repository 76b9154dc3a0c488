#pragma once
// The PC speaker's square-wave tone generator with the note queue that the music
// player fills and the timer interrupt empties. Both backends drive it by rendering
// samples: the SDL backend from its audio callback (or from the wall clock when there is
// no audio device), the headless backend from its virtual clock. Thread-safe.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace platform {

struct ToneEntry {
  enum class Kind : uint8_t { Sound, Rest, Gap };  // Gap: the silent end of an articulated note
  Kind kind = Kind::Rest;
  uint16_t ticks = 0;     // in ticks of 2048/1193180 s
  uint16_t divisor = 18;  // the tone is 1193180 / divisor Hz; silent entries use 18
};

class ToneGenerator {
 public:
  static constexpr int kQueueSize = 38;
  static constexpr double kTickSeconds = 2048.0 / 1193180.0;

  // Appends an entry; false (and nothing queued) when the queue already holds 38.
  bool push(const ToneEntry& e);
  // Output starts: the player begins taking entries (the parser calls this once the
  // string has been read, or earlier when the queue became full).
  void start_output();
  // The foreground rule: no entry other than a closing gap is waiting, and the entry
  // playing has fewer than 2 ticks left.
  bool foreground_done() const;
  // Nothing is playing or waiting.
  bool idle() const;
  // True while output is on (from start_output until the queue has run empty).
  bool active() const;
  // Stops playing and empties the queue.
  void stop();
  // Renders `n` samples at `rate` Hz (out may be null to only let the time pass),
  // consuming entries exactly as the timer interrupt would, counted in samples with no
  // drift. Sound entries are a square wave, silent ones silence; edges are smoothed.
  void render(int16_t* out, size_t n, int rate);

 private:
  mutable std::mutex mutex_;
  std::deque<ToneEntry> queue_;
  bool output_ = false;
  bool playing_ = false;
  ToneEntry current_;
  uint64_t entry_end_tick_ = 0;  // ticks since output started
  uint64_t entry_end_sample_ = 0;
  uint64_t samples_ = 0;         // samples since output started
  int rate_ = 0;
  double phase_ = 0;
  double tone_hz_ = 0;  // the last audible tone, kept for the fade after it
  double level_ = 0;  // smoothed output level, against clicks

  void take_due_entries();
};

// Without an audio output pulling it, the note queue still runs on real time, so tunes take
// their length in silence. Time that passed while nothing was queued is not the tune's: a
// tune queued since the last call starts now, as it would at the timer's next tick.
class SilentPlayer {
 public:
  explicit SilentPlayer(double now_seconds = 0) : start_(now_seconds) {}
  // Lets the queue play silently up to `now_seconds`, unless an output is sounding it.
  void advance(ToneGenerator& tones, double now_seconds, bool audible);
  // An output that stopped pulling mid-tune: the queue goes on from now, in silence.
  void take_over(double now_seconds);

 private:
  static constexpr int kRate = 44100;
  uint64_t due(double now_seconds) const { return static_cast<uint64_t>((now_seconds - start_) * kRate); }
  double start_;
  uint64_t samples_ = 0;
  bool idle_ = true;
};

}  // namespace platform
