// tintavel-scene: runs a list of service calls on a fresh screen and writes the result.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/compose.h"
#include "platform/headless/headless_backend.h"
#include "platform/png_writer.h"
#include "platform/printable_name.h"
#include "platform/wav_writer.h"
#include "scene_reader.h"
#include "services/errors.h"
#include "services/machine.h"
#include "services/screen.h"
#include "services/text.h"

int main(int argc, char** argv) {
  std::string file, png, raw, wav;
  bool state = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the option's value and moves the loop's own index past it, so the
    // value is not read again as a file or option. False means nothing follows.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    // True only for an option whose value is missing. When the value was taken the condition is
    // false and control goes on below, where these three names are passed over.
    if (a == "--png" ? !value(png) : a == "--raw" ? !value(raw) : a == "--wav" ? !value(wav) : false) {
      std::fprintf(stderr, "tintavel-scene: %s needs a file\n", platform::printable_name(a).c_str());
      return 2;
    }
    if (a == "--state") state = true;
    else if (a != "--png" && a != "--raw" && a != "--wav") {
      // Refuses a second scene file as well as an unknown option.
      if (!file.empty() || a.rfind("--", 0) == 0) {
        std::fprintf(stderr, "usage: tintavel-scene FILE [--png OUT] [--raw OUT] [--state] [--wav OUT]\n");
        return 2;
      }
      file = a;
    }
  }
  if (file.empty()) {
    std::fprintf(stderr, "usage: tintavel-scene FILE [--png OUT] [--raw OUT] [--state] [--wav OUT]\n");
    return 2;
  }
  std::error_code no_directory;
  std::ifstream in(file);
  // The directory test is separate because on some platforms a directory can be opened as a stream
  // and fails only when read.
  if (!in || std::filesystem::is_directory(file, no_directory)) {
    std::fprintf(stderr, "tintavel-scene: cannot read %s\n", platform::printable_name(file).c_str());
    return 2;
  }
  std::stringstream source;
  // An empty file sets the fail bit on `source`, but str() still gives an empty string, so it runs
  // as an empty scene.
  source << in.rdbuf();

  platform::HeadlessBackend machine;
  // run_scene_source needs an attached backend, and the mode and text grid are set afresh before
  // the scene starts.
  attach_backend(&machine);
  set_screen_mode(9);
  set_text_grid(80, 43);
  SceneResult r = run_scene_source(source.str());
  // Let the last tune play out, so the sound file holds all of it.
  while (!machine.tones().idle()) machine.advance(0.001);

  int status = 0;
  if (r.kind == SceneResult::Kind::Malformed) {
    // The message may quote the line.
    std::fprintf(stderr, "%s:%d: %s\n", platform::printable_name(file).c_str(), r.line, platform::printable_name(r.message).c_str());
    // A malformed scene ends here and writes no output files.
    return 2;
  }
  if (r.kind == SceneResult::Kind::RuntimeError) {
    std::fprintf(stderr, "error %d: %s\n", r.line, r.message.c_str());
    // Unlike a malformed scene, a runtime error goes on to the outputs, so they show what was done
    // up to it. The status is then 3, unless a failed write returns 1 first.
    status = 3;
  }
  platform::Display d = current_display();
  d.pointer.visible = false;
  if (!png.empty()) {
    std::vector<uint32_t> rgb(kPageSize);
    platform::compose_rgb(d, rgb.data());
    if (!platform::write_png(png, rgb.data(), kScreenWidth, kScreenHeight)) {
      std::fprintf(stderr, "tintavel-scene: cannot write %s\n", platform::printable_name(png).c_str());
      return 1;
    }
  }
  if (!raw.empty()) {
    std::ofstream f(raw, std::ios::binary);
    // One byte a pixel holding its colour number, without a header, while the PNG above gets the
    // composed RGB values.
    f.write(reinterpret_cast<const char*>(d.pixels), kPageSize);
    if (!f) {
      std::fprintf(stderr, "tintavel-scene: cannot write %s\n", platform::printable_name(raw).c_str());
      return 1;
    }
  }
  // The samples run to the end of the last tune because the clock was advanced until the tones
  // were idle.
  if (!wav.empty() && !platform::write_wav(wav, machine.played(), platform::HeadlessBackend::kSampleRate)) {
    std::fprintf(stderr, "tintavel-scene: cannot write %s\n", platform::printable_name(wav).c_str());
    return 1;
  }
  // Printed last, so a failed write returns before it.
  if (state) {
    const GraphicsState& g = screen().g;
    std::printf("pen %d %d colour %d fg %d\n", g.pen.x, g.pen.y, g.colour, g.foreground);
  }
  return status;
}
