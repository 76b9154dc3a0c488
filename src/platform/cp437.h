#pragma once
// Code page 437, the character set of the program's text, as reached from Unicode text.
#include <cstdint>

namespace platform {

// The code page 437 code of a Unicode code point, or -1 when it has none.
int cp437_from_unicode(uint32_t cp);

// Decodes one UTF-8 sequence at s, advancing it; malformed bytes decode as U+FFFD.
uint32_t next_code_point(const unsigned char*& s);

}  // namespace platform
