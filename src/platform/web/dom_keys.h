#pragma once
// Browser key events in the terms of keys.h. Free of the browser so it can be tested.
//
// A key the program has no use for (Ctrl and Meta combinations other than the cursor
// block's, Alt combinations, function keys, dead keys) is left to the browser, so its
// shortcuts keep working.

#include <string>

#include "platform/keys.h"

namespace platform::web {

// `key` is the event's KeyboardEvent.key, UTF-8; `modifiers` are KeyModifier bits.
KeyPress dom_key_press(const std::string& key, unsigned modifiers);

struct DomKeyResult {
  bool handled = false;  // false: let the browser have it
  std::string text;      // the key text when handled; empty for a key that only has an effect here
};

DomKeyResult dom_key_text(const std::string& key, unsigned modifiers, bool caps_lock);

}  // namespace platform::web
