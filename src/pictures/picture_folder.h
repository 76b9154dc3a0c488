#pragma once
// Where the desktop finds picture files: *.tvpic in the user's data folder and in folders
// named on the command line.
#include <string>
#include <vector>

// $XDG_DATA_HOME/tintavel/pictures, else ~/.local/share/tintavel/pictures; empty when
// neither can be told.
std::string user_picture_folder();

// Queues the picture files of all the folders for page 3 (see own_pictures.h); a folder
// named twice counts once. A folder that is missing is passed over in silence, since most
// users have none; one that cannot be listed is named on standard error, with the reason.
void load_picture_folders(const std::vector<std::string>& folders);

// A file's text, read without waiting on anything but a regular file, and no further than a
// picture file may go. Empty when it was read, else why not.
std::string read_picture_text(const std::string& path, std::string& text);
