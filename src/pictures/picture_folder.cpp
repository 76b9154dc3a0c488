#include "pictures/picture_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "pictures/image_picture.h"
#include "pictures/own_pictures.h"
#include "platform/printable_name.h"

namespace fs = std::filesystem;

std::string user_picture_folder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return std::string(data) + "/tintavel/pictures";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/tintavel/pictures";
  return "";
}

void load_picture_folders(const std::vector<std::string>& folders) {
  std::vector<fs::path> files;
  for (const std::string& folder : folders) {
    std::error_code e;
    for (fs::directory_iterator it(folder, e), end; !e && it != end; it.increment(e)) {
      const fs::path& p = it->path();
      const std::string name = p.filename().string();
      if ((p.extension() == ".tvpic" || is_image_name(name)) && name[0] != '.') files.push_back(p);
    }
  }
  std::stable_sort(files.begin(), files.end(),
                   [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
  for (const fs::path& p : files) {
    const std::string name = p.filename().string();
    if (own_picture_count() >= kMaxOwnPictures) {
      std::fprintf(stderr, "tintavel: %s: left out, page 3 holds 15 pictures\n", name.c_str());
      continue;
    }
    if (is_image_name(name)) {
      std::string bytes;
      PictureRefusal refusal;
      refusal.reason = read_image_bytes(p.string(), bytes);
      std::optional<OwnPicture> picture;
      if (refusal.reason.empty()) picture = read_image_file(name, bytes, refusal);
      if (picture)
        keep_own_picture(std::move(*picture));
      else
        std::fprintf(stderr, "tintavel: %s\n", describe(platform::printable_name(name), refusal).c_str());
      continue;
    }
    std::string text;
    if (!read_picture_text(p.string(), text)) {
      std::fprintf(stderr, "tintavel: %s: cannot be read\n", name.c_str());
      continue;
    }
    add_own_picture(name, text);
  }
}

bool read_picture_text(const std::string& path, std::string& text) {
  // One byte past the limit is enough for the reader to refuse a file that is too large.
  constexpr std::streamsize kEnough = 64 * 1024 + 1;
  std::error_code e;
  if (!fs::is_regular_file(path, e)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(kEnough, '\0');
  in.read(text.data(), kEnough);
  if (in.bad() || (!in && !in.eof())) return false;
  text.resize(static_cast<size_t>(in.gcount()));
  return true;
}
