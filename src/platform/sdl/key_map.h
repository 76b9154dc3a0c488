#pragma once
// SDL keyboard events in the terms of keys.h.
//
// Letters come from key-down events so that the program's own Caps Lock state decides
// their case (the desktop's is ignored); every other printable character comes from text
// input, which knows the keyboard layout. A text event follows its key-down and is read
// with that key-down's modifiers.

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/keys.h"

namespace platform::sdl {

// SDL's modifier state as keys.h's KeyModifier bits.
unsigned key_modifiers(Uint16 mod);

// The key as keys.h names it; the keypad's cursor keys with NumLock off are the cursor block.
KeyPress key_press(const SDL_Keysym& key);

// The key text of a key-down, or empty when the key has none here (modifiers, keys whose
// character arrives as text input).
std::string key_down_text(const SDL_Keysym& key, bool caps_lock);

// The key texts of a text-input event, in code page 437, appended to `out`. A letter whose
// key-down already gave it (`letter_from_key_down`, cleared here) is not given twice; one
// that an input method sent as text alone takes its case from Shift and `caps_lock` too.
void text_input_keys(const char* utf8, Uint16 key_down_mod, bool caps_lock, bool& letter_from_key_down,
                     std::vector<std::string>& out);

}  // namespace platform::sdl
