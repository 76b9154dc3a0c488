#pragma once
// Sound and video libraries print their probing failures straight to standard error (a
// machine without a sound card gets a screenful of them). Holding standard error on
// /dev/null across such a call keeps the terminal for what the user must know.

namespace platform::sdl {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace platform::sdl
