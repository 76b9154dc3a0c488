#pragma once
// The headless runner's script: one command a line, '#' comments, each taking effect when
// the virtual clock reaches it.
#include <string>
#include <vector>

namespace platform {

struct ScriptCommand {
  enum class Kind { Move, Press, Release, Key, Host, Hold, Screenshot, Dump, State, Hint, Drop };
  Kind kind;
  double at = 0;            // seconds of virtual time after the start
  int x = 0, y = 0;         // Move
  int buttons = 0;          // Press
  unsigned modifiers = 0;   // Hold: keys.h's KeyModifier bits held from now on
  std::string text;         // Key: the key text; Host: undo, redo or save; Screenshot, Dump, Drop: the file
  int line = 0;
};

struct Script {
  std::vector<ScriptCommand> commands;
  double end = 0;  // the run ends when virtual time reaches this
};

// Parses a script; on a malformed line returns false with "line N: why" in `error`.
bool parse_script(const std::string& source, Script& out, std::string& error);

}  // namespace platform
