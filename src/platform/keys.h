#pragma once
// Keys as the PC keyboard would have put them into its type-ahead buffer, and the host's own
// shortcuts, the same for every backend. A backend says which key was pressed in these
// terms and keeps only what is its own (which events carry which keys, and what it leaves
// to the desktop or the browser).
//
// A key text is one character for a key with a character code, code 0 and the scan code
// for one without.

#include <cstdint>
#include <string>

namespace platform {

// The same bits as the page sends.
enum KeyModifier : unsigned {
  kShift = 1,
  kCtrl = 2,
  kAlt = 4,      // the left Alt, or the only one
  kMeta = 8,     // the system key: Cmd on a Mac, the Windows key elsewhere
  kAltGr = 16,   // the right Alt where it makes characters
};

enum class NamedKey {
  None,
  Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
  Enter, Backspace, Tab, Escape,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

struct KeyPress {
  NamedKey named = NamedKey::None;
  uint32_t ch = 0;  // otherwise the key's character in the keyboard's layout (Unicode)
  unsigned mods = 0;
};

// The host's shortcuts, which never reach the program's keyboard: Ctrl+Z undoes, Ctrl+Y and
// Ctrl+Shift+Z redo, Ctrl+S saves, Ctrl+P prints (Cmd instead of Ctrl on a Mac), F11 and
// Alt+Enter switch between a window and the full screen.
enum class HostKey { None, Undo, Redo, Save, Print, FullScreen };
HostKey host_key(const KeyPress& key);

// The key text of a named key or of a character, or empty when it has none: `ch` gives
// its code page 437 code, a letter its case from Shift and the program's Caps Lock (the
// desktop's is ignored). Ctrl chooses the cursor block's Ctrl forms; a backend decides
// what else Ctrl and Alt do.
std::string key_text(const KeyPress& key, bool caps_lock);

// A letter A to Z (either case) in the case Shift and the program's Caps Lock give it.
std::string letter_text(uint32_t letter, bool shift, bool caps_lock);

bool is_ascii_letter(uint32_t ch);

}  // namespace platform
