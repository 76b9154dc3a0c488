#pragma once
// The services' link to the backend. Every service that waits or reads input pumps
// through here, so the window stays live inside any busy wait.

#include "platform/platform.h"

void attach_backend(platform::Backend* backend);
platform::Backend& backend();

// Shows the current display, takes in pending input (keys into the type-ahead buffer,
// the mouse into the mouse state) and waits up to `idle_wait_ms` when nothing happened.
// Ends the program (ProgramExit 0) once the user has asked to quit. Two milliseconds keep
// an idle loop near zero CPU and are far below anything a user or the clock can tell.
void pump(int idle_wait_ms = 2);

// What the display shows right now: video page 0 or the character screen, the palette
// and the pointer overlay.
platform::Display current_display();
