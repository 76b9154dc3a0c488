// Any headless script either parses or is refused with a message naming its line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Script script;
  std::string error;
  if (!platform::parse_script(std::string(reinterpret_cast<const char*>(data), size), script, error) &&
      error.rfind("line ", 0) != 0)
    __builtin_trap();
  return 0;
}
