// tintavel-pictures: renders pictures and chooser pages to PNG files, for looking at the
// artwork, and checks picture files for their authors.
//   tintavel-pictures OUTDIR [PAGE [NUMBER]]
//   tintavel-pictures --check FILE... [--png OUT]   (0 fit to colour, 1 not, 2 unreadable)
//   tintavel-pictures --book FILE.pdf [--paper a4|letter] [PICTURE...]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "book.h"
#include "picture_check.h"
#include "pictures/image_picture.h"
#include "pictures/picture_file.h"
#include "pictures/picture_folder.h"
#include "pictures/pictures.h"
#include "platform/compose.h"
#include "platform/headless/headless_backend.h"
#include "platform/image_decode.h"
#include "platform/png_writer.h"
#include "platform/printable_name.h"
#include "services/machine.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/canvas.h"
#include "workspace/chooser.h"
#include "workspace/main_screen.h"
#include "workspace/workspace_state.h"

namespace {

// Writes the screen as it stands, so callers must finish drawing first. The pointer is hidden in
// the local display only, to keep it out of the image. `quiet` drops the path from standard
// output, where --check prints its report; errors are still printed.
bool save(const std::string& path, bool quiet = false) {
  platform::Display d = current_display();
  d.pointer.visible = false;
  std::vector<uint32_t> rgb(kPageSize);
  platform::compose_rgb(d, rgb.data());
  if (!platform::write_png(path, rgb.data(), kScreenWidth, kScreenHeight)) {
    std::fprintf(stderr, "tintavel-pictures: cannot write %s\n", platform::printable_name(path).c_str());
    return false;
  }
  if (!quiet) std::printf("%s\n", platform::printable_name(path).c_str());
  return true;
}

// A backend must be attached before this, as both callers do. The mode and text grid are set
// before anything is drawn.
void set_up_screen() {
  set_screen_mode(9);
  set_text_grid(80, 43);
  clear_screen();
  draw_main_screen();
}

// A picture file or an image, as page 3 would read it.
std::optional<OwnPicture> read_file(const std::string& file, const std::string& name, PictureRefusal& refusal) {
  if (is_image_name(name)) {
    std::string bytes;
    // The read fills `bytes` and gives the reason for a failure; an empty reason means success.
    // The whole refusal is overwritten, so nothing is left in it from earlier use.
    refusal = {0, read_image_bytes(file, bytes)};
    if (!refusal.reason.empty()) return std::nullopt;
    return read_image_file(name, bytes, refusal);
  }
  std::string text;
  refusal = {0, read_picture_text(file, text)};
  if (!refusal.reason.empty()) return std::nullopt;
  // From here the refusal is the reader's to fill in; the caller describes it when no picture
  // comes back.
  return read_picture_file(name, text, refusal);
}

// One report for each file. With one file --png names the image; with more, a folder.
int check_files(int argc, char** argv) {
  std::vector<std::string> files;
  std::string png;
  // Starts at 2 because argv[1] is --check itself. Files and --png may come in any order, and the
  // last --png counts.
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--png") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "tintavel-pictures: --png needs a file\n");
        return 2;
      }
      png = argv[++i];
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: tintavel-pictures --check FILE... [--png OUT]\n");
    return 2;
  }
  platform::HeadlessBackend machine;
  attach_backend(&machine);
  set_up_screen();
  // Keeps the worst result: 2 is never lowered, and 1 is set only over 0. Files that are unfit,
  // unreadable and fit, in that order, give 1, 2 and 2.
  int status = 0;
  for (const std::string& file : files) {
    const std::string name = std::filesystem::path(file).filename().string();
    const std::string shown = platform::printable_name(file);
    PictureRefusal refusal;
    std::optional<OwnPicture> picture = read_file(file, name, refusal);
    if (!picture) {
      std::printf("%s\n", describe(shown, refusal).c_str());
      status = 2;
      // One refused file does not stop the others from being checked.
      continue;
    }
    // This also leaves the picture on the screen, which is what save() writes below. It clears the
    // canvas itself, so the screen is set up only once for all files.
    const PictureCheck check = check_picture(*picture);
    std::printf("%s: %s\n", shown.c_str(), platform::printable_name(picture->title).c_str());
    for (const std::string& line : report_lines(check)) std::printf("  %s\n", line.c_str());
    if (!check.fit() && status == 0) status = 1;
    if (!png.empty()) {
      // With one file --png is used as it stands. With two files, "a/cat.tvpic" and "b/dog.svg",
      // and --png out, the images are out/cat.png and out/dog.png.
      const std::string out =
          files.size() == 1 ? png : png + "/" + std::filesystem::path(file).stem().string() + ".png";
      if (!save(out, true)) status = 2;
    }
  }
  return status;
}

}  // namespace

constexpr const char* kUsage =
    "usage: tintavel-pictures OUTDIR [PAGE [NUMBER]]\n"
    "       tintavel-pictures --check FILE... [--png OUT]\n"
    "       tintavel-pictures --book FILE.pdf [--paper a4|letter] [PICTURE...]\n"
    "\n"
    "The first form draws the chooser pages and the built-in pictures (all, those of PAGE 1\n"
    "or 2, or one of them) into PNG files in OUTDIR. The second checks picture files (.tvpic)\n"
    "and line drawings (.png, .jpg, .jpeg, .svg) as the program would read them, and reports\n"
    "what a child would meet: strokes outside the canvas, colours other than the outline\n"
    "colour 7, areas too small to fill, and the areas there are; --png OUT writes what was\n"
    "drawn (a folder when there are several files). The third writes a colouring book: the\n"
    "blank outlines one to a page with their names, all the built-in pictures and one's own,\n"
    "or those named (house, fire-engine, ... or picture files), on the locale's paper or the\n"
    "one given; an existing FILE.pdf is never overwritten.\n"
    "Exit status: 0 every file fit to colour, 1 one is not, 2 one is refused or unreadable.\n";

int main(int argc, char** argv) {
  // Set before the options are looked at, because both --check and --book can read images.
  set_image_file_decoder(platform::decode_image);
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc >= 2 && std::string(argv[1]) == "--check") return check_files(argc, argv);
  // The two pointers are a range that becomes the vector of strings. With nothing after --book
  // they are equal, the vector is empty and write_book prints its usage.
  if (argc >= 2 && std::string(argv[1]) == "--book") return write_book({argv + 2, argv + argc});
  if (argc < 2 || argc > 4) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::string dir = argv[1];
  // Zero stands for "all" when the argument is absent. atoi also gives 0 for text that is no
  // number, so the range check below looks at argc to refuse a zero that was typed.
  int only_page = argc > 2 ? std::atoi(argv[2]) : 0;
  int only_number = argc > 3 ? std::atoi(argv[3]) : 0;
  // The limit on the number depends on the page: "1 15" is refused and "2 15" accepted. The counts
  // 14 and 15 stand again in the message and in the drawing loop, and must change together.
  if ((argc > 2 && (only_page < 1 || only_page > 2)) ||
      (argc > 3 && (only_number < 1 || only_number > (only_page == 1 ? 14 : 15)))) {
    std::fprintf(stderr, "tintavel-pictures: page 1 has pictures 1 to 14, page 2 pictures 1 to 15\n");
    return 2;
  }
  platform::HeadlessBackend machine;
  attach_backend(&machine);
  set_up_screen();
  bool ok = true;
  for (int page = 1; page <= 2; ++page) {
    if (only_page && page != only_page) continue;
    // The chooser page is drawn only when no single picture was asked for.
    if (!only_number) {
      // draw_chooser_page takes no argument, so the page is passed through the shared workspace
      // state and must be set before the call.
      workspace().page = page;
      clear_canvas();
      draw_canvas_and_slots();
      draw_chooser_page();
      // &= still calls save() after an earlier failure, so one bad write does not stop the rest;
      // the exit status is 1 at the end.
      ok &= save(dir + "/chooser" + std::to_string(page) + ".png");
    }
    for (int n = 1; n <= (page == 1 ? 14 : 15); ++n) {
      if (only_number && n != only_number) continue;
      // Without this each picture would be drawn over the one before it.
      clear_canvas();
      if (page == 1)
        draw_page1_picture(n);
      else
        draw_page2_picture(n);
      // Any viewport a picture has set must not carry over to the next clearing and drawing.
      reset_viewport();
      ok &= save(dir + "/page" + std::to_string(page) + "_picture" + std::to_string(n) + ".png");
    }
  }
  return ok ? 0 : 1;
}
