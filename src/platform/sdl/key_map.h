#pragma once
// SDL keyboard events as the PC keyboard would have put them into its type-ahead buffer:
// one character for a key with a character code, code 0 and the scan code for one without.
//
// Letters come from key-down events so that the program's own Caps Lock state decides
// their case (the desktop's is ignored); every other printable character comes from text
// input, which knows the keyboard layout. A text event follows its key-down and is read
// with that key-down's modifiers.

#include <SDL.h>

#include <string>
#include <vector>

namespace platform::sdl {

// The key text of a key-down, or empty when the key has none here (modifiers, keys whose
// character arrives as text input).
std::string key_down_text(const SDL_Keysym& key, bool caps_lock);

// The key texts of a text-input event, in code page 437, appended to `out`. A letter whose
// key-down already gave it (`letter_from_key_down`, cleared here) is not given twice; one
// that an input method sent as text alone takes its case from Shift and `caps_lock` too.
void text_input_keys(const char* utf8, Uint16 key_down_mod, bool caps_lock, bool& letter_from_key_down,
                     std::vector<std::string>& out);

// F11 and Alt+Enter switch between a window and the full screen instead of typing.
bool is_fullscreen_toggle(const SDL_Keysym& key);

// The host's own shortcuts, which never reach the program's keyboard.
enum class HostKey { None, Undo, Redo, Save };
HostKey host_key(const SDL_Keysym& key);

}  // namespace platform::sdl
