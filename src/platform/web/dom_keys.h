#pragma once
// Browser key events as the PC keyboard would have put them into its type-ahead buffer,
// the same key texts as the desktop window gives. Free of the browser so it can be tested.
//
// A key the program has no use for (Ctrl and Meta combinations other than the cursor
// block's, Alt combinations, function keys, dead keys) is left to the browser, so its
// shortcuts keep working.

#include <string>

namespace platform::web {

enum DomModifier : unsigned {
  kShift = 1,
  kCtrl = 2,
  kAlt = 4,
  kMeta = 8,
  kAltGraph = 16,
};

struct DomKeyResult {
  bool handled = false;  // false: let the browser have it
  std::string text;      // the key text when handled; empty for a key that only has an effect here
};

// `key` is the event's KeyboardEvent.key, UTF-8; `modifiers` are DomModifier bits.
DomKeyResult dom_key_text(const std::string& key, unsigned modifiers, bool caps_lock);

// The host's own shortcuts, taken before the program or the browser sees them: Ctrl+Z
// undoes, Ctrl+Y and Ctrl+Shift+Z redo, Ctrl+S saves; Cmd instead of Ctrl on a Mac.
enum class HostKey { None, Undo, Redo, Save };
HostKey host_key(const std::string& key, unsigned modifiers);

// F11 and Alt+Enter switch the page between a window and the full screen.
bool is_fullscreen_toggle(const std::string& key, unsigned modifiers);

}  // namespace platform::web
