/*
 * Turns `key = value` text into a Settings and records the origin of each accepted value. A file
 * is read up to a size limit, cut into lines, and each pair goes to set_setting, which picks the
 * parser for its key. Errors travel back as strings, where empty means success; those from files
 * are collected as problems and reading goes on. Later calls override earlier ones, so the order
 * of calls decides which value wins, with settle_kiosk after them all.
 */
#include "app/settings.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/bounded_file.h"
#include "platform/printable_name.h"

namespace {

// A settings file is a few lines; anything this big is not one.
constexpr size_t kMaxFileBytes = 64 * 1024;

std::string_view trimmed(std::string_view s) {
  // The carriage return is for files with CRLF line ends, as the text is split at '\n' alone.
  // Blanks only must return early: substr from npos would throw.
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::string quoted(std::string_view s) { return "'" + platform::printable_name(s) + "'"; }

// `out` is the live setting, so it is written only on a match and a refused word leaves it alone.
bool parse_yes_no(std::string_view v, bool& out) {
  std::string low(v);
  // The cast to unsigned char matters: tolower on a negative char is undefined.
  for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* yes : {"yes", "true", "on", "1"})
    if (low == yes) return out = true, true;
  for (const char* no : {"no", "false", "off", "0"})
    if (low == no) return out = false, true;
  return false;
}

bool parse_scale(std::string_view v, int& out) {
  if (v == "auto") return out = 0, true;
  // Two characters at most keep n below 100. "16" goes 1, then 16 and passes; "17" and "0" fail
  // the range check, so 0 is reached only through "auto".
  if (v.empty() || v.size() > 2) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 16) return false;
  out = n;
  return true;
}

// A folder named in a file stands on its own: a full path, or one from the home folder.
// On the command line it may be relative to where the program was started. Empty when
// `path` is usable, else why not.
std::string folder_path(std::string& path, std::string_view v, bool from_command_line) {
  path = std::string(v);
  // A starts-with test. With HOME=/home/me, "~/art" becomes "/home/me/art", as substr(1) keeps the
  // slash.
  if (path.rfind("~/", 0) == 0) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "a folder from ~/ needs a home folder (HOME is not set)";
    path = std::string(home) + path.substr(1);
  } else if (path.empty() || (path[0] != '/' && !from_command_line)) {
    return "a folder's full path (starting with / or ~/), not " + quoted(v);
  }
  return {};
}

std::string folder_setting(std::vector<std::string>& folders, std::string_view v, bool append,
                           bool from_command_line) {
  if (!append) folders.clear();
  // An empty `pictures =` line in a file leaves the list cleared, so a user's file can drop the
  // machine's folders. On the command line, folder_path refuses an empty value.
  if (v.empty() && !from_command_line) return {};
  std::string path;
  if (std::string why = folder_path(path, v, from_command_line); !why.empty()) return why;
  std::error_code no_folder;
  if (!std::filesystem::is_directory(path, no_folder)) return "cannot read the folder " + platform::printable_name(path);
  folders.push_back(path);
  return {};
}

// Used only for the list in the unknown-key message. A new key also needs its case in
// yes_no_setting or set_setting, and its line in describe_settings.
const char* const kKeys[] = {"fullscreen", "scale",     "mute",       "keyboard-pointer", "pictures",
                             "colourings", "lock-quit", "lock-save",  "lock-print",       "kiosk"};

// Points into `s`, or is null for a key of another kind. set_setting and is_yes_no_key both ask
// here, so they agree on which keys are yes-or-no.
bool* yes_no_setting(Settings& s, std::string_view key) {
  if (key == "fullscreen") return &s.fullscreen;
  if (key == "mute") return &s.mute;
  if (key == "keyboard-pointer") return &s.keyboard_pointer;
  if (key == "lock-quit") return &s.lock_quit;
  if (key == "lock-save") return &s.lock_save;
  if (key == "lock-print") return &s.lock_print;
  if (key == "kiosk") return &s.kiosk;
  return nullptr;
}

std::string key_list() {
  std::string list;
  for (const char* k : kKeys) list += (list.empty() ? "" : ", ") + std::string(k);
  return list;
}

std::string yes_no(bool v) { return v ? "yes" : "no"; }

}  // namespace

std::string set_setting(Settings& s, std::string_view key, std::string_view value, const std::string& where) {
  // `where` also picks the rules for folders. A file's origin ends in a colon and a number, so it
  // cannot be mistaken for the command line.
  const bool command_line = where == kCommandLine;
  std::string why;
  if (bool* flag = yes_no_setting(s, key)) {
    if (!parse_yes_no(value, *flag)) why = std::string(key) + ": " + quoted(value) + " is not yes or no";
  } else if (key == "scale") {
    if (!parse_scale(value, s.scale)) why = "scale: " + quoted(value) + " is not a whole number 1 to 16, or auto";
  } else if (key == "pictures") {
    // The command line's --pictures may be given more than once; a file's line replaces.
    bool append = command_line && s.origin.count("pictures") && s.origin["pictures"] == where;
    // If a file gave /a, a first --pictures b finds the file as origin and leaves only b; a
    // second, c, finds the command line and leaves b and c.
    why = folder_setting(s.pictures, value, append, command_line);
    if (!why.empty()) why = "pictures: " + why;
  } else if (key == "colourings") {
    // The folder need not be there yet: the first colouring kept makes it. Empty is the default.
    std::string path;
    if (value.empty() && !command_line) {
      s.colourings.clear();
    } else if (why = folder_path(path, value, command_line); why.empty()) {
      s.colourings = path;
    } else {
      why = "colourings: " + why;
    }
  } else {
    return "unknown key " + quoted(key) + "; the keys are " + key_list();
  }
  if (why.empty()) s.origin[std::string(key)] = where;
  return why;
}

bool is_yes_no_key(std::string_view key) {
  Settings probe;
  // The pointer into `probe` is only compared with null, never kept.
  return yes_no_setting(probe, key) != nullptr;
}

void settle_kiosk(Settings& s) {
  if (!s.kiosk) return;
  // The forced keys show kiosk's own origin, such as "kiosk, FILE:3".
  const std::string why = "kiosk, " + s.origin["kiosk"];
  s.fullscreen = s.lock_quit = true;
  s.origin["fullscreen"] = s.origin["lock-quit"] = why;
}

void apply_settings_text(std::string_view text, const std::string& file, Settings& s,
                         std::vector<std::string>& problems) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte order mark from some editors
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    // On a last line without a newline `end` is npos, so substr takes the rest and the next line
    // empties `text`, ending the loop.
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank lines are skipped, so the number matches what an editor shows.
    ++number;
    // A comment starts a line or follows a blank, so that a folder may hold a '#'.
    for (size_t i = 0; i < line.size(); ++i)
      if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
        // In "pictures = /art/#1 # mine" the first '#' follows a slash and stays; the second
        // follows a blank and is cut with the rest.
        line = line.substr(0, i);
        break;
      }
    line = trimmed(line);
    if (line.empty()) continue;
    const std::string where = file + ":" + std::to_string(number);
    // Splits at the first '=', so a value may hold more of them.
    size_t eq = line.find('=');
    std::string why = eq == std::string_view::npos
                          ? quoted(line) + " is not key = value"
                          : set_setting(s, trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)), where);
    // The origin keeps the raw path; it is made printable only where it is shown.
    if (!why.empty()) problems.push_back(platform::printable_name(where) + ": " + why);
  }
}

void apply_settings_file(const std::string& path, Settings& s, std::vector<std::string>& problems) {
  if (path.empty()) return;
  const std::string shown = platform::printable_name(path);
  using Outcome = platform::BoundedRead::Outcome;
  std::string text;
  const platform::BoundedRead r = platform::read_bounded_file(AT_FDCWD, path, kMaxFileBytes, platform::Links::Follow, text);
  if (r.outcome == Outcome::Read) return apply_settings_text(text, path, s, problems);
  // Most have no settings file at all.
  if (r.outcome == Outcome::Failed && (r.error == ENOENT || r.error == ENOTDIR)) return;
  problems.push_back(shown + ": " +
                     (r.outcome == Outcome::Failed     ? std::strerror(r.error)
                      : r.outcome == Outcome::TooLarge ? "larger than 64 KiB, not a settings file"
                                                       : "not a plain file"));
}

// If the variable is set but empty, the path is empty and apply_settings_file skips it.
std::string machine_settings_path() {
  // secure_getenv: a program started with more rights than its user's never takes it.
  if (const char* test = secure_getenv("TINTAVEL_MACHINE_SETTINGS")) return test;
  return "/etc/tintavel/tintavel.conf";
}

std::string user_settings_path() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over in favour of HOME.
  if (config && config[0] == '/') return std::string(config) + "/tintavel/tintavel.conf";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/tintavel/tintavel.conf";
  return {};
}

std::string describe_settings(const Settings& s, const std::vector<std::string>& files) {
  std::string out = "# The settings in force and where each came from. Read in this order:\n";
  for (const std::string& f : files) {
    if (f.empty()) continue;
    std::error_code none;
    out += "#   " + platform::printable_name(f) + (std::filesystem::exists(f, none) ? "\n" : " (not there)\n");
  }
  out += "#   the command line\n";
  auto line = [&](const std::string& key, const std::string& value) {
    auto o = s.origin.find(key);
    std::string text = key + " = " + value;
    // Pads short lines so that the origins line up: "mute = no" is 9 characters and gets 19
    // blanks. Longer text is not cut.
    if (text.size() < 28) text.resize(28, ' ');
    out += text + " # " + (o == s.origin.end() ? "default" : platform::printable_name(o->second)) + "\n";
  };
  line("fullscreen", yes_no(s.fullscreen));
  line("scale", s.scale == 0 ? "auto" : std::to_string(s.scale));
  line("mute", yes_no(s.mute));
  line("keyboard-pointer", yes_no(s.keyboard_pointer));
  // The loop prints nothing for an empty list, so the key gets its line here.
  if (s.pictures.empty()) line("pictures", "");
  for (const std::string& p : s.pictures) line("pictures", platform::printable_name(p));
  line("colourings", platform::printable_name(s.colourings));
  line("lock-quit", yes_no(s.lock_quit));
  line("lock-save", yes_no(s.lock_save));
  line("lock-print", yes_no(s.lock_print));
  line("kiosk", yes_no(s.kiosk));
  return out;
}
