#pragma once
// The time of day for a backend on real time: seconds since local midnight, advancing
// steadily between calls. The system clock can be stepped (NTP, a changed time zone);
// follow it only when it has moved away by a second or more.
#include <chrono>

namespace platform {

class DayClock {
 public:
  double now();

 private:
  using Clock = std::chrono::steady_clock;
  void resync(Clock::time_point t);

  bool synced_ = false;
  double base_ = 0;
  Clock::time_point base_at_{};
  Clock::time_point next_check_{};
};

}  // namespace platform
