/*
 * Finds the folder for saved pictures and writes the displayed picture there as a PNG. The folder
 * is derived from the home folder and the desktop's user-dirs.dirs; write_picture then cuts out
 * the picture's area, encodes it and tries numbered names until one is free. A failure travels as
 * a message in a result whose ok stays false, and save_picture reports the outcome on the standard
 * streams.
 */
#include "platform/picture_save.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/png_writer.h"
#include "platform/printable_name.h"
#include "platform/safe_write.h"

namespace platform {
namespace {

std::string home_folder() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, and the user database is asked instead.
  if (home && *home) return home;
  if (const passwd* pw = getpwuid(getuid())) return pw->pw_dir ? pw->pw_dir : "";
  return {};
}

// XDG_PICTURES_DIR from user-dirs.dirs: "$HOME/..." or an absolute path, quoted, with
// backslash escapes. Empty when the file or the line is missing or malformed.
std::string xdg_pictures_folder(const std::string& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored, as the XDG rules demand.
  std::string dirs = (config && config[0] == '/') ? std::string(config) : home + "/.config";
  std::ifstream f(dirs + "/user-dirs.dirs");
  for (std::string line; std::getline(f, line);) {
    size_t start = line.find_first_not_of(" \t");
    // 17 is the length of "XDG_PICTURES_DIR=". A commented-out line starts with '#' and so does
    // not match.
    if (start == std::string::npos || line.compare(start, 17, "XDG_PICTURES_DIR=") != 0) continue;
    std::string v = line.substr(start + 17);
    if (v.size() < 2 || v.front() != '"') return {};
    std::string path;
    size_t i = 1;
    for (; i < v.size() && v[i] != '"'; ++i) {
      // Steps over the backslash and takes the next character as it is, so an escaped quote does
      // not end the value.
      if (v[i] == '\\' && i + 1 < v.size()) ++i;
      path += v[i];
    }
    // The value ran out with no closing quote.
    if (i >= v.size()) return {};
    if (path == "$HOME") return home;
    // Dropping the 5 characters of "$HOME" keeps the slash: "$HOME/Bilder" with home "/home/u"
    // gives "/home/u/Bilder".
    if (path.rfind("$HOME/", 0) == 0) return home + path.substr(5);
    if (!path.empty() && path[0] == '/') return path;
    return {};
  }
  return {};
}

}  // namespace

std::string saved_pictures_folder() {
  std::string home = home_folder();
  if (home.empty()) return {};
  std::string pictures = xdg_pictures_folder(home);
  if (pictures.empty()) pictures = home + "/Pictures";
  return pictures + "/TINTAVEL";
}

namespace {

SaveResult write_picture(const Display& d, const HostStatus& status) {
  SaveResult r;
  if (status.picture.empty() || !d.pixels) {
    r.message = "Nothing to save here";
    return r;
  }
  std::string folder = saved_pictures_folder();
  if (folder.empty()) {
    r.message = "Cannot save: no home folder";
    return r;
  }
  // Sets the message in the shared `r` and returns a copy, so a failing step can leave in one
  // statement.
  auto failed = [&](const std::string& where, int err) {
    r.message = "Cannot save in " + printable_name(where) + ": " + std::strerror(err);
    return r;
  };
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return failed(folder, ec.value());

  std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  std::string stem = picture_file_stem(status.picture, when);
  Image img = picture_image(d, status.picture_area);
  if (img.rgb.empty()) {
    r.message = "Nothing to save here";
    return r;
  }
  std::string png = encode_png_rgb(img.rgb.data(), img.width, img.height);
  if (png.empty()) return failed(folder, ENOMEM);
  // Numbers 1 to 999 are tried, the first without a suffix: STEM.png, STEM-2.png and so on.
  // Reaching 1000 gives up with the "file exists" error.
  for (int n = 1;; ++n) {
    if (n == 1000) return failed(folder, EEXIST);
    r.path = folder + "/" + stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png";
    std::string why = write_file_safely(r.path, png, Replace::Never);
    if (why.empty()) break;
    // write_file_safely reports by text, so a taken name is recognised by comparing with the
    // system's wording for EEXIST.
    if (why != std::strerror(EEXIST)) {
      r.message = "Cannot save in " + printable_name(folder) + ": " + why;
      return r;
    }
  }
  r.ok = true;
  // Skips the folder and its slash, leaving the bare file name.
  r.message = "Saved: " + r.path.substr(folder.size() + 1);
  return r;
}

}  // namespace

SaveResult save_picture(const Display& d, const HostStatus& status) {
  SaveResult r = write_picture(d, status);
  if (r.ok)
    std::printf("%s\n", printable_name(r.path).c_str());
  else
    std::fprintf(stderr, "tintavel: %s\n", r.message.c_str());
  std::fflush(stdout);
  return r;
}

}  // namespace platform
