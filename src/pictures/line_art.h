#pragma once
// Line art made into a picture: a drawing of dark lines on a light page (a scan, a page
// saved as PNG or JPEG, an SVG) becomes an outline in colour 7 for the canvas interior.
//
// The image comes in row by row, as a decoder gives it, so that no front end has to hold
// it whole. It is fitted whole and centred as the screen shows it (a screen pixel is about
// 1.37 times as tall as wide), and each screen pixel takes the share of ink of the image
// area it covers, so that a line thinner than a screen pixel still stays closed.
#include <cstdint>
#include <string>
#include <vector>

// The canvas interior, x 14 to 499 and y 29 to 298.
constexpr int kOutlineWidth = 486;
constexpr int kOutlineHeight = 270;

class LineArt {
 public:
  // The size of the image to come, 1 pixel a side or more.
  LineArt(int width, int height);

  // The next row, top to bottom: `width` pixels of RGBA, alpha not premultiplied.
  void add_row(const uint8_t* rgba);

  // The outline, kOutlineWidth x kOutlineHeight bytes row by row, 1 for an outline pixel;
  // or nothing, with the reason in `why`, for an image that is not line art.
  std::vector<uint8_t> finish(std::string& why);

 private:
  struct Share {
    int cell;
    float weight;
  };
  void end_row();

  int width_, height_, rows_ = 0;
  // For each image column and row, the screen columns and rows it covers, and how much.
  std::vector<int> column_from_;
  std::vector<Share> column_shares_;
  std::vector<std::vector<Share>> row_shares_;
  std::vector<float> row_ink_;    // the current row's ink, by screen column
  bool row_has_ink_ = false;
  std::vector<float> ink_;        // ink per screen pixel, 0 to 1
  // What tells line art from other images.
  uint64_t pixels_ = 0, dark_ = 0, middle_ = 0;
};

// A picture's title from its file's name: "my-fish.png" reads "my fish".
std::string title_from_file_name(const std::string& name);
