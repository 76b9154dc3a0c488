#pragma once
// The user's own pictures: page 3 of the chooser, there only when at least one file loaded.
//
// Finding files is quick and reading them is not, so a front end only queues what it found;
// the title screen reads the queue a file at a time while it waits, and the rest is read
// before the chooser first shows. No file can delay the title's first frame.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/picture_file.h"

// Page 3's slots, and what is said of a picture when none is free.
constexpr int kOwnPictureSlots = 15;
inline constexpr const char* kNoSlotFree = "page 3 holds 15 pictures";

// A file for page 3, read in its turn: `read` gives its picture, or fills the refusal (left
// empty when the reader has already said why).
struct PendingPicture {
  std::string name;  // the file's name, for messages: the pictures are shown in its order
  std::function<std::optional<OwnPicture>(PictureRefusal&)> read;
};

// Adds files in any order: they are sorted by name, after any queued before.
void queue_own_pictures(std::vector<PendingPicture> files);

// Where even finding the files takes a while (the page asks its server for the list), the
// front end gives a finder instead. It is asked each time a file is wanted, with `wait`
// once the chooser is about to count them: until then it may answer nothing yet. What it
// answers is queued, and it is not asked again.
using OwnPictureFinder = std::function<std::optional<std::vector<PendingPicture>>(bool wait)>;
void find_own_pictures_with(OwnPictureFinder finder);

// Reads the next queued file into the next free slot. A refused file, or one past the
// last slot, is left out with one line on standard error. False when none was read.
bool load_next_own_picture();

// Reads a picture file's text into the next free slot at once, as the queue would; false
// when it is left out.
bool add_own_picture(std::string_view name, std::string_view text);

// Adds a picture already read (an image's) to the next free slot, or says it is left out.
bool keep_own_picture(OwnPicture picture);

// Reads all that is still queued.
void load_queued_own_pictures();

int own_picture_count();
// Number 1 to own_picture_count().
const OwnPicture& own_picture(int number);
// Forgets the pictures, the queue and the finder.
void forget_own_pictures();
// The picture of the file of that name, if there is one; those after it move up a slot.
void forget_own_picture(const std::string& name);
