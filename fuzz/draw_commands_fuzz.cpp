// Any drawing-command string either draws or ends in the program's own error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/draw_commands.h"
#include "services/errors.h"
#include "services/screen.h"
#include "services/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  set_screen_mode(9);
  set_text_grid(80, 43);
  try {
    run_drawing_commands(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const RuntimeError&) {
  }
  return 0;
}
