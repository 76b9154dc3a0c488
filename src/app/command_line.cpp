/*
 * Turns the program's arguments into a CommandLine, then lays the settings among them over a
 * Settings object. The work is in two stages: parse_command_line only queues key and value pairs,
 * touching no Settings, and apply_command_line later hands them to set_setting. Both answer with
 * an empty string for success or a message for the user. Run modes, file paths and the clock go
 * straight into the CommandLine and never pass through the queue.
 */
#include "app/command_line.h"

#include <sstream>

#include "platform/printable_name.h"

// Kept by hand beside the parser below, so a new option needs both. The header's extern
// declaration gives this const pointer external linkage; without that include it would be private
// to this file.
const char* const kUsage =
    "Usage: tintavel [--fullscreen] [--scale N] [--mute] [--keyboard-pointer] [--pictures DIR]\n"
    "                [--lock-quit] [--lock-save] [--lock-print] [--kiosk]\n"
    "                [--colourings DIR]\n"
    "       tintavel --headless --script FILE [--clock HH:MM:SS.hh] [--wav FILE] [--pictures DIR]\n"
    "                [--colourings DIR]\n"
    "       tintavel --settings | --help | --version\n"
    "\n"
    "A colouring program: pick a picture, then click inside its areas to fill them\n"
    "with the colour or pattern chosen in the palette. On the drawing sheet the arrow\n"
    "keys draw and Q ends drawing; the space bar ends the screen saver.\n"
    "\n"
    "Besides the mouse: Ctrl+Z takes the last fill (or Clear) back, Ctrl+Y or\n"
    "Ctrl+Shift+Z brings it back; Ctrl+S saves the picture as a PNG in your pictures\n"
    "folder under TINTAVEL; Ctrl+P prints it (in the chooser, the blank outline under\n"
    "the pointer), or without a printer saves a PDF beside the PNGs; a touch screen\n"
    "taps and drags; a gamepad's left stick or D-pad moves the pointer, A clicks and\n"
    "B is the space bar.\n"
    "\n"
    "  --fullscreen   start in fullscreen (F11 or Alt+Enter toggles)\n"
    "  --scale N      window size N times 640x480\n"
    "  --mute         no sound (tunes still take their time)\n"
    "  --keyboard-pointer  arrow keys move the pointer and Enter clicks, where the\n"
    "                 program reads no keys\n"
    "  --pictures DIR also show the picture files (.tvpic) of DIR on page 3 of the chooser,\n"
    "                 beside those in ~/.local/share/tintavel/pictures\n"
    "  --colourings DIR  keep the colourings (page 4 of the chooser) in DIR instead of\n"
    "                 ~/.local/share/tintavel/colourings\n"
    "  --lock-quit    the Quit button and closing the window do nothing, unless Ctrl+Alt\n"
    "                 is held while pressing Quit or closing\n"
    "  --lock-save    Ctrl+S does nothing\n"
    "  --lock-print   Ctrl+P does nothing\n"
    "  --kiosk        fullscreen, the window keeps the keyboard, and --lock-quit\n"
    "  --no-fullscreen, --no-mute, --no-keyboard-pointer, --no-lock-quit, --no-lock-save,\n"
    "  --no-lock-print, --no-kiosk  turn off what a settings file turned on\n"
    "  --settings     print the settings in force and where each came from\n"
    "  --headless     no window: run FILE's scripted input on a virtual clock\n"
    "  --script FILE  the script of a headless run\n"
    "  --clock T      the virtual time of day at the start (default 12:00:00.00)\n"
    "  --wav FILE     write what the tone generator played (16-bit mono, 44100 Hz)\n"
    "\n"
    "Settings files hold the same options as 'key = value' lines: /etc/tintavel/tintavel.conf\n"
    "for the machine, then ~/.config/tintavel/tintavel.conf; the command line overrides both.\n";

namespace {

// Writes `out` only on success, so a refused time leaves the caller's default. For example,
// 12:30:05.25 gives 43200 + 1800 + 5.25 = 45005.25 seconds.
bool parse_clock(const std::string& s, double& out) {
  int h, m;
  double sec;
  char c1, c2;
  std::istringstream in(s);
  if (!(in >> h >> c1 >> m >> c2 >> sec) || c1 != ':' || c2 != ':') return false;
  // Seconds stop short of 60, so the result stays below 86400, one whole day.
  if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec >= 60) return false;
  in >> std::ws;
  // Tests for the end rather than for failure: reading the seconds may already have reached the
  // end, and skipping blanks after that can set the fail bit on a good time. Trailing text such as
  // 12:00:00x is refused here.
  if (!in.eof()) return false;
  out = h * 3600.0 + m * 60.0 + sec;
  return true;
}

}  // namespace

std::string parse_command_line(int argc, const char* const* argv, CommandLine& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument whatever it looks like and moves `i` past it, so "--wav --mute"
    // names a file called --mute.
    auto value = [&](std::string& to) {
      if (i + 1 >= argc) return false;
      to = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      out.action = CommandLine::Action::Help;
    } else if (a == "--version") {
      out.action = CommandLine::Action::Version;
    } else if (a == "--settings") {
      out.action = CommandLine::Action::ShowSettings;
    } else if (a == "--headless") {
      // The prefix test must come first: substr(2) throws on an argument shorter than two
      // characters.
      out.headless = true;
    } else if (a.rfind("--", 0) == 0 && is_yes_no_key(a.substr(2))) {
      // "--mute" is queued as mute and yes, "--no-mute" as mute and no; the order of the queue is
      // the order typed.
      out.settings.emplace_back(a.substr(2), "yes");
    } else if (a.rfind("--no-", 0) == 0 && is_yes_no_key(a.substr(5))) {
      out.settings.emplace_back(a.substr(5), "no");
    } else if (a == "--scale") {
      if (!value(v)) return "--scale needs a number 1 to 16";
      out.settings.emplace_back("scale", v);
    } else if (a == "--pictures") {
      if (!value(v) || v.empty()) return "--pictures needs a folder";
      out.settings.emplace_back("pictures", v);
    } else if (a == "--colourings") {
      if (!value(v) || v.empty()) return "--colourings needs a folder";
      out.settings.emplace_back("colourings", v);
    } else if (a == "--script") {
      if (!value(out.script_path)) return "--script needs a file";
    } else if (a == "--clock") {
      if (!value(v) || !parse_clock(v, out.clock)) return "--clock needs HH:MM:SS.hh";
    } else if (a == "--wav") {
      if (!value(out.wav_path)) return "--wav needs a file";
    } else {
      return "unknown option '" + platform::printable_name(a) + "'";
    }
    // An answer needs nothing more of the command line.
    if (out.action == CommandLine::Action::Help || out.action == CommandLine::Action::Version) return {};
  }
  // Asking for the settings still checks every later option, but skips the rules below on which
  // options belong together.
  if (out.action != CommandLine::Action::Run) return {};
  if (!out.headless && (!out.script_path.empty() || !out.wav_path.empty())) return "--script and --wav need --headless";
  // An empty path counts as not given, so --script "" ends here too.
  if (out.headless && out.script_path.empty()) return "--headless needs --script FILE";
  return {};
}

// Stops at the first refusal, by which time the earlier pairs have already been passed to `s`.
std::string apply_command_line(const CommandLine& cl, Settings& s) {
  for (const auto& [key, value] : cl.settings) {
    std::string why = set_setting(s, key, value, kCommandLine);
    if (why.empty()) continue;
    // The same words as when the number is missing, so both mistakes read alike; the range itself
    // is left to set_setting.
    if (key == "scale") return "--scale needs a number 1 to 16";
    // "pictures: cannot read the folder ..." as "--pictures: ..."
    return "--" + why;
  }
  return {};
}
