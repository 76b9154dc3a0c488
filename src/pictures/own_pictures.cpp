#include "pictures/own_pictures.h"

#include <algorithm>
#include <cstdio>

namespace {

std::vector<OwnPicture>& pictures() {
  static std::vector<OwnPicture> all;
  return all;
}

}  // namespace

bool add_own_picture(std::string_view name, std::string_view text) {
  const std::string shown(name);
  if (own_picture_count() >= kMaxOwnPictures) {
    std::fprintf(stderr, "tintavel: %s: left out, page 3 holds 15 pictures\n", shown.c_str());
    return false;
  }
  PictureRefusal refusal;
  std::optional<OwnPicture> picture = read_picture_file(name, text, refusal);
  if (!picture) {
    std::fprintf(stderr, "tintavel: %s\n", describe(shown, refusal).c_str());
    return false;
  }
  pictures().push_back(std::move(*picture));
  return true;
}

bool keep_own_picture(OwnPicture picture) {
  if (own_picture_count() >= kMaxOwnPictures) {
    std::fprintf(stderr, "tintavel: %s: left out, page 3 holds 15 pictures\n", picture.name.c_str());
    return false;
  }
  pictures().push_back(std::move(picture));
  return true;
}

void load_own_pictures(std::vector<PictureSource> files) {
  std::stable_sort(files.begin(), files.end(),
                   [](const PictureSource& a, const PictureSource& b) { return a.name < b.name; });
  for (const PictureSource& f : files) add_own_picture(f.name, f.text);
}

int own_picture_count() { return static_cast<int>(pictures().size()); }

const OwnPicture& own_picture(int number) { return pictures().at(number - 1); }

void forget_own_pictures() { pictures().clear(); }
