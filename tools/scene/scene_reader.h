#pragma once
// The scene format: one service call a line on a fresh screen, for authoring and tests.
#include <string>

struct SceneResult {
  enum class Kind { Ok, Malformed, RuntimeError } kind = Kind::Ok;
  int line = 0;
  std::string message;
};

// Runs every line of `source` against the services (a backend must be attached).
SceneResult run_scene_source(const std::string& source);
