#include "platform/printable_name.h"

#include <cstdio>

namespace platform {
namespace {

// The length of the valid UTF-8 sequence at s[i], or 0. C1 controls (U+0080..U+009F) count
// as invalid, since some terminals act on them.
size_t utf8_length(std::string_view s, size_t i) {
  unsigned char c = s[i];
  size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  unsigned char c1 = s[i + 1];
  if (n == 2 && c == 0xC2 && c1 < 0xA0) return 0;   // C1 controls
  if (n == 3 && c == 0xE0 && c1 < 0xA0) return 0;   // overlong
  if (n == 3 && c == 0xED && c1 >= 0xA0) return 0;  // surrogates
  if (n == 4 && c == 0xF0 && c1 < 0x90) return 0;   // overlong
  if (n == 4 && c == 0xF4 && c1 >= 0x90) return 0;  // past U+10FFFF
  return n;
}

}  // namespace

std::string printable_name(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    unsigned char c = name[i];
    size_t n = c >= 0x80 ? utf8_length(name, i) : 0;
    if (c >= 0x20 && c < 0x7F) {
      if (c == '\\') out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (n) {
      out.append(name.substr(i, n));
      i += n;
    } else {
      if (c == '\n') {
        out += "\\n";
      } else if (c == '\t') {
        out += "\\t";
      } else if (c == '\r') {
        out += "\\r";
      } else {
        char esc[5];
        std::snprintf(esc, sizeof esc, "\\x%02x", c);
        out += esc;
      }
      ++i;
    }
  }
  return out;
}

}  // namespace platform
