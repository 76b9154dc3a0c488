/*
 * Runs a scene line by line and stops at the first failure, turning the two kinds of exception
 * into a result the caller can report.
 */
#include "scene_reader.h"

#include <sstream>

#include "pictures/scene_line.h"
#include "services/errors.h"

SceneResult run_scene_source(const std::string& source) {
  std::istringstream lines(source);
  std::string line;
  SceneResult r;
  while (std::getline(lines, line)) {
    // Counted before the line runs, so a failure carries its own number, starting at 1.
    ++r.line;
    try {
      run_scene_line(split_scene_line(line));
    } catch (const SceneLineError& m) {
      r.kind = SceneResult::Kind::Malformed;
      r.message = m.why;
      return r;
    } catch (const RuntimeError& e) {
      r.kind = SceneResult::Kind::RuntimeError;
      r.message = e.what();
      return r;
    }
  }
  r.kind = SceneResult::Kind::Ok;
  return r;
}
