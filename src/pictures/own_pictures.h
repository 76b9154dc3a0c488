#pragma once
// The user's own pictures: page 3 of the chooser, there only when at least one file loaded.
#include <string>
#include <string_view>
#include <vector>

#include "pictures/picture_file.h"

constexpr int kMaxOwnPictures = 15;

struct PictureSource {
  std::string name;  // the file's name: the pictures are shown in its order
  std::string text;
};

// Adds the file's picture to the next free slot. A refused file, or one past the fifteenth,
// is left out with one line on standard error. False when it was left out.
bool add_own_picture(std::string_view name, std::string_view text);

// Adds a picture already read (an image's) to the next free slot, or says it is left out.
bool keep_own_picture(OwnPicture picture);

// The files a front end found, in any order: sorted by name, then added one by one.
// Call it before the program starts, with a backend attached.
void load_own_pictures(std::vector<PictureSource> files);

int own_picture_count();
// Number 1 to own_picture_count().
const OwnPicture& own_picture(int number);
void forget_own_pictures();
