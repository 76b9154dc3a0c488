#pragma once
// Keys and host commands that a backend's events queued between polls, handed to the
// program by the next poll.
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

struct QueuedInput {
  std::vector<std::string> keys;
  std::vector<HostCommand> commands;

  // Appends everything queued to `in`, oldest first, and empties the queue.
  void hand_to(Input& in) {
    in.keys.insert(in.keys.end(), keys.begin(), keys.end());
    keys.clear();
    in.commands.insert(in.commands.end(), commands.begin(), commands.end());
    commands.clear();
  }
};

}  // namespace platform
