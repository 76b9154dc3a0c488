// Any scene either runs or is refused with the reader's message and a line number.
// Tunes are checked by the music target; here they would only let virtual time pass.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/headless/headless_backend.h"
#include "scene_reader.h"
#include "services/machine.h"
#include "services/music.h"
#include "services/screen.h"
#include "services/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string source(reinterpret_cast<const char*>(data), size);
  for (size_t at = source.find("play"); at != std::string::npos; at = source.find("play", at + 1))
    source.replace(at, 4, "pl@y");
  platform::HeadlessBackend machine;
  attach_backend(&machine);
  set_screen_mode(9);
  set_text_grid(80, 43);
  reset_music();
  SceneResult r = run_scene_source(source);
  if (r.kind != SceneResult::Kind::Ok && r.line < 1) __builtin_trap();
  attach_backend(nullptr);
  return 0;
}
