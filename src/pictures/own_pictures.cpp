/*
 * Holds the user's pictures, a queue of files still to read and an optional finder that fills the
 * queue. A load asks the finder first, then takes files off the front of the queue; queued files
 * and pictures added directly both go through the same slot check and reading step. A picture's
 * number is its place in the vector plus one.
 */
#include "pictures/own_pictures.h"

#include <algorithm>
#include <cstdio>
#include <deque>

#include "platform/printable_name.h"

namespace {

std::vector<OwnPicture>& pictures() {
  static std::vector<OwnPicture> all;
  return all;
}

std::deque<PendingPicture>& queue() {
  static std::deque<PendingPicture> waiting;
  return waiting;
}

OwnPictureFinder& finder() {
  static OwnPictureFinder f;
  return f;
}

void ask_finder(bool wait) {
  if (!finder()) return;
  std::optional<std::vector<PendingPicture>> found = finder()(wait);
  // No answer yet: the finder stays and is asked again at the next load. An empty list is an
  // answer, and drops the finder.
  if (!found) return;
  finder() = nullptr;
  queue_own_pictures(std::move(*found));
}

// Reads the file into the next free slot, or says on standard error why it is left out.
bool take(const PendingPicture& file) {
  const std::string shown = platform::printable_name(file.name);
  // A file past the last slot is not even read.
  if (own_picture_count() >= kOwnPictureSlots) {
    std::fprintf(stderr, "tintavel: %s: left out, %s\n", shown.c_str(), kNoSlotFree);
    return false;
  }
  PictureRefusal refusal;
  std::optional<OwnPicture> picture = file.read(refusal);
  if (!picture) {
    if (!refusal.reason.empty()) std::fprintf(stderr, "tintavel: %s\n", describe(shown, refusal).c_str());
    return false;
  }
  picture->name = file.name;
  pictures().push_back(std::move(*picture));
  return true;
}

}  // namespace

void queue_own_pictures(std::vector<PendingPicture> files) {
  std::stable_sort(files.begin(), files.end(),
                   [](const PendingPicture& a, const PendingPicture& b) { return a.name < b.name; });
  for (PendingPicture& f : files) queue().push_back(std::move(f));
}

bool add_own_picture(std::string_view name, std::string_view text) {
  return take({std::string(name), [&](PictureRefusal& refusal) { return read_picture_file(name, text, refusal); }});
}

bool keep_own_picture(OwnPicture picture) {
  // Copied first, because the lambda moves the picture out, name included.
  const std::string name = picture.name;
  return take({name, [&](PictureRefusal&) { return std::optional<OwnPicture>(std::move(picture)); }});
}

void find_own_pictures_with(OwnPictureFinder f) { finder() = std::move(f); }

bool load_next_own_picture() {
  ask_finder(false);
  while (!queue().empty()) {
    const PendingPicture file = std::move(queue().front());
    queue().pop_front();
    // Files past the last slot take no turn.
    const bool room = own_picture_count() < kOwnPictureSlots;
    take(file);
    // True even when the file was refused, so one call tries one file at most. With the slots full
    // the loop runs on, reports what is left and ends in false.
    if (room) return true;
  }
  return false;
}

void load_queued_own_pictures() {
  ask_finder(true);
  while (load_next_own_picture()) {
  }
}

int own_picture_count() { return static_cast<int>(pictures().size()); }

// The reference holds until pictures are next added or forgotten, as the vector may move them. A
// number out of range throws.
const OwnPicture& own_picture(int number) { return pictures().at(number - 1); }

void forget_own_pictures() {
  pictures().clear();
  queue().clear();
  finder() = nullptr;
}

void forget_own_picture(const std::string& name) {
  std::vector<OwnPicture>& all = pictures();
  for (auto it = all.begin(); it != all.end(); ++it)
    if (it->name == name) {
      all.erase(it);
      return;
    }
}
