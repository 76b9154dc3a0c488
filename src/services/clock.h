#pragma once
// The time of day as the PC's clock gave it: hundredths, advancing in ticks of
// 65536/1193180 s.
#include <string>

std::string clock_text();   // "HH:MM:SS", rounded to the nearest second
float clock_seconds();      // seconds since midnight
void wait_seconds(float d); // busy wait on the clock; safe across midnight

// Hundredths of a second since midnight, on the tick grid.
long clock_hundredths();
