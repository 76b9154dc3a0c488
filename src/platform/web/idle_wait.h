#pragma once
// How long the page's program may sleep in a poll that found no input. Free of the browser
// so it can be tested.
//
// While the program animates it keeps the window's pace (idle_pace.h), so the title and the
// saver move as fast here as there. Otherwise input wakes the program at once, so a poll
// only needs a deadline for what changes with time alone: the clock's next tick while the
// program keeps reading the clock (a timed wait, the running timer), the audio's next pull
// while a tune plays, a frame held back until the display's next refresh, a quick press's
// release held back, the keyboard pointer or a gamepad on the move. With none of these
// nothing can change what the program does: it sleeps until input comes.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/idle_pace.h"

namespace platform::web {

struct IdleFacts {
  std::optional<double> animating_ms;  // the pace's sleep, while the program animates
  bool tune = false;           // the note queue is playing
  bool audio_running = false;  // ...and the audio output pulls it
  std::optional<double> to_tick_ms;   // to the clock's next tick, while the program watches it
  std::optional<double> to_frame_ms;  // to when a frame held back may be shown, while one is
  std::optional<double> to_release_ms;  // to when a quick press's release may take effect
  bool steering = false;       // the keyboard pointer or a gamepad moves the pointer
  double frame_ms = 1000.0 / 60;
};

// Milliseconds, 0 for no sleep at all; or -1: until input.
inline int idle_wait_ms(const IdleFacts& f) {
  if (f.animating_ms && *f.animating_ms <= 0) return 0;
  double wait = std::numeric_limits<double>::infinity();
  if (f.animating_ms) wait = *f.animating_ms;
  if (f.tune) wait = std::min(wait, f.audio_running ? 50.0 : 5.0);
  if (f.to_tick_ms) wait = std::min(wait, *f.to_tick_ms + 1);
  // A frame that is due already is shown at the next poll, never left for input.
  if (f.to_frame_ms) wait = std::min(wait, *f.to_frame_ms);
  if (f.to_release_ms) wait = std::min(wait, *f.to_release_ms);
  if (f.steering) wait = std::min(wait, f.frame_ms);
  return std::isinf(wait) ? -1 : std::max(1, static_cast<int>(std::ceil(wait)));
}

// The wait of a poll that found no input: the window's pace while the program animates,
// else what the facts ask, with the moment's frame and release due added to them.
inline int page_wait_ms(IdlePace& pace, const IdleMoment& m, IdleFacts f) {
  const double sleep = idle_sleep(pace, m);
  if (!loop_still(pace, m.now)) f.animating_ms = sleep * 1000;
  if (m.frame_due >= 0) f.to_frame_ms = (m.frame_due - m.now) * 1000;
  if (m.release_due >= 0) f.to_release_ms = (m.release_due - m.now) * 1000;
  return idle_wait_ms(f);
}

}  // namespace platform::web
