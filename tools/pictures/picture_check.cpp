/*
 * Finds out how well a picture can be coloured by drawing it into the video page and reading the
 * pixels back, then puts the findings into words. The picture is drawn twice from the same cleared
 * canvas. The first drawing keeps everything outside as it was and gives the areas and the
 * colours; the second lets strokes run outside and compares the page after each call, to tell
 * which lines are to blame. That second drawing stays on the screen for the caller to save. The
 * verdict and the report use only the collected PictureCheck, not the screen.
 */
#include "picture_check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "pictures/scene_line.h"
#include "services/screen.h"
#include "workspace/canvas.h"

namespace {

// The canvas interior with both ends included, 486 by 270 pixels. The report spells out the same
// numbers in its text, so change both together.
constexpr int kLeft = 14, kTop = 29, kRight = 499, kBottom = 298;
// An area of 29 pixels is small, one of 30 is not. The report's wording repeats the 30.
constexpr int kSmall = 30;

bool inside(int x, int y) { return x >= kLeft && x <= kRight && y >= kTop && y <= kBottom; }

// Corners are inclusive, so a box also holds one equal to itself.
struct Box {
  int x0, y0, x1, y1;
  bool holds(const Box& b) const { return b.x0 >= x0 && b.x1 <= x1 && b.y0 >= y0 && b.y1 <= y1; }
};

// The cells each print writes, from the cursor line before it.
std::vector<Box> text_cells(const OwnPicture& picture) {
  std::vector<Box> cells;
  long row = 0, column = 0;
  for (const OwnPicture::Call& call : picture.calls) {
    const std::vector<std::string>& w = call.call.words;
    if (w[0] == "cursor") {
      row = scene_number(w[1], -32768, 32767);
      column = scene_number(w[2], -32768, 32767);
    } else if (w[0] == "print" && call.call.text && !call.call.text->empty()) {
      // Rows and columns count from 1 and a cell is 8 by 8 pixels. "AB" at row 3, column 5 gives x
      // 32 to 47 and y 16 to 23. The range allowed for the cursor keeps these products well within
      // an int.
      const int x0 = static_cast<int>(8 * (column - 1)), y0 = static_cast<int>(8 * (row - 1));
      cells.push_back({x0, y0, x0 + 8 * static_cast<int>(call.call.text->size()) - 1, y0 + 7});
    }
  }
  return cells;
}

// The areas a click fills: 4-connected runs of anything but the outline colour, as the fill
// spreads, inside the canvas interior.
void measure_areas(const uint8_t* page, const std::vector<Box>& texts, PictureCheck& c) {
  std::vector<uint8_t> seen(kPageSize, 0);
  std::vector<int> stack;
  // Counts the areas that are not letter holes, so that the first of them can start `smallest`.
  int counted = 0;
  for (int y = kTop; y <= kBottom; ++y)
    for (int x = kLeft; x <= kRight; ++x) {
      const int start = y * kScreenWidth + x;
      // The scan goes row by row, so the first pixel met of an area is the leftmost in its top
      // row; that is the point reported for it.
      if (seen[start] || page[start] == 7) continue;
      int pixels = 0;
      Box box{x, y, x, y};
      seen[start] = 1;
      stack.push_back(start);
      // An explicit stack instead of recursion, since an empty canvas is a single area of 131220
      // pixels.
      while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        ++pixels;
        const int px = at % kScreenWidth, py = at / kScreenWidth;
        box = {std::min(box.x0, px), std::min(box.y0, py), std::max(box.x1, px), std::max(box.y1, py)};
        const int next[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& n : next) {
          // Tested before the index is worked out. The canvas edge thus bounds an area just as the
          // outline does.
          if (!inside(n[0], n[1])) continue;
          const int i = n[1] * kScreenWidth + n[0];
          if (seen[i] || page[i] == 7) continue;
          // Marked when pushed, not when popped: otherwise a pixel reached from two neighbours
          // would be stacked and counted twice.
          seen[i] = 1;
          stack.push_back(i);
        }
      }
      // Letter holes count here and towards `largest`; only what follows the test below leaves
      // them out.
      ++c.areas;
      c.largest = std::max(c.largest, pixels);
      if (std::any_of(texts.begin(), texts.end(), [&](const Box& t) { return t.holds(box); })) {
        c.letter_holes.push_back({x, y, pixels});
        continue;
      }
      // The first area sets the value, since a minimum with the initial 0 would stay 0. Areas of
      // 500, 20 and 90 pixels give 500, 20 and 20.
      c.smallest = counted++ == 0 ? pixels : std::min(c.smallest, pixels);
      if (pixels < kSmall) c.small.push_back({x, y, pixels});
    }
}

// Comparing with the last entry is enough to list a call's line once, however many pixels it
// changed, because the pixels of one call are handled together.
void add_line(std::vector<int>& lines, int line) {
  if (lines.empty() || lines.back() != line) lines.push_back(line);
}

// " and 4 more", formatted whole: appended in pieces, the last word is stored in the machine
// code as operands, which read as a misspelling to the package's checker.
std::string and_more(size_t n) {
  // The longest result, with a 20-digit number, takes 30 characters and the ending zero, so it
  // fits.
  char text[32];
  std::snprintf(text, sizeof text, " and %zu more", n);
  return text;
}

// "line 3", "lines 3 and 5", "lines 3, 5 and 9", the first ten of more.
std::string line_list(const std::vector<int>& lines) {
  const size_t shown = std::min<size_t>(lines.size(), 10);
  std::string out = lines.size() == 1 ? "line " : "lines ";
  for (size_t i = 0; i < shown; ++i) {
    // "and" joins the last number only when the list is complete. A list of twelve has commas
    // throughout and ends in " and 2 more".
    if (i) out += i + 1 == shown && shown == lines.size() ? " and " : ", ";
    out += std::to_string(lines[i]);
  }
  if (shown < lines.size()) out += and_more(lines.size() - shown);
  return out;
}

}  // namespace

// At least two areas are needed because a blank canvas is already one: only a second shows that
// the outline closes something off.
bool PictureCheck::fit() const {
  for (int n : other_colours)
    if (n) return false;
  return outside == 0 && small.empty() && areas >= 2;
}

PictureCheck check_picture(const OwnPicture& picture) {
  PictureCheck c;
  clear_canvas();
  // Taken after clearing and before drawing, and of the whole page, so it serves both to restart
  // the second drawing and to tell strokes from the screen around the canvas.
  std::vector<uint8_t> before(video_page0(), video_page0() + kPageSize);

  // What the child sees: the program keeps everything outside the canvas as it was.
  draw_own_picture(picture, Outside::Kept);
  // Has to run before the second drawing, whose strokes may lie outside the canvas.
  measure_areas(video_page0(), text_cells(picture), c);
  for (int y = kTop; y <= kBottom; ++y)
    for (int x = kLeft; x <= kRight; ++x)
      if (pixel(x, y) != 0 && pixel(x, y) != 7) ++c.other_colours[pixel(x, y)];

  // A plot at a point outside the canvas only places the pen, as the built-in pictures open.
  std::vector<uint8_t> pen_dot(kPageSize, 0);
  for (const OwnPicture::Call& call : picture.calls) {
    const std::vector<std::string>& w = call.call.words;
    if (w[0] != "plot") continue;
    const Point p = scene_point(w[1]);
    // Relative points are passed over, since their place depends on where the pen is. The screen
    // limits are tested because the point becomes an index.
    if (!p.relative && p.x >= 0 && p.x < kScreenWidth && p.y >= 0 && p.y < kScreenHeight && !inside(p.x, p.y))
      pen_dot[p.y * kScreenWidth + p.x] = 1;
  }

  // Drawn again call by call, to tell which lines drew where they should not.
  std::memcpy(video_page0(), before.data(), kPageSize);
  // The page as the previous call left it; the callback compares against this, not against the
  // cleared canvas.
  std::vector<uint8_t> last = before;
  draw_own_picture(picture, Outside::Drawn, [&](int line) {
    const uint8_t* page = video_page0();
    for (int i = 0; i < kPageSize; ++i) {
      // Only a change of colour counts, so a line that redraws a pixel in the colour it already
      // has is not listed.
      if (page[i] == last[i]) continue;
      const int x = i % kScreenWidth, y = i / kScreenWidth;
      if (!inside(x, y) && !pen_dot[i]) add_line(c.outside_lines, line);
      if (inside(x, y) && page[i] != 0 && page[i] != 7) add_line(c.colour_lines, line);
    }
    // Without this update each later line would be blamed for the changes of those before it.
    std::memcpy(last.data(), page, kPageSize);
  });
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      // Compares the finished page with the cleared one, so a pixel counts once however many lines
      // crossed it, and not at all if it ended in its old colour.
      if (inside(x, y) || pixel(x, y) == before[y * kScreenWidth + x]) continue;
      if (pen_dot[y * kScreenWidth + x]) {
        c.dots.push_back({x, y});
        continue;
      }
      // The first pixel sets both corners, as the initial zeros would hold the minimum at 0. (600,
      // 10) and then (5, 40) would give (5, 10) to (600, 40).
      if (c.outside++ == 0) {
        c.outside_x0 = c.outside_x1 = x;
        c.outside_y0 = c.outside_y1 = y;
      }
      c.outside_x0 = std::min(c.outside_x0, x), c.outside_x1 = std::max(c.outside_x1, x);
      c.outside_y0 = std::min(c.outside_y0, y), c.outside_y1 = std::max(c.outside_y1, y);
    }
  return c;
}

std::vector<std::string> report_lines(const PictureCheck& c) {
  std::vector<std::string> out;
  auto point = [](int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
  if (c.outside)
    out.push_back("strokes outside the canvas: " + std::to_string(c.outside) + " pixels, within " +
                  point(c.outside_x0, c.outside_y0) + " to " + point(c.outside_x1, c.outside_y1) +
                  (c.outside_lines.empty() ? "" : ", drawn by " + line_list(c.outside_lines)) +
                  "; the canvas is x 14 to 499, y 29 to 298");
  else
    out.push_back("strokes outside the canvas: none");
  if (!c.dots.empty())
    out.push_back("dots outside the canvas, not shown, as a plot that only moves the pen: " +
                  std::to_string(c.dots.size()) + ", the first at " + point(c.dots[0].x, c.dots[0].y));
  std::string colours;
  for (int i = 0; i < 16; ++i)
    if (c.other_colours[i])
      colours += (colours.empty() ? "" : ", ") + std::to_string(i) + " (" + std::to_string(c.other_colours[i]) +
                 " pixels)";
  // The lines are named only if some colour was counted. A line may have drawn a colour that a
  // later one covered, and then the list has entries while the counts are zero.
  if (!colours.empty() && !c.colour_lines.empty()) colours += ", drawn by " + line_list(c.colour_lines);
  out.push_back("colours other than 7: " + (colours.empty() ? std::string("none") : colours + "; fills run over them"));
  if (c.small.empty()) {
    out.push_back("areas smaller than 30 pixels: none");
  } else {
    std::string where;
    // At most twelve areas are listed, each as its point and size; the total before them still
    // counts all.
    const size_t shown = std::min<size_t>(c.small.size(), 12);
    for (size_t i = 0; i < shown; ++i)
      where += (i ? ", " : "") + point(c.small[i].x, c.small[i].y) + " " + std::to_string(c.small[i].pixels);
    if (shown < c.small.size()) where += and_more(c.small.size() - shown);
    out.push_back("areas smaller than 30 pixels: " + std::to_string(c.small.size()) + ", at " + where);
  }
  if (!c.letter_holes.empty())
    out.push_back("holes in printed letters: " + std::to_string(c.letter_holes.size()) +
                  ", left out of the small areas");
  out.push_back("areas a click can fill: " + std::to_string(c.areas) + ", the largest " + std::to_string(c.largest) +
                " pixels, the smallest " + std::to_string(c.smallest));
  // The same limit of two areas as in fit(), so this line never stands above a "fit to colour".
  if (c.areas < 2) out.push_back("nothing to colour: the picture closes no area");
  out.push_back(c.fit() ? "fit to colour" : "not fit to colour");
  return out;
}
