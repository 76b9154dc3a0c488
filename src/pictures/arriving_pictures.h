#pragma once
// Pictures that come and go while the program runs: a file dropped on the window, a picture
// added or removed in the page. They wait here, already read, and page 3 takes them when
// the chooser is drawn or shows page 3, when no picture of page 3 is being coloured.
#include <string>

#include "pictures/picture_file.h"

// Room on page 3 for one more, counting what still waits.
bool own_picture_room();
// A picture of this file's name is on page 3, or waits to be.
bool own_picture_named(const std::string& name);
void arrive_own_picture(OwnPicture picture);
// By the file's name, as it was given.
void depart_own_picture(const std::string& name);
bool own_pictures_waiting();
// Page 3 as it is to be from now on; true when it changed.
bool take_arriving_pictures();
