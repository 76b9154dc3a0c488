// The command line: a window by default, or a headless run driven by a script.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/settings.h"
#include "pictures/colouring_folder.h"
#include "pictures/dropped_picture.h"
#include "pictures/image_picture.h"
#include "pictures/picture_folder.h"
#include "platform/image_decode.h"
#include "platform/headless/headless_backend.h"
#include "platform/host_locks.h"
#include "platform/printable_name.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/unexpected_error.h"
#include "platform/wav_writer.h"
#include "services/machine.h"
#include "workspace/program.h"

#ifndef TINTAVEL_VERSION
#define TINTAVEL_VERSION "1.0.0"
#endif

namespace {

// The whole of a file; false when it cannot be read (a directory included).
bool read_text_file(const std::string& path, std::string& out) {
  std::error_code ignored;
  // Opening a directory as a stream can succeed on Linux and go wrong only at the first read, so
  // it is turned away first. The error_code form does not throw: on an error it answers false and
  // the open below decides.
  if (std::filesystem::is_directory(path, ignored)) return false;
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::stringstream text;
  // An empty file sets the failbit on `text`, not on `f`, so it still counts as read and gives an
  // empty string.
  text << f.rdbuf();
  out = text.str();
  return !f.bad();
}

// The result is the exit status: 2 for a command line or script that cannot be used, where a
// window, WAV file or headless run that fails gives 1.
int fail(const std::string& why) {
  std::fprintf(stderr, "tintavel: %s\n", why.c_str());
  std::fprintf(stderr, "Try 'tintavel --help'.\n");
  return 2;
}

// Page 4 from the folder, which keeps every colouring from now on.
void load_colourings(const Settings& s) {
  const std::string folder = s.colourings.empty() ? user_colourings_folder() : s.colourings;
  // Without a folder, neither the kept colourings nor the store is set.
  if (folder.empty()) return;
  set_kept_colourings(read_colourings_folder(folder, kMaxKeptShown));
  set_colouring_store(colourings_folder_store(folder));
}

std::vector<std::string> picture_folders(const Settings& s) {
  std::vector<std::string> folders{user_picture_folder()};
  folders.insert(folders.end(), s.pictures.begin(), s.pictures.end());
  return folders;
}

int run_window(const Settings& s) {
  std::string error;
  platform::SdlOptions options{s.fullscreen, s.scale, s.mute, s.keyboard_pointer};
  options.dropped = take_dropped_file;
  auto sdl = platform::make_sdl_backend(options, &error);
  if (!sdl) {
    std::fprintf(stderr, "tintavel: %s; to run without a window: tintavel --headless --script FILE\n",
                 error.c_str());
    return 1;
  }
  // `sdl` still owns the backend and only its raw pointer is attached, so it has to live until
  // run_program has returned.
  attach_backend(sdl.get());
  load_picture_folders(picture_folders(s));
  load_colourings(s);
  return run_program();
}

int run_headless(const CommandLine& cl, const Settings& s) {
  const std::string shown = platform::printable_name(cl.script_path);
  std::string text;
  if (!read_text_file(cl.script_path, text)) return fail("cannot read " + shown);
  platform::Script script;
  std::string error;
  // The script is parsed before the backend is built from it, so a bad one ends with 2 and nothing
  // has run.
  if (!platform::parse_script(text, script, error)) {
    std::fprintf(stderr, "tintavel: %s: %s\n", shown.c_str(), platform::printable_name(error).c_str());
    return 2;
  }
  platform::HeadlessBackend hb(cl.clock, script, true);
  hb.set_state_reporter(state_report);
  hb.set_drop_handler(take_dropped_file);
  attach_backend(&hb);
  load_picture_folders(picture_folders(s));
  load_colourings(s);
  int status = run_program();
  // Written before the failure check, so a run that failed still leaves its sound. If the writing
  // fails, the 1 is returned without hb.failure() being printed.
  if (!cl.wav_path.empty() && !platform::write_wav(cl.wav_path, hb.played(), platform::HeadlessBackend::kSampleRate)) {
    std::fprintf(stderr, "tintavel: cannot write %s\n", platform::printable_name(cl.wav_path).c_str());
    return 1;
  }
  // A failure the backend recorded gives 1 even when run_program returned 0.
  if (!hb.failure().empty()) {
    std::fprintf(stderr, "tintavel: %s\n", hb.failure().c_str());
    return 1;
  }
  return status;
}

}  // namespace

// The try covers the whole body, so an exception from either run also ends in the handler, whose
// return value is the exit status.
int main(int argc, char** argv) try {
  set_image_file_decoder(platform::decode_image);
  CommandLine cl;
  if (std::string why = parse_command_line(argc, argv, cl); !why.empty()) return fail(why);
  // Help and version are answered before a settings file is read, so a bad file adds no messages
  // to them.
  if (cl.action == CommandLine::Action::Help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (cl.action == CommandLine::Action::Version) {
    std::printf("tintavel %s\n", TINTAVEL_VERSION);
    return 0;
  }

  Settings settings;
  std::vector<std::string> problems;
  const std::vector<std::string> files{machine_settings_path(), user_settings_path()};
  for (const std::string& f : files) apply_settings_file(f, settings, problems);
  // A parent's file that went wrong says so, and the program starts with the rest.
  for (const std::string& p : problems) std::fprintf(stderr, "tintavel: %s\n", p.c_str());
  // A problem in a file is only printed, but one on the command line stops the program.
  if (std::string why = apply_command_line(cl, settings); !why.empty()) return fail(why);
  settle_kiosk(settings);

  // Comes after settle_kiosk so that the values printed are the ones a run would use.
  if (cl.action == CommandLine::Action::ShowSettings) {
    std::fputs(describe_settings(settings, files).c_str(), stdout);
    return 0;
  }
  // Set before either run starts, and after settle_kiosk, which can turn lock_quit on.
  platform::set_locks({settings.lock_quit, settings.lock_save, settings.lock_print, settings.kiosk});
  return cl.headless ? run_headless(cl, settings) : run_window(settings);
} catch (...) {
  return platform::report_unexpected_error();
}
