#include "platform/press_latch.h"

namespace platform {
namespace {

constexpr int kMinReads = 2;
constexpr double kMinSeconds = 0.05;

}  // namespace

void PressLatch::press(int bit, bool down, double now) {
  if (bit < 0 || bit > 2) return;
  Button& b = buttons_[bit];
  if (down) {
    b = Button{true, false, 0, now};
  } else if (b.down) {
    b.release_waits = true;
    if (b.reads >= kMinReads && now - b.since >= kMinSeconds) b = Button{};
  }
}

void PressLatch::release_all(double now) {
  for (int i = 0; i < 3; ++i) press(i, false, now);
}

int PressLatch::read(double now) {
  int bits = 0;
  for (int i = 0; i < 3; ++i) {
    Button& b = buttons_[i];
    if (!b.down) continue;
    // A release that has waited long enough takes effect before this reading.
    if (b.release_waits && b.reads >= kMinReads && now - b.since >= kMinSeconds) {
      b = Button{};
      continue;
    }
    bits |= 1 << i;
    ++b.reads;
  }
  return bits;
}

bool PressLatch::holding() const {
  for (const Button& b : buttons_)
    if (b.release_waits) return true;
  return false;
}

double PressLatch::release_due() const {
  double due = -1;
  for (const Button& b : buttons_) {
    if (!b.release_waits) continue;
    // Readings come only from polls: the next one is due at once.
    double t = b.reads < kMinReads ? b.since : b.since + kMinSeconds;
    if (due < 0 || t < due) due = t;
  }
  return due;
}

}  // namespace platform
