#pragma once
// One line of the scene format: a service call and its arguments, as the scene renderer
// runs them and picture files draw with them. A point is X,Y or @X,Y (from the pen).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/screen.h"

// A line that does not say a call properly; `why` is one short sentence.
struct SceneLineError {
  std::string why;
};

struct SceneLine {
  std::vector<std::string> words;  // the call first; a quoted text stands as "\""
  std::optional<std::string> text;  // that text, its escapes resolved
};

// How the characters of a quoted text are taken: as the codes of the PC's character set, or
// as UTF-8 text, each character turned into its code (those without one are refused). The
// \xNN escapes are codes either way.
enum class QuotedText { Codes, Utf8 };

// Words of a line; none for a blank line or a comment. Throws SceneLineError.
SceneLine split_scene_line(std::string_view line, QuotedText quoted = QuotedText::Codes);

// Runs the call against the services. Throws SceneLineError for a malformed call and the
// services' RuntimeError for an argument they refuse.
void run_scene_line(const SceneLine& line);

// The argument readers, for callers that look at a call before running it.
long scene_number(const std::string& s, long lo, long hi);
float scene_real(const std::string& s);
Point scene_point(std::string s);
