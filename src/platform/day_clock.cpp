/*
 * Keeps a time of day that runs on the steady clock from a base taken from the system clock. now()
 * compares the two at most once a second, and resync moves the base when they differ too far.
 */
#include "platform/day_clock.h"

#include <cmath>
#include <ctime>

namespace platform {
namespace {

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Seconds since local midnight by the system clock.
double wall_time_of_day() {
  using namespace std::chrono;
  auto since_epoch = system_clock::now().time_since_epoch();
  auto whole = floor<std::chrono::seconds>(since_epoch);
  std::time_t t = static_cast<std::time_t>(whole.count());
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec +
         duration<double>(since_epoch - whole).count();
}

}  // namespace

double DayClock::now() {
  Clock::time_point t = Clock::now();
  if (t >= next_check_) resync(t);
  return std::fmod(base_ + seconds(t - base_at_), 86400.0);
}

void DayClock::resync(Clock::time_point t) {
  double wall = wall_time_of_day();
  double ours = std::fmod(base_ + seconds(t - base_at_), 86400.0);
  // The shortest way round midnight: wall 10 against ours 86395 is 15, not -86385.
  double drift = std::remainder(wall - ours, 86400.0);
  if (!synced_ || std::abs(drift) >= 1.0) {
    base_ = wall;
    base_at_ = t;
    synced_ = true;
  }
  next_check_ = t + std::chrono::seconds(1);
}

}  // namespace platform
