#pragma once
// The host's conveniences as the program sees them: the status it tells the host (what it
// waits for, the picture that may be saved), and the commands the host reports: undo and
// redo, kept only while a picture is being coloured, and print, kept where it prints.
#include <optional>

#include "platform/host_locks.h"
#include "platform/platform.h"

// Passes the status on to the backend when it differs from the last one.
void set_host_status(const platform::HostStatus& status);
const platform::HostStatus& host_status();

// Taken in by every pump; dropped where they do nothing.
void host_commands_input(const std::vector<platform::HostCommand>& commands);
// The oldest command not yet taken.
std::optional<platform::HostCommand> take_host_command();

// The modifiers held, taken in by every pump.
void host_modifiers_input(unsigned modifiers);
// Whether the locks let `action` go ahead with the modifiers held now; when they do not,
// the host shows that it is locked.
bool host_allows(platform::HostAction action);

void reset_host();
