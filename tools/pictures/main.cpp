// tintavel-pictures: renders pictures and chooser pages to PNG files, for looking at the
// artwork. `tintavel-pictures OUTDIR [PAGE [NUMBER]]`.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pictures/chooser.h"
#include "pictures/pictures.h"
#include "platform/compose.h"
#include "platform/headless/headless_backend.h"
#include "platform/png_writer.h"
#include "services/machine.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/canvas.h"
#include "workspace/main_screen.h"
#include "workspace/workspace_state.h"

namespace {

bool save(const std::string& path) {
  platform::Display d = current_display();
  d.pointer.visible = false;
  std::vector<uint32_t> rgb(kPageSize);
  platform::compose_rgb(d, rgb.data());
  if (!platform::write_png(path, rgb.data(), kScreenWidth, kScreenHeight)) {
    std::fprintf(stderr, "tintavel-pictures: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: tintavel-pictures OUTDIR [PAGE [NUMBER]]\n");
    return 2;
  }
  std::string dir = argv[1];
  int only_page = argc > 2 ? std::atoi(argv[2]) : 0;
  int only_number = argc > 3 ? std::atoi(argv[3]) : 0;
  if ((argc > 2 && (only_page < 1 || only_page > 2)) ||
      (argc > 3 && (only_number < 1 || only_number > (only_page == 1 ? 14 : 15)))) {
    std::fprintf(stderr, "tintavel-pictures: page 1 has pictures 1 to 14, page 2 pictures 1 to 15\n");
    return 2;
  }
  platform::HeadlessBackend machine;
  attach_backend(&machine);
  set_screen_mode(9);
  set_text_grid(80, 43);
  clear_screen();
  draw_main_screen();
  bool ok = true;
  for (int page = 1; page <= 2; ++page) {
    if (only_page && page != only_page) continue;
    if (!only_number) {
      workspace().page = page;
      clear_canvas();
      draw_canvas_and_slots();
      draw_chooser_page();
      ok &= save(dir + "/chooser" + std::to_string(page) + ".png");
    }
    for (int n = 1; n <= (page == 1 ? 14 : 15); ++n) {
      if (only_number && n != only_number) continue;
      clear_canvas();
      if (page == 1)
        draw_page1_picture(n);
      else
        draw_page2_picture(n);
      reset_viewport();
      ok &= save(dir + "/page" + std::to_string(page) + "_picture" + std::to_string(n) + ".png");
    }
  }
  return ok ? 0 : 1;
}
