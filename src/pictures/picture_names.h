#pragma once
// What a picture is called outside the program: in the names of saved files.
#include <string>

// "house", "fire-engine", ...; empty for a slot that holds no picture.
std::string picture_name(int page, int number);

// A picture file's title made fit for a file name: "Snow Man!" gives "snow-man".
std::string file_name_of_title(const std::string& title);
