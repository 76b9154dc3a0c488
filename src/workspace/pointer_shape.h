#pragma once
// The paint-pail mouse pointer, held as sixteen rows of binary digits.
#include <string>
#include <string_view>

int row_bits_value(std::string_view digits);
// The 64-byte table: screen mask all 255, then the pointer mask rows, low byte first.
std::string pointer_shape_table();
