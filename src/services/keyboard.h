#pragma once
// The keyboard's type-ahead buffer of 15 keys and the Caps Lock state.
#include <string>

// Key texts for keys without a character code: code 0 and the scan code.
inline std::string scan_key(int scan_code) { return std::string(1, '\0') + static_cast<char>(scan_code); }

void push_key(const std::string& key_text);  // dropped when the buffer is full
std::string read_key();                      // oldest key, or empty at once
void flush_keyboard();
void set_caps_lock(bool on);
bool caps_lock();
void reset_keyboard();
