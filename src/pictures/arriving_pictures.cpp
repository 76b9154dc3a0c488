/*
 * Queues additions and removals of pictures until take_arriving_pictures applies them in order,
 * while the room and name checks answer as if the queue were already applied.
 */
#include "pictures/arriving_pictures.h"

#include <vector>

#include "pictures/own_pictures.h"

namespace {

struct Change {
  bool arrives;
  std::string name;
  OwnPicture picture;
};

std::vector<Change>& changes() {
  static std::vector<Change> waiting;
  return waiting;
}

}  // namespace

bool own_picture_room() {
  int count = own_picture_count();
  // With 3 pictures, an arrival and a departure waiting, this gives 3 + 1 - 1 = 3.
  for (const Change& c : changes()) count += c.arrives ? 1 : -1;
  return count < kOwnPictureSlots;
}

bool own_picture_named(const std::string& name) {
  bool named = false;
  for (int n = 1; n <= own_picture_count(); ++n) named |= own_picture(n).name == name;
  for (const Change& c : changes()) {
    // The last change to a name decides.
    if (c.name == name) named = c.arrives;
  }
  return named;
}

void arrive_own_picture(OwnPicture picture) {
  // Copied first, because `picture` is moved from below.
  std::string name = picture.name;
  changes().push_back({true, std::move(name), std::move(picture)});
}

void depart_own_picture(const std::string& name) { changes().push_back({false, name, {}}); }

bool own_pictures_waiting() { return !changes().empty(); }

bool take_arriving_pictures() {
  if (changes().empty()) return false;
  std::vector<Change> now = std::move(changes());
  // Emptied before applying, so a change queued meanwhile waits for the next call.
  changes().clear();
  for (Change& c : now) {
    if (c.arrives)
      keep_own_picture(std::move(c.picture));
    else
      forget_own_picture(c.name);
  }
  return true;
}
