#include "platform/web/page_locks.h"

#include <emscripten.h>

#include "platform/keys.h"

EM_JS(int, js_address_has, (const char* name), {
  return new URLSearchParams(location.search).has(UTF8ToString(name)) ? 1 : 0;
});

// Capture listeners on the window see every key and pointer event before the page's own;
// a window that loses the focus never hears the keys let go.
EM_JS(void, js_watch_modifiers, (), {
  Module.heldModifiers = 0;
  const take = (ev) => {
    Module.heldModifiers = (ev.shiftKey ? 1 : 0) | (ev.ctrlKey ? 2 : 0) | (ev.altKey ? 4 : 0);
  };
  for (const type of ['keydown', 'keyup', 'pointerdown', 'pointermove', 'pointerup'])
    window.addEventListener(type, take, true);
  window.addEventListener('blur', () => { Module.heldModifiers = 0; }, true);
});
EM_JS(int, js_held_modifiers, (), { return Module.heldModifiers | 0; });

namespace platform::web {

Locks page_locks() {
  Locks l;
  l.quit = js_address_has("lock-quit") || js_address_has("kiosk");
  l.save = js_address_has("lock-save");
  l.print = js_address_has("lock-print");
  return l;
}

void watch_modifiers() { js_watch_modifiers(); }

unsigned held_modifiers() {
  const unsigned bits = static_cast<unsigned>(js_held_modifiers());
  return (bits & 1 ? kShift : 0) | (bits & 2 ? kCtrl : 0) | (bits & 4 ? kAlt : 0);
}

}  // namespace platform::web
