#pragma once
// Locks for a young child or a classroom: host actions that do nothing unless allowed. They
// never change what a screen shows; a locked action only says so in the hint ("Quit is
// locked"). Every backend and the program ask here, and nowhere else, whether one may go
// ahead.
namespace platform {

enum class HostAction { Quit, Save, Print, FullScreen };

struct Locks {
  bool quit = false;   // the Quit button and closing the window, unless Ctrl+Alt is held
  bool save = false;   // Ctrl+S
  bool print = false;  // Ctrl+P
  bool kiosk = false;  // full screen kept, the keyboard kept by the window; quit locked too
};

void set_locks(const Locks& locks);
const Locks& locks();

// Whether `action` may go ahead with `modifiers` (keys.h's KeyModifier bits) held. Ctrl and
// Alt together (either Alt) are a parent's way past the Quit lock; the others have none.
bool host_action_allowed(HostAction action, unsigned modifiers);

// What the hint says when it may not: "Quit is locked".
const char* locked_notice(HostAction action);

}  // namespace platform
