/*
 * Keeps one set of locks for the whole process and answers from it; with the defaults everything
 * is allowed, and set_locks replaces the whole set at once.
 */
#include "platform/host_locks.h"

#include "platform/keys.h"

namespace platform {
namespace {
Locks current;
}  // namespace

void set_locks(const Locks& locks) { current = locks; }
const Locks& locks() { return current; }

bool host_action_allowed(HostAction action, unsigned modifiers) {
  switch (action) {
    // Kiosk locks Quit even when `quit` is false; Ctrl with only Shift does not get past it.
    case HostAction::Quit: {
      const bool chord = (modifiers & kCtrl) && (modifiers & (kAlt | kAltGr));
      return !(current.quit || current.kiosk) || chord;
    }
    case HostAction::Save: return !current.save;
    case HostAction::Print: return !current.print;
    case HostAction::FullScreen: return !current.kiosk;
  }
  // Reached only by a value outside the enumerators, which is refused.
  return false;
}

const char* locked_notice(HostAction action) {
  switch (action) {
    case HostAction::Quit: return "Quit is locked";
    case HostAction::Save: return "Saving is locked";
    case HostAction::Print: return "Printing is locked";
    case HostAction::FullScreen: return "Full screen is locked";
  }
  return "";
}

}  // namespace platform
