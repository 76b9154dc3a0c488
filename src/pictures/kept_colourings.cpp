/*
 * The gallery is a list in memory, newest first and cut to kMaxKeptShown, from which the
 * thumbnails are drawn. It is filled either directly or by a finder that runs the first time the
 * list is needed. Changes here touch the list alone; the store is held beside it for callers to
 * use. All access goes through shown(), so a pending finder runs before the list is read or
 * changed.
 */
#include "pictures/kept_colourings.h"

#include <algorithm>
#include <cstdio>

#include "services/screen.h"

namespace {

std::function<std::vector<KeptColouring>()>& finder() {
  static std::function<std::vector<KeptColouring>()> f;
  return f;
}

std::vector<KeptColouring>& shown() {
  static std::vector<KeptColouring> all;
  if (finder()) {
    // The finder is moved out and cleared before it runs, because set_kept_colourings calls
    // shown() again and would otherwise start it a second time.
    std::function<std::vector<KeptColouring>()> find = std::move(finder());
    finder() = nullptr;
    set_kept_colourings(find());
  }
  return all;
}

ColouringStore& store() {
  static ColouringStore s;
  return s;
}

}  // namespace

std::string describe_kept_picture(const KeptPicture& p) {
  if (p.page == 3) return "own " + p.own_file;
  return "page " + std::to_string(p.page) + " number " + std::to_string(p.number);
}

// `p` may be overwritten even when the answer is false, so use it only after true.
bool parse_kept_picture(const std::string& text, KeptPicture& p) {
  if (text.rfind("own ", 0) == 0) {
    p = {3, 0, text.substr(4)};
    // A slash is refused, so the text can name a file but not a path.
    return !p.own_file.empty() && p.own_file.find('/') == std::string::npos;
  }
  int page = 0, number = 0, used = 0;
  // %n gives the characters used, so trailing text is refused: "page 1 number 4x" matches both
  // numbers but uses 15 of 16 characters.
  if (std::sscanf(text.c_str(), "page %d number %d%n", &page, &number, &used) != 2 ||
      used != static_cast<int>(text.size()))
    return false;
  p = {page, number, ""};
  return (page == 1 || page == 2) && number >= 1 && number <= 15;
}

void set_colouring_store(ColouringStore s) { store() = std::move(s); }
ColouringStore& colouring_store() { return store(); }

void find_kept_colourings_with(std::function<std::vector<KeptColouring>()> find) { finder() = std::move(find); }

void set_kept_colourings(std::vector<KeptColouring> found) {
  // A list set directly cancels a finder still pending, which would otherwise replace it.
  finder() = nullptr;
  std::stable_sort(found.begin(), found.end(),
                   [](const KeptColouring& a, const KeptColouring& b) { return a.changed > b.changed; });
  if (found.size() > kMaxKeptShown) found.resize(kMaxKeptShown);
  shown() = std::move(found);
}

int kept_colouring_count() { return static_cast<int>(shown().size()); }

// at() throws for a number outside 1 to the count. The reference holds only until the list next
// changes.
const KeptColouring& kept_colouring(int number) { return shown().at(number - 1); }

void put_kept_colouring(const KeptColouring& c) {
  // Dropping the same name first keeps one entry for each colouring and moves it to the front.
  drop_kept_colouring(c.name);
  shown().insert(shown().begin(), c);
  if (shown().size() > kMaxKeptShown) shown().pop_back();
}

void drop_kept_colouring(const std::string& name) {
  std::erase_if(shown(), [&](const KeptColouring& k) { return k.name == name; });
}

namespace {

// One thumbnail pixel from a block of the canvas. The outline shows where it crosses the
// block; elsewhere the block's two commonest colours alternate in a checkerboard, so a
// pattern keeps both its colours and a solid fill stays solid.
int block_colour(const KeptColouring& c, int x0, int y0, int x1, int y1, bool odd) {
  int count[16] = {};
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) ++count[c.pixels[static_cast<size_t>(y) * c.width + x] & 15];
  const int total = (x1 - x0) * (y1 - y0);
  // An eighth is enough for the outline: in a 7x7 block of 49 pixels, a line of 7 counts (56 >=
  // 49) and 6 pixels do not (48).
  if (count[7] * 8 >= total) return 7;
  int first = 0, second = -1;
  for (int i = 1; i < 16; ++i)
    if (count[i] > count[first]) first = i;
  for (int i = 0; i < 16; ++i)
    if (i != first && count[i] && (second < 0 || count[i] > count[second])) second = i;
  // The second colour needs a quarter of the block, 13 of 49 pixels, so a few stray ones do not
  // speckle a solid fill.
  return odd && second >= 0 && count[second] * 4 >= total ? second : first;
}

}  // namespace

void draw_kept_thumbnails() {
  // The 64x56 pixels inside a slot's frame; the canvas keeps its proportions in them.
  constexpr int kWide = 64, kHigh = 36;
  for (int n = 1; n <= kept_colouring_count(); ++n) {
    const KeptColouring& c = kept_colouring(n);
    // Anything smaller than the thumbnail would give blocks without a pixel.
    if (c.width < kWide || c.height < kHigh) continue;
    // Slot 7 is column 1, row 1 from zero: left 48 + 88 = 136, top 56 + 80 + 10 = 146, the 10
    // centring 36 rows in 56.
    const int left = 48 + 88 * ((n - 1) % 5), top = 56 + 80 * ((n - 1) / 5) + (56 - kHigh) / 2;
    for (int ty = 0; ty < kHigh; ++ty)
      for (int tx = 0; tx < kWide; ++tx) {
        // Each block ends where the next begins, so no pixel is missed or counted twice: a width
        // of 483 gives 0 to 7, then 7 to 15.
        int x0 = tx * c.width / kWide, x1 = (tx + 1) * c.width / kWide;
        int y0 = ty * c.height / kHigh, y1 = (ty + 1) * c.height / kHigh;
        plot_point(at(left + tx, top + ty), block_colour(c, x0, y0, x1, y1, (tx + ty) % 2));
      }
  }
}
