#pragma once
// The mouse buttons as the program reads them. A real press lasts long enough for the
// program to see it on more than one reading (a pass of a loop reads the button, and what
// it hits may read it again); a click whose two edges arrive together, as a quick click or
// a touchpad's tap sends them, would be seen once or not at all. Here a press whose
// release comes early stays down until it has been read down on two polls and 50 ms
// have passed since it began: about the shortest a finger makes, and far shorter than the
// gap a double click leaves. The backend cannot tell the program's readings of the mouse
// from its readings of the clock or the keys: every poll counts, and a poll does not sleep
// past the moment a waiting release may take effect. It does not spin either: a loop that
// never reads the mouse (the saver) would run a hundred times its pace until then.

#include <array>

namespace platform {

class PressLatch {
 public:
  // `bit`: 0 left, 1 right, 2 middle. `now` in seconds, the backend's own clock.
  void press(int bit, bool down, double now);
  // Lets go of every button, as when a release happens where we cannot see it; a short
  // press still gets its time.
  void release_all(double now);
  // The buttons for this poll, counting it as a reading.
  int read(double now);
  // A release is held back.
  bool holding() const;
  // When the first release held back may take effect, in seconds on the clock of `press`:
  // a time already past while it waits for readings; below 0 when none is held back.
  double release_due() const;

 private:
  struct Button {
    bool down = false;
    bool release_waits = false;
    int reads = 0;  // polls that reported it down
    double since = 0;
  };
  std::array<Button, 3> buttons_{};
};

}  // namespace platform
