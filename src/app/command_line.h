#pragma once
// What the command line asks for: a window, a headless run of a script, or one of the
// answers (help, version, the settings in force), and the settings it sets over the files.
#include <string>
#include <utility>
#include <vector>

#include "app/settings.h"

struct CommandLine {
  enum class Action { Run, Help, Version, ShowSettings };
  Action action = Action::Run;
  bool headless = false;
  std::string script_path, wav_path;
  double clock = 12 * 3600.0;  // the virtual time of day a headless run starts at
  std::vector<std::pair<std::string, std::string>> settings;  // key and value, in order
};

extern const char* const kUsage;

// Empty when the command line makes sense, else why not.
std::string parse_command_line(int argc, const char* const* argv, CommandLine& out);

// Sets the command line's settings over `s`; empty, or why one cannot be used.
std::string apply_command_line(const CommandLine& cl, Settings& s);
