#pragma once
// A picture's blank outline drawn away from the screen the child sees: for printing the
// picture under the pointer while the chooser stays as it is.
#include <cstdint>
#include <string>
#include <vector>

// The screen's colour numbers (kPageSize of them) with the picture of `page` and `number`
// drawn on a cleared canvas; empty where there is no picture (page 1's slot 15 is the
// drawing sheet). The screen, the pen and the text cursor are left as they were.
std::vector<uint8_t> picture_outline(int page, int number);
