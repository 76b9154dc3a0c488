#pragma once
// What the host around the screen is told of each activity: the hint of what the program
// waits for, the picture that may be saved, whether the keys are free for the pointer.
#include "platform/platform.h"
#include "workspace/workspace_state.h"

const char* activity_hint(Activity a);
platform::HostStatus host_status_for(Activity a);
