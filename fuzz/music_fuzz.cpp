// Any music string either parses into note-queue entries or ends in the program's own error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/errors.h"
#include "services/music.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  reset_music();
  try {
    parse_music(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const RuntimeError&) {
  }
  return 0;
}
