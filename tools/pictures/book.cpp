/*
 * Makes a PDF of uncoloured outlines, one picture to a page, from names and files given on the
 * command line. The arguments are parsed before a headless backend is attached and the screen set
 * up. Every wanted picture is then reduced to a page and number pair, where page 3 means a picture
 * of one's own, held in a shared list that grows as files are loaded. Outline and caption are both
 * looked up later from that pair, so the list has to be filled first. The file is written last,
 * and a picture that can't be found or read ends the run before that.
 */
#include "book.h"

#include <cstdio>
#include <filesystem>

#include "pictures/image_picture.h"
#include "pictures/own_pictures.h"
#include "pictures/picture_folder.h"
#include "pictures/picture_names.h"
#include "platform/headless/headless_backend.h"
#include "platform/picture_pdf.h"
#include "platform/printable_name.h"
#include "platform/safe_write.h"
#include "services/machine.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/picture_outline.h"

namespace {

// Pages 1 and 2 are the built-in pictures and page 3 one's own; numbers count from 1 on each page.
struct Picture {
  int page = 0, number = 0;
};

int usage() {
  std::fprintf(stderr, "usage: tintavel-pictures --book FILE.pdf [--paper a4|letter] [PICTURE...]\n");
  return 2;
}

std::vector<Picture> built_in_pictures() {
  std::vector<Picture> all;
  // The first empty name ends a page, so the names on a page must have no gaps: any picture after
  // a gap would be left out.
  for (int page = 1; page <= 2; ++page)
    for (int n = 1; !picture_name(page, n).empty(); ++n) all.push_back({page, n});
  return all;
}

// A built-in picture by its name ("fire-engine"), else a picture file by its path.
bool find_picture(const std::string& wanted, Picture& found) {
  // Built-in names are tried first, so a file called "house" in the current directory is reached
  // only by a path such as "./house".
  for (const Picture& p : built_in_pictures())
    if (picture_name(p.page, p.number) == wanted) {
      found = p;
      return true;
    }
  const std::string shown = platform::printable_name(wanted);
  const std::string name = std::filesystem::path(wanted).filename().string();
  // With an error code the test does not throw: a path that cannot be examined counts as no
  // regular file and gets the message below.
  std::error_code no_file;
  if (!std::filesystem::is_regular_file(wanted, no_file)) {
    std::fprintf(stderr, "tintavel-pictures: %s: neither a picture's name (house, fire-engine, ...) nor a "
                         "picture file\n", shown.c_str());
    return false;
  }
  if (is_image_name(name)) {
    PictureRefusal refusal;
    std::string bytes;
    // An empty reason means the bytes were read. Otherwise decoding is skipped, `picture` stays
    // empty and the read error is the one described.
    refusal.reason = read_image_bytes(wanted, bytes);
    std::optional<OwnPicture> picture;
    if (refusal.reason.empty()) picture = read_image_file(name, bytes, refusal);
    if (!picture) {
      std::fprintf(stderr, "tintavel-pictures: %s\n", describe(shown, refusal).c_str());
      return false;
    }
    if (!keep_own_picture(std::move(*picture))) return false;
  } else {
    std::string text;
    if (const std::string why = read_picture_text(wanted, text); !why.empty()) {
      std::fprintf(stderr, "tintavel-pictures: %s: %s\n", shown.c_str(), why.c_str());
      return false;
    }
    // add_own_picture says why a file is refused.
    if (!add_own_picture(name, text)) return false;
  }
  // The picture just added is taken to be the last of the list, so the count is also its number:
  // with two there before, the new one is {3, 3}.
  found = {3, own_picture_count()};
  return true;
}

// Under each picture its name: a built-in one's in words, an own one's title.
std::string caption(const Picture& p) {
  if (p.page == 3) return own_picture(p.number).title;
  std::string name = picture_name(p.page, p.number);
  // "fire-engine" is printed as "fire engine".
  for (char& c : name)
    if (c == '-') c = ' ';
  return name;
}

}  // namespace

int write_book(const std::vector<std::string>& args) {
  std::string out;
  std::optional<platform::Paper> paper;
  std::vector<std::string> named;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--paper") {
      // The bounds test must come first, as it guards args[i + 1]. The assignment keeps the paper
      // and is false for an unknown name; if the option is repeated, the last one counts.
      if (i + 1 >= args.size() || !(paper = platform::paper_named(args[i + 1]))) {
        std::fprintf(stderr, "tintavel-pictures: --paper is a4 or letter\n");
        return 2;
      }
      ++i;
    } else if (out.empty()) {
      out = args[i];
    } else {
      named.push_back(args[i]);
    }
  }
  // A first name starting with "--" is taken for a mistyped option rather than a file to create.
  if (out.empty() || out.rfind("--", 0) == 0) return usage();

  platform::HeadlessBackend machine;
  attach_backend(&machine);
  set_screen_mode(9);
  set_text_grid(80, 43);
  std::vector<Picture> pictures;
  // Without names the book holds the built-in pictures followed by the user's folder. With names
  // that folder is not loaded, and the pages follow the order of the arguments.
  if (named.empty()) {
    pictures = built_in_pictures();
    load_picture_folders({user_picture_folder()});
    for (int n = 1; n <= own_picture_count(); ++n) pictures.push_back({3, n});
  } else {
    for (const std::string& name : named) {
      Picture p;
      if (!find_picture(name, p)) return 2;
      pictures.push_back(p);
    }
  }

  std::vector<platform::PrintPage> pages;
  for (const Picture& p : pictures) {
    const std::vector<uint8_t> outline = picture_outline(p.page, p.number);
    // Where the picture stands when it is coloured.
    pages.push_back(platform::print_page(outline.data(), screen().palette, {15, 29, 483, 269},
                                         platform::Ink::Outline, caption(p)));
  }
  const std::string pdf = platform::pictures_pdf(pages, paper.value_or(platform::locale_paper()));
  const std::string shown = platform::printable_name(out);
  if (pdf.empty()) {
    std::fprintf(stderr, "tintavel-pictures: the book could not be made\n");
    return 2;
  }
  // An empty answer means the file was written. Replace::Never keeps an existing file, which ends
  // here with status 2.
  if (std::string why = platform::write_file_safely(out, pdf, platform::Replace::Never); !why.empty()) {
    std::fprintf(stderr, "tintavel-pictures: cannot write %s: %s\n", shown.c_str(), why.c_str());
    return 2;
  }
  std::printf("%s: %zu pages\n", shown.c_str(), pages.size());
  return 0;
}
