#pragma once
// The page's images for page 3: those added in the page, and those of the pictures/ folder.
#include <optional>
#include <string>

#include "pictures/picture_file.h"

// The picture of a pictures/ folder's image that the page decoded (Module.page.pictures.decode
// answered `decoded`): -1 when the page said why it is left out, 0 when the page holds it
// decoded, else the length of the reason it put in the program's buffer.
std::optional<OwnPicture> read_decoded_image(const std::string& name, int decoded, PictureRefusal& refusal);
