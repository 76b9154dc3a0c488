#pragma once
// Where the desktop finds picture files: *.tvpic in the user's data folder and in folders
// named on the command line.
#include <string>
#include <vector>

// $XDG_DATA_HOME/tintavel/pictures, else ~/.local/share/tintavel/pictures; empty when
// neither can be told.
std::string user_picture_folder();

// Adds the .tvpic files of all the folders to page 3, in the order of their file names.
// A folder that is missing is passed over in silence: most users have none.
void load_picture_folders(const std::vector<std::string>& folders);

// A file's text, read no further than a picture file may go; false when it cannot be read.
bool read_picture_text(const std::string& path, std::string& text);
