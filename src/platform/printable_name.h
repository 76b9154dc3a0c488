#pragma once
// A name from outside (a file name, a picture's title) made safe for a terminal: control
// characters and bytes that are not UTF-8 are shown escaped, so that no name can forge a
// line of output or send the terminal an escape sequence.
#include <string>
#include <string_view>

namespace platform {

// "a\nb" reads "a\\nb"; ESC reads "\\x1b"; a backslash reads "\\\\"; valid UTF-8 letters stay.
std::string printable_name(std::string_view name);

}  // namespace platform
