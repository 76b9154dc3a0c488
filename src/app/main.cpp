// The command line: a window by default, or a headless run driven by a script.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/picture_folder.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/wav_writer.h"
#include "services/machine.h"
#include "workspace/program.h"

#ifndef TINTAVEL_VERSION
#define TINTAVEL_VERSION "1.0.0"
#endif

namespace {

const char* kUsage =
    "Usage: tintavel [--fullscreen] [--scale N] [--mute] [--pictures DIR]\n"
    "       tintavel --headless --script FILE [--clock HH:MM:SS.hh] [--wav FILE] [--pictures DIR]\n"
    "       tintavel --help | --version\n"
    "\n"
    "A colouring program: pick a picture, then click inside its areas to fill them\n"
    "with the colour or pattern chosen in the palette.\n"
    "\n"
    "  --fullscreen   start in fullscreen (F11 or Alt+Enter toggles)\n"
    "  --scale N      window size N times 640x480\n"
    "  --mute         no sound (tunes still take their time)\n"
    "  --pictures DIR also show the picture files (.tvpic) of DIR on page 3 of the chooser,\n"
    "                 beside those in ~/.local/share/tintavel/pictures\n"
    "  --headless     no window: run FILE's scripted input on a virtual clock\n"
    "  --script FILE  the script of a headless run\n"
    "  --clock T      the virtual time of day at the start (default 12:00:00.00)\n"
    "  --wav FILE     write what the tone generator played (16-bit mono, 44100 Hz)\n";

// The stream reads numbers and separators in turn, so 13:30:15.50 gives 46800 + 1800 + 15.5 =
// 48615.5 seconds since midnight. On a refusal out keeps its old value.
bool parse_clock(const std::string& s, double& out) {
  int h, m;
  double sec;
  char c1, c2;
  std::istringstream in(s);
  if (!(in >> h >> c1 >> m >> c2 >> sec) || c1 != ':' || c2 != ':') return false;
  if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec >= 60) return false;
  in >> std::ws;
  // Blanks after the seconds were skipped just before, so only other leftovers, as in 12:00:00x,
  // are refused.
  if (!in.eof()) return false;
  out = h * 3600.0 + m * 60.0 + sec;
  return true;
}

// A whole number in [lo, hi], nothing after it.
bool parse_int(const std::string& s, int lo, int hi, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  // Empty text needs its own test, since strtol then leaves end on the terminator, just as after a
  // whole number. A value too large for long is clamped by strtol and falls to the range test,
  // before the cast to int could cut it.
  if (s.empty() || *end != '\0' || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

// The whole of a file; false when it cannot be read (a directory included).
bool read_text_file(const std::string& path, std::string& out) {
  std::error_code ignored;
  // Opening a directory as a stream can succeed on some platforms, so it is ruled out first. The
  // error_code form does not throw; a missing path goes on to fail at the open.
  if (std::filesystem::is_directory(path, ignored)) return false;
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::stringstream text;
  text << f.rdbuf();
  // An empty file sets the fail bit on text, not on f, so it counts as read and gives an empty
  // string.
  out = text.str();
  return !f.bad();
}

// Returns the exit status 2, so that main can report a bad command line and leave in one
// statement.
int fail(const std::string& why) {
  std::fprintf(stderr, "tintavel: %s\n", why.c_str());
  std::fprintf(stderr, "Try 'tintavel --help'.\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false, fullscreen = false, mute = false;
  // 0 stands for no --scale given; the option itself accepts only 1 to 16.
  int scale = 0;
  std::string script_path, wav_path;
  std::vector<std::string> picture_folders{user_picture_folder()};
  double clock = 12 * 3600.0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop does not
    // read it as an option: --script --mute names a script called --mute. False when nothing
    // follows.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("tintavel %s\n", TINTAVEL_VERSION);
      return 0;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--fullscreen") {
      fullscreen = true;
    } else if (a == "--mute") {
      mute = true;
    } else if (a == "--scale") {
      if (!value(v) || !parse_int(v, 1, 16, scale)) return fail("--scale needs a number 1 to 16");
    } else if (a == "--script") {
      if (!value(script_path)) return fail("--script needs a file");
    } else if (a == "--clock") {
      if (!value(v) || !parse_clock(v, clock)) return fail("--clock needs HH:MM:SS.hh");
    } else if (a == "--pictures") {
      std::error_code no_folder;
      if (!value(v)) return fail("--pictures needs a folder");
      if (!std::filesystem::is_directory(v, no_folder)) return fail("--pictures: cannot read the folder " + v);
      picture_folders.push_back(v);
    } else if (a == "--wav") {
      if (!value(wav_path)) return fail("--wav needs a file");
    } else {
      return fail("unknown option '" + a + "'");
    }
  }

  if (!headless) {
    if (!script_path.empty() || !wav_path.empty()) return fail("--script and --wav need --headless");
    std::string error;
    auto sdl = platform::make_sdl_backend(platform::SdlOptions{fullscreen, scale, mute}, &error);
    if (!sdl) {
      std::fprintf(stderr, "tintavel: %s; to run without a window: tintavel --headless --script FILE\n",
                   error.c_str());
      return 1;
    }
    // The backend is handed over as a bare pointer, so sdl must stay alive until run_program
    // returns. The pictures are loaded in between: after a backend is attached, before the program
    // starts.
    attach_backend(sdl.get());
    load_picture_folders(picture_folders);
    return run_program();
  }

  if (script_path.empty()) return fail("--headless needs --script FILE");
  std::string text;
  if (!read_text_file(script_path, text)) return fail("cannot read " + script_path);
  platform::Script script;
  std::string error;
  if (!platform::parse_script(text, script, error)) {
    std::fprintf(stderr, "tintavel: %s: %s\n", script_path.c_str(), error.c_str());
    return 2;
  }
  platform::HeadlessBackend hb(clock, script, true);
  hb.set_state_reporter(state_report);
  attach_backend(&hb);
  load_picture_folders(picture_folders);
  int status = run_program();
  // The sound is written before the script's failure is looked at, so a failed run still leaves
  // its WAV file. If that file cannot be written, its message is the one shown.
  if (!wav_path.empty() && !platform::write_wav(wav_path, hb.played(), platform::HeadlessBackend::kSampleRate)) {
    std::fprintf(stderr, "tintavel: cannot write %s\n", wav_path.c_str());
    return 1;
  }
  if (!hb.failure().empty()) {
    std::fprintf(stderr, "tintavel: %s\n", hb.failure().c_str());
    return 1;
  }
  return status;
}
