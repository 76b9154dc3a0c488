#include "platform/headless/script.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/keys.h"

namespace platform {

namespace {

bool parse_int(const std::string& s, int& v) {
  // At most 9 characters, so the value fits an int: 999999999 is the largest.
  if (s.empty() || s.size() > 9) return false;
  char* end = nullptr;
  long n = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0') return false;
  v = static_cast<int>(n);
  return true;
}

bool parse_seconds(const std::string& s, double& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  // Refuses negative times, and a NaN as well, since it fails the comparisons.
  return *end == '\0' && v >= 0 && v <= 1e6;
}

// Key names of the script and the keys they stand for.
bool key_text(const std::string& name, std::string& out) {
  static const std::map<std::string, KeyPress> named = {
      {"up", {NamedKey::Up}},         {"down", {NamedKey::Down}},       {"left", {NamedKey::Left}},
      {"right", {NamedKey::Right}},   {"home", {NamedKey::Home}},       {"end", {NamedKey::End}},
      {"pgup", {NamedKey::PageUp}},   {"pgdn", {NamedKey::PageDown}},   {"ins", {NamedKey::Insert}},
      {"del", {NamedKey::Delete}},    {"enter", {NamedKey::Enter}},     {"space", {NamedKey::None, ' '}},
      {"backspace", {NamedKey::Backspace}}, {"tab", {NamedKey::Tab}},   {"esc", {NamedKey::Escape}},
      {"ctrl-end", {NamedKey::End, 0, kCtrl}},
  };
  auto it = named.find(name);
  if (it != named.end()) {
    out = platform::key_text(it->second, true);
    return true;
  }
  if (name.size() == 1) {
    out = name;
    return true;
  }
  return false;
}

// A quoted string with \" \\ and \xNN escapes; `rest` is the text after the command word.
bool quoted(const std::string& rest, std::string& out) {
  size_t a = rest.find_first_not_of(" \t");
  if (a == std::string::npos || rest[a] != '"') return false;
  out.clear();
  size_t i = a + 1;
  for (; i < rest.size() && rest[i] != '"'; ++i) {
    if (rest[i] != '\\') {
      out += rest[i];
      continue;
    }
    if (++i >= rest.size()) return false;
    if (rest[i] == 'x') {
      // With i on the x, both digits must be there; i then moves to the second one and the loop
      // steps past it.
      if (i + 2 >= rest.size()) return false;
      std::string hex = rest.substr(i + 1, 2);
      char* end = nullptr;
      long v = std::strtol(hex.c_str(), &end, 16);
      if (*end != '\0') return false;
      out += static_cast<char>(v);
      i += 2;
    } else {
      // Any other escaped character stands for itself, which covers the quote and the backslash.
      out += rest[i];
    }
  }
  if (i >= rest.size()) return false;
  // Only blanks may follow the closing quote, so a comment after the text is refused.
  return rest.find_first_not_of(" \t", i + 1) == std::string::npos;
}

// One line of the script: its command word, the words after it up to a comment (a word that
// begins with '#', so that a file name may hold one), and all the rest of the line.
struct Line {
  std::string cmd, rest;
  std::vector<std::string> args;
};

bool split_line(const std::string& text, Line& l) {
  std::istringstream words(text);
  if (!(words >> l.cmd) || l.cmd[0] == '#') return false;
  std::getline(words, l.rest);
  std::istringstream a(l.rest);
  for (std::string w; a >> w && w[0] != '#';) l.args.push_back(w);
  return true;
}

// The script as far as it is read; each command takes effect at `t`.
struct Builder {
  Script& out;
  double t = 0;
  int line = 0;
  void add(ScriptCommand c) {
    c.at = t;
    c.line = line;
    out.commands.push_back(std::move(c));
  }
  void add(ScriptCommand::Kind kind, std::string text = {}) {
    ScriptCommand c{};
    c.kind = kind;
    c.text = std::move(text);
    add(std::move(c));
  }
};

// Each of these reads one kind of line and says why it is malformed, or nothing.

std::string parse_pointer(Builder& b, const Line& l) {
  ScriptCommand c{};
  if (l.cmd == "move" || l.cmd == "click") {
    if (l.args.size() != 2 || !parse_int(l.args[0], c.x) || !parse_int(l.args[1], c.y)) return l.cmd + " needs X Y";
    c.kind = ScriptCommand::Kind::Move;
    b.add(c);
    if (l.cmd == "click") {
      ScriptCommand p{};
      p.kind = ScriptCommand::Kind::Press;
      p.buttons = 1;
      b.add(p);
      b.t += 0.05;
      b.add(ScriptCommand::Kind::Release);
      b.t += 0.05;
    }
  } else if (l.cmd == "press") {
    c.kind = ScriptCommand::Kind::Press;
    if (l.args.empty()) c.buttons = 1;
    for (const std::string& name : l.args) {
      if (name == "left") c.buttons |= 1;
      else if (name == "right") c.buttons |= 2;
      else if (name == "middle") c.buttons |= 4;
      else return "unknown button '" + name + "'";
    }
    b.add(c);
  } else {
    if (!l.args.empty()) return "release takes no arguments";
    b.add(ScriptCommand::Kind::Release);
  }
  return {};
}

std::string parse_keys(Builder& b, const Line& l) {
  // The host's own shortcuts, which the program's keyboard never sees.
  static const std::map<std::string, std::string> host = {
      {"ctrl-z", "undo"}, {"ctrl-y", "redo"}, {"ctrl-shift-z", "redo"}, {"ctrl-s", "save"}, {"ctrl-p", "print"}};
  // A first key of '#' is the key itself; after a key it starts a comment.
  std::istringstream a(l.rest);
  std::string w;
  bool any = false;
  while (a >> w) {
    if (w[0] == '#' && (any || w.size() > 1)) break;
    std::string text;
    if (auto h = host.find(w); h != host.end()) b.add(ScriptCommand::Kind::Host, h->second);
    else if (key_text(w, text)) b.add(ScriptCommand::Kind::Key, text);
    else return "unknown key '" + w + "'";
    any = true;
  }
  return any ? "" : "key needs at least one key";
}

// Modifier keys held down from now on, none to let go: what a parent holds at Quit.
std::string parse_hold(Builder& b, const Line& l) {
  ScriptCommand c{};
  c.kind = ScriptCommand::Kind::Hold;
  for (const std::string& name : l.args) {
    if (name == "ctrl") c.modifiers |= kCtrl;
    else if (name == "alt") c.modifiers |= kAlt;
    else if (name == "shift") c.modifiers |= kShift;
    else return "hold takes ctrl, alt or shift, not '" + name + "'";
  }
  b.add(c);
  return {};
}

std::string parse_type(Builder& b, const Line& l) {
  std::string text;
  if (!quoted(l.rest, text)) return "type needs a quoted text";
  for (char ch : text) b.add(ScriptCommand::Kind::Key, std::string(1, ch));
  return {};
}

std::string parse_drop(Builder& b, const Line& l) {
  // The rest of the line, so that the path may hold blanks.
  const size_t from = l.rest.find_first_not_of(" \t"), to = l.rest.find_last_not_of(" \t");
  if (from == std::string::npos) return "drop needs a file";
  b.add(ScriptCommand::Kind::Drop, l.rest.substr(from, to - from + 1));
  return {};
}

std::string parse_output(Builder& b, const Line& l) {
  if (l.cmd == "screenshot" || l.cmd == "dump") {
    if (l.args.size() != 1) return l.cmd + " needs a file";
    b.add(l.cmd == "dump" ? ScriptCommand::Kind::Dump : ScriptCommand::Kind::Screenshot, l.args[0]);
  } else {
    if (!l.args.empty()) return l.cmd + " takes no arguments";
    b.add(l.cmd == "hint" ? ScriptCommand::Kind::Hint : ScriptCommand::Kind::State);
  }
  return {};
}

std::string parse_line(Builder& b, const Line& l) {
  const std::string& cmd = l.cmd;
  if (cmd == "wait") {
    double s;
    if (l.args.size() != 1 || !parse_seconds(l.args[0], s)) return "wait needs seconds";
    b.t += s;
    return {};
  }
  if (cmd == "move" || cmd == "click" || cmd == "press" || cmd == "release") return parse_pointer(b, l);
  if (cmd == "key") return parse_keys(b, l);
  if (cmd == "hold") return parse_hold(b, l);
  if (cmd == "type") return parse_type(b, l);
  if (cmd == "drop") return parse_drop(b, l);
  if (cmd == "screenshot" || cmd == "dump" || cmd == "state" || cmd == "hint") return parse_output(b, l);
  return "unknown command '" + cmd + "'";
}

}  // namespace

bool parse_script(const std::string& source, Script& out, std::string& error) {
  out = Script{};
  Builder b{out};
  std::istringstream lines(source);
  for (std::string text; std::getline(lines, text);) {
    ++b.line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    Line l;
    if (!split_line(text, l)) continue;
    if (std::string why = parse_line(b, l); !why.empty()) {
      error = "line " + std::to_string(b.line) + ": " + why;
      return false;
    }
  }
  out.end = b.t;
  return true;
}

}  // namespace platform
