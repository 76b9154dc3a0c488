#pragma once
// Picture files (.tvpic): a `title` line, then the scene lines that draw outlines. They come
// from outside, so any text ends in a picture or in one refusal that names its line.
//
// Reading is apart from finding: a front end hands in a file's name and its text, however it
// got them (a folder on the desktop, a fetch in the browser).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/scene_line.h"

// The most a picture file may hold; a larger one is refused whole, never cut.
constexpr size_t kMaxPictureFileBytes = 64 * 1024;
inline constexpr const char* kPictureFileTooLarge = "the file is larger than 64 KB";

// A thumbnail is the canvas interior in blocks of 8x8 pixels: 61 by 34 of them.
constexpr int kThumbnailWidth = 61;
constexpr int kThumbnailHeight = 34;

struct OwnPicture {
  std::string name;   // the file's name, for messages
  std::string title;  // what the author called it
  struct Call {
    int line;
    SceneLine call;
  };
  std::vector<Call> calls;
  // An image's outline instead of calls: the canvas interior row by row, 1 for colour 7.
  std::vector<uint8_t> outline;
  // 1 where a block of the drawn canvas holds an outline pixel, row by row.
  std::vector<uint8_t> thumbnail;
};

struct PictureRefusal {
  int line = 0;  // 0: the file as a whole
  std::string reason;
};

// "NAME:LINE: REASON", or "NAME: REASON" for the file as a whole.
std::string describe(const std::string& name, const PictureRefusal& r);

// Reads and tries the picture on a scratch canvas; the screen is left as it was. Needs a
// backend attached. Fills `refusal` and returns nothing when the file is refused.
std::optional<OwnPicture> read_picture_file(std::string_view name, std::string_view text,
                                            PictureRefusal& refusal);

// Draws the picture into the canvas from a fixed start (pen at the screen centre, colour 7),
// so every drawing gives the same pixels. Outside the canvas interior nothing changes unless
// `outside` is Outside::Drawn, which the checker uses to see where strokes went;
// `after_each` is told each call's line once it has drawn, to see what each line drew.
enum class Outside { Kept, Drawn };
void draw_own_picture(const OwnPicture& picture, Outside outside = Outside::Kept,
                      const std::function<void(int line)>& after_each = {});
