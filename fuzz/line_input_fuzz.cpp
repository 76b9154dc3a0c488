// The timer's line editor fed random key texts: each input byte is a key, 0 followed by a
// byte a key without a character. When the keys run out, Enter is pressed until a number
// is accepted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/headless/headless_backend.h"
#include "services/keyboard.h"
#include "services/line_input.h"
#include "services/machine.h"
#include "services/screen.h"
#include "services/text.h"

namespace {

struct KeyFeeder : platform::HeadlessBackend {
  const uint8_t* data = nullptr;
  size_t size = 0, next = 0;
  void poll(platform::Input& in, bool caps, int wait) override {
    HeadlessBackend::poll(in, caps, wait);
    if (next < size) {
      uint8_t b = data[next++];
      if (b == 0 && next < size)
        in.keys.push_back(scan_key(data[next++]));
      else
        in.keys.push_back(std::string(1, static_cast<char>(b)));
    } else {
      in.keys.push_back("\x1b");  // clears the line, so Enter gives 0
      in.keys.push_back("\r");
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KeyFeeder feeder;
  feeder.data = data;
  feeder.size = size;
  attach_backend(&feeder);
  reset_keyboard();
  set_screen_mode(9);
  set_text_grid(80, 43);
  set_cursor(40, 69);
  input_number("Time");
  attach_backend(nullptr);
  return 0;
}
