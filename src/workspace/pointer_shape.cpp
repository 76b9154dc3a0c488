/*
 * Turns sixteen strings of binary digits into a 64-byte table. Each row becomes a signed 16-bit
 * number, which is split into two bytes in the second half; the first half keeps its filler.
 */
#include "workspace/pointer_shape.h"

#include <cstdint>

int row_bits_value(std::string_view digits) {
  // Weights of 2^16 and above vanish in the 16-bit result.
  long sum = 0;
  for (size_t k = 0; k < digits.size() && k < 16; ++k)
    if (digits[digits.size() - 1 - k] == '1') sum += 1L << k;
  // A set top digit makes the value negative: 32768 becomes -32768.
  if (sum > 32767) sum -= 65536;
  return static_cast<int>(sum);
}

std::string pointer_shape_table() {
  static const char* const rows[16] = {
      "0000000110000000", "0000001001000000", "0000010000100000", "0000111111110000",
      "0001111111111000", "0001000000001000", "0001111111111000", "0001000000001000",
      "0001111010101000", "0001101010101000", "0001111001001000", "0001001001001000",
      "0001000000001000", "0001111111111000", "0001000000001000", "0000111111110000",
  };
  std::string table(64, static_cast<char>(255));
  for (int k = 1; k <= 16; ++k) {
    uint16_t v = static_cast<uint16_t>(row_bits_value(rows[k - 1]));
    // Row 1 is 384, or 0x0180, so index 32 gets 0x80 and index 33 gets 0x01.
    table[31 + 2 * k - 1] = static_cast<char>(v & 0xFF);  // byte 31 + 2k, 1-based
    table[32 + 2 * k - 1] = static_cast<char>(v >> 8);
  }
  return table;
}
