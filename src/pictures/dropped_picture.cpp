/*
 * A dropped file passes a row of checks, from the cheap ones on its name to reading and parsing
 * it, before anything is written. What was parsed is then saved in the user's picture folder, and
 * last the picture is queued for page 3. Each refusal returns the same words that it prints on
 * standard error.
 */
#include "pictures/dropped_picture.h"

#include <cstdio>
#include <filesystem>

#include "pictures/image_picture.h"
#include "pictures/own_pictures.h"
#include "pictures/arriving_pictures.h"
#include "pictures/picture_folder.h"
#include "platform/printable_name.h"
#include "platform/safe_write.h"

namespace {

std::string refused(const std::string& shown, const std::string& why) {
  std::fprintf(stderr, "tintavel: %s: %s\n", shown.c_str(), why.c_str());
  return shown + ": " + why;
}

}  // namespace

std::string take_dropped_file(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  const std::string shown = platform::printable_name(name);
  const bool image = is_image_name(name);
  if (!image && std::filesystem::path(name).extension() != ".tvpic")
    return refused(shown, "not a picture: page 3 takes .tvpic, .png, .jpg, .jpeg and .svg files");
  // Checked on the bare file name, since the copy keeps that name.
  if (name[0] == '.') return refused(shown, "a hidden file's name: page 3 would not show it");
  if (!own_picture_room()) return refused(shown, std::string(kNoSlotFree) + " already");

  std::string bytes;
  PictureRefusal refusal;
  // The bytes read here are both parsed and saved, so the copy holds what was checked even if the
  // dropped file changes meanwhile.
  if (image) {
    refusal.reason = read_image_bytes(path, bytes);
  } else {
    refusal.reason = read_picture_text(path, bytes);
  }
  std::optional<OwnPicture> picture;
  if (refusal.reason.empty())
    picture = image ? read_image_file(name, bytes, refusal) : read_picture_file(name, bytes, refusal);
  if (!picture) {
    const std::string said = describe(shown, refusal);
    std::fprintf(stderr, "tintavel: %s\n", said.c_str());
    return said;
  }

  const std::string folder = user_picture_folder();
  if (folder.empty()) return refused(shown, "there is no home folder to keep it in");
  std::error_code e;
  std::filesystem::create_directories(folder, e);
  const std::string to = folder + "/" + name;
  // Not replacing leaves a picture of the same name untouched; that case is told apart by the
  // system's text.
  if (std::string why = platform::write_file_safely(to, bytes, platform::Replace::Never); !why.empty())
    return refused(shown, why == "File exists" ? "a picture of that name is in your pictures folder already"
                                               : "cannot be kept in " + platform::printable_name(folder) + ": " + why);
  // Queued only once the copy is on disk, so a failed write adds nothing to page 3.
  arrive_own_picture(std::move(*picture));
  std::printf("%s\n", platform::printable_name(to).c_str());
  std::fflush(stdout);
  return "Added " + shown + " to your pictures";
}
