#include "platform/headless/script.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace platform {

namespace {

bool parse_int(const std::string& s, int& v) {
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
  return *end == '\0' && v >= 0 && v <= 1e6;
}

// Key names of the script and the key texts they stand for.
bool key_text(const std::string& name, std::string& out) {
  static const std::map<std::string, std::string> named = {
      {"up", std::string("\0H", 2)},    {"down", std::string("\0P", 2)},
      {"left", std::string("\0K", 2)},  {"right", std::string("\0M", 2)},
      {"home", std::string("\0G", 2)},  {"end", std::string("\0O", 2)},
      {"pgup", std::string("\0I", 2)},  {"pgdn", std::string("\0Q", 2)},
      {"ins", std::string("\0R", 2)},   {"del", std::string("\0S", 2)},
      {"enter", "\r"},                  {"space", " "},
      {"backspace", "\b"},              {"tab", "\t"},
      {"esc", "\x1b"},                  {"ctrl-end", std::string("\0u", 2)},
  };
  auto it = named.find(name);
  if (it != named.end()) {
    out = it->second;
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
      if (i + 2 >= rest.size()) return false;
      std::string hex = rest.substr(i + 1, 2);
      char* end = nullptr;
      long v = std::strtol(hex.c_str(), &end, 16);
      if (*end != '\0') return false;
      out += static_cast<char>(v);
      i += 2;
    } else {
      out += rest[i];
    }
  }
  if (i >= rest.size()) return false;
  return rest.find_first_not_of(" \t", i + 1) == std::string::npos;
}

}  // namespace

bool parse_script(const std::string& source, Script& out, std::string& error) {
  std::istringstream lines(source);
  std::string line;
  double t = 0;
  int number = 0;
  out = Script{};
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string cmd;
    if (!(words >> cmd) || cmd[0] == '#') continue;
    std::string rest;
    std::getline(words, rest);
    // A comment starts with a word that begins with '#', so a file name may hold one.
    std::vector<std::string> args;
    {
      std::istringstream a(rest);
      std::string w;
      while (a >> w && w[0] != '#') args.push_back(w);
    }
    auto add = [&](ScriptCommand c) {
      c.at = t;
      c.line = number;
      out.commands.push_back(c);
    };
    ScriptCommand c{};
    if (cmd == "wait") {
      double s;
      if (args.size() != 1 || !parse_seconds(args[0], s)) return fail("wait needs seconds");
      t += s;
    } else if (cmd == "move" || cmd == "click") {
      if (args.size() != 2 || !parse_int(args[0], c.x) || !parse_int(args[1], c.y))
        return fail(cmd + " needs X Y");
      c.kind = ScriptCommand::Kind::Move;
      add(c);
      if (cmd == "click") {
        ScriptCommand p{};
        p.kind = ScriptCommand::Kind::Press;
        p.buttons = 1;
        add(p);
        t += 0.05;
        ScriptCommand r{};
        r.kind = ScriptCommand::Kind::Release;
        add(r);
        t += 0.05;
      }
    } else if (cmd == "press") {
      c.kind = ScriptCommand::Kind::Press;
      if (args.empty()) c.buttons = 1;
      for (const std::string& b : args) {
        if (b == "left") c.buttons |= 1;
        else if (b == "right") c.buttons |= 2;
        else if (b == "middle") c.buttons |= 4;
        else return fail("unknown button '" + b + "'");
      }
      add(c);
    } else if (cmd == "release") {
      if (!args.empty()) return fail("release takes no arguments");
      c.kind = ScriptCommand::Kind::Release;
      add(c);
    } else if (cmd == "key") {
      // A first key of '#' is the key itself; after a key it starts a comment.
      std::istringstream a(rest);
      std::string w;
      bool any = false;
      while (a >> w) {
        if (w[0] == '#' && (any || w.size() > 1)) break;
        ScriptCommand k{};
        k.kind = ScriptCommand::Kind::Key;
        // The host's own shortcuts, which the program's keyboard never sees.
        static const std::map<std::string, std::string> host = {
            {"ctrl-z", "undo"}, {"ctrl-y", "redo"}, {"ctrl-shift-z", "redo"}, {"ctrl-s", "save"}};
        if (auto h = host.find(w); h != host.end()) {
          k.kind = ScriptCommand::Kind::Host;
          k.text = h->second;
        } else if (!key_text(w, k.text)) {
          return fail("unknown key '" + w + "'");
        }
        add(k);
        any = true;
      }
      if (!any) return fail("key needs at least one key");
    } else if (cmd == "type") {
      std::string text;
      if (!quoted(rest, text)) return fail("type needs a quoted text");
      for (char ch : text) {
        ScriptCommand k{};
        k.kind = ScriptCommand::Kind::Key;
        k.text = std::string(1, ch);
        add(k);
      }
    } else if (cmd == "screenshot" || cmd == "dump") {
      if (args.size() != 1) return fail(cmd + " needs a file");
      c.kind = cmd == "dump" ? ScriptCommand::Kind::Dump : ScriptCommand::Kind::Screenshot;
      c.text = args[0];
      add(c);
    } else if (cmd == "drop") {
      // The rest of the line, so that the path may hold blanks.
      const size_t from = rest.find_first_not_of(" \t"), to = rest.find_last_not_of(" \t");
      if (from == std::string::npos) return fail("drop needs a file");
      c.kind = ScriptCommand::Kind::Drop;
      c.text = rest.substr(from, to - from + 1);
      add(c);
    } else if (cmd == "state" || cmd == "hint") {
      if (!args.empty()) return fail(cmd + " takes no arguments");
      c.kind = cmd == "hint" ? ScriptCommand::Kind::Hint : ScriptCommand::Kind::State;
      add(c);
    } else {
      return fail("unknown command '" + cmd + "'");
    }
  }
  out.end = t;
  return true;
}

}  // namespace platform
