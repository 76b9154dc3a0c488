#pragma once
// Pictures from image files (PNG, JPEG, SVG): the front end decodes, by whatever means it
// has (well-kept libraries on the desktop, the browser's own decoders in the page), and the
// same conversion (line_art.h) makes every one an outline.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pictures/picture_file.h"

using ImageSizeFn = std::function<void(int width, int height)>;
using ImageRowFn = std::function<void(const uint8_t* rgba)>;
// Decodes one image: tells its size, then hands over its rows, top to bottom, as RGBA.
// Empty when it did, else why not, in one plain sentence.
using ImageDecode = std::function<std::string(const ImageSizeFn& size, const ImageRowFn& row)>;

// .png, .jpg, .jpeg or .svg, in any case.
bool is_image_name(std::string_view name);

// The picture of an image, titled from its file's name; or nothing, with the reason.
std::optional<OwnPicture> read_image_picture(std::string_view name, const ImageDecode& decode,
                                             PictureRefusal& refusal);

// The picture of an outline made before (see outline_cache.h), titled from its file's name.
OwnPicture image_picture_of(std::string_view name, std::vector<uint8_t> outline);

// How the desktop decodes a file's bytes, named by the file's name. The program sets it
// at the start; without it image files are refused.
using ImageFileDecoder = std::function<std::string(std::string_view name, std::string_view bytes,
                                                   const ImageSizeFn& size, const ImageRowFn& row)>;
void set_image_file_decoder(ImageFileDecoder decoder);

// An image file's bytes, refused unread past 64 MB; empty when read, else why not.
std::string read_image_bytes(const std::string& path, std::string& bytes);

// The picture of an image file's bytes, through the decoder set.
std::optional<OwnPicture> read_image_file(std::string_view name, std::string_view bytes, PictureRefusal& refusal);

// Draws the outline into the canvas interior in colour 7, leaving the rest as it is.
void draw_image_outline(const std::vector<uint8_t>& outline);
