/*
 * Readings all go through clock_hundredths, which calls pump and floors the time of day to a whole
 * tick; the text, its fields and the waits build on it.
 */
#include "services/clock.h"

#include <cmath>
#include <cstdio>

#include "services/machine.h"

long clock_hundredths() {
  pump();
  double t = backend().time_of_day();
  double ticks = std::floor(t * 1193180.0 / 65536.0);
  double quantised = ticks * 65536.0 / 1193180.0;
  long h = static_cast<long>(std::floor(quantised * 100.0 + 1e-6));
  return h % 8640000;
}

std::string clock_text() {
  long h = clock_hundredths();
  long s = h / 100;
  // 8639950 hundredths round up to 86400 seconds, which the modulo wraps to 00:00:00.
  if (h % 100 >= 50) ++s;
  s %= 86400;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

int clock_minute_field() {
  std::string t = clock_text();
  return (t[3] - '0') * 10 + (t[4] - '0');
}

int clock_second_field() {
  std::string t = clock_text();
  return (t[6] - '0') * 10 + (t[7] - '0');
}

float clock_seconds() {
  long h = clock_hundredths();
  return static_cast<float>(h / 100) + static_cast<float>(h % 100) / 100.0f;
}

ClockStart::ClockStart() : start_(clock_seconds()), last_(start_) {}

bool ClockStart::reached(float d) {
  float t = clock_seconds();
  // Adds one day per backward step, so calls must come less than a day apart.
  if (t < last_) offset_ += 86400.0f;  // midnight passed
  last_ = t;
  // Negated so that a NaN d counts as reached.
  return !(start_ + d > t + offset_);
}

void wait_seconds(float d) {
  ClockStart start;
  while (!start.reached(d)) {
  }
}
