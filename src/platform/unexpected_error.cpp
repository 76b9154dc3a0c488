#include "platform/unexpected_error.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "platform/printable_name.h"

namespace platform {

int report_unexpected_error() noexcept {
  try {
    try {
      throw;
    } catch (const std::bad_alloc&) {
      std::fputs("tintavel: stopped: out of memory\n", stderr);
    } catch (const std::exception& e) {
      // A library's message may carry a file name.
      std::fprintf(stderr, "tintavel: stopped by an unexpected error: %s\n", printable_name(e.what()).c_str());
    } catch (...) {
      std::fputs("tintavel: stopped by an unexpected error\n", stderr);
    }
  } catch (...) {
    std::fputs("tintavel: stopped by an unexpected error\n", stderr);  // the report itself ran out of memory
  }
  return 1;
}

}  // namespace platform
