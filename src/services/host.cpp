#include "services/host.h"

#include <deque>

#include "services/machine.h"

namespace {
platform::HostStatus status;
std::deque<platform::HostCommand> commands;
unsigned modifiers = 0;
std::string notice;
unsigned notices = 0;
}  // namespace

void set_host_status(const platform::HostStatus& asked) {
  platform::HostStatus s = asked;
  s.notice = notice;
  s.notices = notices;
  if (s == status) return;
  status = s;
  // What was asked for where it no longer applies is not done later somewhere else.
  if (status.picture.empty() || !status.printable) commands.clear();
  backend().set_host_status(status);
}

const platform::HostStatus& host_status() { return status; }

void host_commands_input(const std::vector<platform::HostCommand>& in) {
  for (platform::HostCommand c : in) {
    const bool wanted = c == platform::HostCommand::Print ? status.printable : !status.picture.empty();
    if (!wanted) continue;
    // A key held down repeats; a stalled program need not catch up on all of it later.
    if (commands.size() >= 15) break;
    commands.push_back(c);
  }
}

std::optional<platform::HostCommand> take_host_command() {
  if (commands.empty()) return std::nullopt;
  platform::HostCommand c = commands.front();
  commands.pop_front();
  return c;
}

void host_modifiers_input(unsigned m) { modifiers = m; }

bool host_allows(platform::HostAction action) {
  if (platform::host_action_allowed(action, modifiers)) return true;
  notice = platform::locked_notice(action);
  ++notices;
  set_host_status(status);
  return false;
}

void reset_host() {
  status = {};
  commands.clear();
  modifiers = 0;
  notice.clear();
  notices = 0;
}
