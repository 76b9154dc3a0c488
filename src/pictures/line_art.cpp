#include "pictures/line_art.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// How much taller than wide a screen pixel looks at 4:3: (3 / 350) / (4 / 640).
constexpr double kPixelAspect = 1920.0 / 1400.0;

// Lightness at and above this is the page; at and below kInk, full ink. A scanned page is
// rarely pure white, and a JPEG leaves faint ripples around every line.
constexpr int kPage = 204, kInk = 40;

// Past these shares the image is no drawing of lines.
constexpr double kMostDark = 0.5, kMostMiddle = 0.25, kMostOutline = 0.6;
// Outline pieces smaller than this are specks; areas smaller than this a child cannot hit
// (the checker's "small area").
constexpr int kSpeck = 4, kPocket = 30;

const std::array<float, 256>& darkness() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (int l = 0; l < 256; ++l)
      t[l] = std::clamp(static_cast<float>(kPage - l) / static_cast<float>(kPage - kInk), 0.0f, 1.0f);
    return t;
  }();
  return table;
}

// For each of `count` image pixels of size `step` starting at `origin`, the screen cells
// (0 to `cells` - 1) it covers and by how much; `from` indexes `shares`.
template <class Share>
void spread(int count, double origin, double step, int cells, std::vector<int>& from, std::vector<Share>& shares) {
  from.assign(count + 1, 0);
  shares.clear();
  for (int i = 0; i < count; ++i) {
    from[i] = static_cast<int>(shares.size());
    const double a = origin + i * step, b = a + step;
    for (int c = std::max(0, static_cast<int>(std::floor(a))); c < cells && c < b; ++c) {
      const double overlap = std::min(b, c + 1.0) - std::max(a, static_cast<double>(c));
      if (overlap > 0) shares.push_back({c, static_cast<float>(overlap)});
    }
  }
  from[count] = static_cast<int>(shares.size());
}

// Calls `each` with the pixels of every connected piece of cells equal to `value`.
template <class Each>
void pieces(const std::vector<uint8_t>& grid, uint8_t value, bool diagonals, Each each) {
  std::vector<uint8_t> seen(grid.size(), 0);
  std::vector<int> piece, stack;
  for (int start = 0; start < static_cast<int>(grid.size()); ++start) {
    if (seen[start] || grid[start] != value) continue;
    piece.clear();
    seen[start] = 1;
    stack.push_back(start);
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      piece.push_back(at);
      const int x = at % kOutlineWidth, y = at / kOutlineWidth;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if ((!dx && !dy) || (!diagonals && dx && dy)) continue;
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || nx >= kOutlineWidth || ny < 0 || ny >= kOutlineHeight) continue;
          const int n = ny * kOutlineWidth + nx;
          if (seen[n] || grid[n] != value) continue;
          seen[n] = 1;
          stack.push_back(n);
        }
    }
    each(piece);
  }
}

}  // namespace

LineArt::LineArt(int width, int height)
    : width_(width), height_(height), row_ink_(kOutlineWidth, 0.0f), ink_(kOutlineWidth * kOutlineHeight, 0.0f) {
  // Screen columns per image pixel, so that the whole image fits, as it looks, centred.
  const double scale = std::min(static_cast<double>(kOutlineWidth) / width, kOutlineHeight * kPixelAspect / height);
  const double across = scale, down = scale / kPixelAspect;
  spread(width, (kOutlineWidth - width * across) / 2, across, kOutlineWidth, column_from_, column_shares_);
  std::vector<int> row_from;
  std::vector<Share> shares;
  spread(height, (kOutlineHeight - height * down) / 2, down, kOutlineHeight, row_from, shares);
  row_shares_.resize(height);
  for (int y = 0; y < height; ++y) row_shares_[y].assign(shares.begin() + row_from[y], shares.begin() + row_from[y + 1]);
}

void LineArt::add_row(const uint8_t* rgba) {
  if (rows_ >= height_) return;
  const std::array<float, 256>& dark = darkness();
  uint64_t counted_dark = 0, counted_middle = 0;
  for (int x = 0; x < width_; ++x, rgba += 4) {
    const int a = rgba[3];
    // Rec. 601 lightness, then over a white page.
    int l = (77 * rgba[0] + 150 * rgba[1] + 29 * rgba[2] + 128) >> 8;
    if (a != 255) l = 255 - (a * (255 - l) + 127) / 255;
    counted_dark += l < 128;
    if (l > kPage) continue;
    if (l >= kInk) ++counted_middle;
    const float d = dark[l];
    for (int s = column_from_[x]; s < column_from_[x + 1]; ++s)
      row_ink_[column_shares_[s].cell] += d * column_shares_[s].weight;
    row_has_ink_ = true;
  }
  dark_ += counted_dark;
  middle_ += counted_middle;
  pixels_ += width_;
  end_row();
}

void LineArt::end_row() {
  if (row_has_ink_) {
    for (const Share& r : row_shares_[rows_]) {
      float* to = &ink_[r.cell * kOutlineWidth];
      for (int c = 0; c < kOutlineWidth; ++c) to[c] += row_ink_[c] * r.weight;
    }
    std::fill(row_ink_.begin(), row_ink_.end(), 0.0f);
    row_has_ink_ = false;
  }
  ++rows_;
}

std::vector<uint8_t> LineArt::finish(std::string& why) {
  if (rows_ < height_) {
    why = "the image ends before its last row";
    return {};
  }
  if (dark_ == 0) {
    why = "the image is empty: it has no lines to colour between";
    return {};
  }
  if (dark_ > kMostDark * pixels_) {
    why = "the image is mostly dark: a colouring page has dark lines on a light page";
    return {};
  }
  if (middle_ > kMostMiddle * pixels_) {
    why = "the image looks like a photograph: a colouring page has dark lines on a light page";
    return {};
  }

  // A line one image pixel wide that runs along between two rows of screen pixels inks
  // each of them this much; most of that marks them both, so that no such line breaks.
  const double scale = std::min(static_cast<double>(kOutlineWidth) / width_, kOutlineHeight * kPixelAspect / height_);
  const float enough = std::clamp(static_cast<float>(0.8 * 0.5 * scale / kPixelAspect), 0.03f, 0.4f);

  std::vector<uint8_t> outline(ink_.size());
  for (size_t i = 0; i < ink_.size(); ++i) outline[i] = ink_[i] >= enough;
  pieces(outline, 1, true, [&](const std::vector<int>& p) {
    if (static_cast<int>(p.size()) < kSpeck)
      for (int i : p) outline[i] = 0;
  });
  pieces(outline, 0, false, [&](const std::vector<int>& p) {
    if (static_cast<int>(p.size()) < kPocket)
      for (int i : p) outline[i] = 1;
  });

  const long drawn = std::count(outline.begin(), outline.end(), 1);
  const double fitted = width_ * scale * (height_ * scale / kPixelAspect);
  if (drawn < 20) {
    why = "the image is empty: it has no lines to colour between";
    return {};
  }
  if (drawn > kMostOutline * fitted) {
    why = "the image is mostly dark: a colouring page has dark lines on a light page";
    return {};
  }
  return outline;
}

std::string title_from_file_name(const std::string& name) {
  std::string base = name.substr(0, name.rfind('.'));
  std::string title;
  for (char c : base) {
    const bool gap = c == '-' || c == '_' || c == ' ' || c == '.';
    if (gap) {
      if (!title.empty() && title.back() != ' ') title += ' ';
    } else {
      title += c;
    }
  }
  while (!title.empty() && title.back() == ' ') title.pop_back();
  // Sixty letters at most, as a picture file's title, never cut inside a UTF-8 character.
  size_t letters = 0, end = 0;
  for (; end < title.size(); ++end)
    if ((static_cast<unsigned char>(title[end]) >> 6) != 0x2 && ++letters > 60) break;
  title.resize(end);
  return title.empty() ? base : title;
}
