#pragma once
// The time of day as the PC's clock gave it: hundredths, advancing in ticks of
// 65536/1193180 s.
#include <string>

std::string clock_text();   // "HH:MM:SS", rounded to the nearest second
float clock_seconds();      // seconds since midnight
// The minutes and the seconds fields of clock_text, as numbers 0..59.
int clock_minute_field();
int clock_second_field();
void wait_seconds(float d); // busy wait on the clock; safe across midnight

// A clock_seconds reading to measure from; the clock restarts at midnight, so the
// readings are counted on across it.
class ClockStart {
 public:
  ClockStart();
  // True once the clock has reached the start plus d seconds (reads the clock).
  bool reached(float d);

 private:
  float start_, last_, offset_ = 0;
};

// Hundredths of a second since midnight, on the tick grid.
long clock_hundredths();
