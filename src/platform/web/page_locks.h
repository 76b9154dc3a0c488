#pragma once
// The page's side of the locks: a school that hosts the page sets them in its address
// (?lock-quit, ?lock-save, ?lock-print, ?kiosk), and Ctrl+Alt held on a key or the pointer
// lets a parent past the Quit lock, as in the window.
#include "platform/host_locks.h"

namespace platform::web {

// The locks the page's address asks for. A page can neither keep full screen nor the
// keyboard, so there a kiosk is the Quit lock.
Locks page_locks();

// Starts following Ctrl, Alt and Shift on the page's keys and pointer.
void watch_modifiers();
// keys.h's KeyModifier bits as the page last saw them.
unsigned held_modifiers();

}  // namespace platform::web
