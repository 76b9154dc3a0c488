/*
 * Lists picture folders without opening the files in them: each suitable file becomes a name and a
 * reader, a closure that holds its path, and the whole batch goes to the queue in one call.
 * Running a reader gives a picture, or nothing and a filled refusal. Scene text is parsed on each
 * run, while an image first looks for its outline in a cache.
 */
#include "pictures/picture_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>

#include "pictures/image_picture.h"
#include "pictures/outline_cache.h"
#include "pictures/own_pictures.h"
#include "pictures/picture_file.h"
#include "platform/bounded_file.h"
#include "platform/printable_name.h"

namespace fs = std::filesystem;

namespace {

using Reader = std::function<std::optional<OwnPicture>(PictureRefusal&)>;

std::optional<OwnPicture> read_tvpic(const std::string& path, const std::string& name, PictureRefusal& refusal) {
  std::string text;
  const std::string why = read_picture_text(path, text);
  if (!why.empty()) {
    refusal = {0, why};
    return std::nullopt;
  }
  return read_picture_file(name, text, refusal);
}

// How a file of a pictures folder becomes a picture, by its name; none for other files.
Reader reader_for(const fs::path& path) {
  const std::string name = path.filename().string();
  if (name.empty() || name[0] == '.') return {};
  // The match is case-sensitive, so "a.TVPIC" does not count as a scene file.
  if (path.extension() == ".tvpic")
    return [file = path.string(), name](PictureRefusal& r) { return read_tvpic(file, name, r); };
  if (is_image_name(name))
    return [file = path.string(), name](PictureRefusal& r) -> std::optional<OwnPicture> {
      std::string bytes;
      r = {0, read_image_bytes(file, bytes)};
      if (!r.reason.empty()) return std::nullopt;
      // The cache is given the bytes and not the name, so a renamed image can still find its
      // outline.
      const std::string cache = outline_cache_folder();
      if (std::optional<std::vector<uint8_t>> outline = cached_outline(cache, bytes))
        return image_picture_of(name, std::move(*outline));
      std::optional<OwnPicture> picture = read_image_file(name, bytes, r);
      // A refused image stores nothing, so its next reading converts it again.
      if (picture) cache_outline(cache, bytes, picture->outline);
      return picture;
    };
  return {};
}

void complain(const std::string& folder, const std::error_code& e) {
  std::fprintf(stderr, "tintavel: %s: the pictures there cannot be listed: %s\n",
               platform::printable_name(folder).c_str(), e.message().c_str());
}

}  // namespace

std::string user_picture_folder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over in favour of HOME.
  if (data && *data == '/') return std::string(data) + "/tintavel/pictures";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/tintavel/pictures";
  return "";
}

void load_picture_folders(const std::vector<std::string>& folders) {
  std::vector<PendingPicture> files;
  // Device and inode identify a folder, so "pics", "./pics" and a symbolic link to it count once.
  std::set<std::pair<dev_t, ino_t>> seen;
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0) {
      if (errno != ENOENT) complain(folder, std::error_code(errno, std::generic_category()));
      continue;
    }
    if (!seen.insert({st.st_dev, st.st_ino}).second) continue;
    std::error_code e;
    fs::directory_iterator it(folder, e), end;
    // The error-code forms keep a failed listing from throwing; a folder that fails to open skips
    // the loop and reaches the complaint below.
    for (; !e && it != end; it.increment(e))
      if (Reader read = reader_for(it->path())) files.push_back({it->path().filename().string(), std::move(read)});
    // What was listed before the error still counts.
    if (e) complain(folder, e);
  }
  queue_own_pictures(std::move(files));
}

std::string read_picture_text(const std::string& path, std::string& text) {
  return platform::refusal_of(
      platform::read_bounded_file(AT_FDCWD, path, kMaxPictureFileBytes, platform::Links::Follow, text),
      "a picture file", kPictureFileTooLarge);
}
