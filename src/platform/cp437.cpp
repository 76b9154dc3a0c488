/*
 * Finds a character's code page 437 code by searching the table's upper half, and decodes UTF-8
 * one code point at a time.
 */
#include "platform/cp437.h"

#include "platform/cp437_table.h"

namespace platform {

int cp437_from_unicode(uint32_t cp) {
  if (cp < 128) return static_cast<int>(cp);
  for (int code = 128; code < 256; ++code)
    if (kCodePage437[code] == cp) return code;
  return -1;
}

uint32_t next_code_point(const unsigned char*& s) {
  uint32_t c = *s++;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  if (c >= 0x80 && extra == 0) return 0xFFFD;
  c &= 0x7F >> extra;
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed, so the next call starts on it.
    if ((*s & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (*s++ & 0x3F);
  }
  return c;
}

}  // namespace platform
