#include "services/fill.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "services/errors.h"

namespace {

// A span of a row that has just been scanned; dy says which row to look at next.
struct Span {
  int16_t y, x, n;
  int8_t dy;
};

// First in, first out: the order in which spans are taken decides the result wherever the
// area already holds target colours. It grows as needed; fills that end keep at most a few
// thousand spans pending on this screen.
constexpr size_t kMaxPendingSpans = size_t{1} << 20;

// Rows equal to the background row are carried on whether they changed or not, and a tile
// that has them can send a fill round the same spans without end (two such rows in a row do
// it on most screens with a few border dots). A fill that carries this many such spans on
// without painting a pixel in between, or this many in all, is taken to be running away and
// ends as a fill that finds no room for its queue does. Fills that end, in thousands of
// random trials, stayed under both limits. The program's own tiles have no such row.
constexpr long kMaxForcedCarriesWithoutPaint = 1L << 17;
constexpr long kMaxForcedCarries = 1L << 21;

class SpanQueue {
 public:
  SpanQueue() : buf_(256) {}
  bool empty() const { return count_ == 0; }
  void push(int y, int x, int n, int dy) {
    if (count_ == buf_.size()) grow();
    buf_[(head_ + count_) & (buf_.size() - 1)] =
        Span{static_cast<int16_t>(y), static_cast<int16_t>(x), static_cast<int16_t>(n),
             static_cast<int8_t>(dy)};
    ++count_;
  }
  Span pop() {
    Span s = buf_[head_];
    head_ = (head_ + 1) & (buf_.size() - 1);
    --count_;
    return s;
  }

 private:
  void grow() {
    if (buf_.size() >= kMaxPendingSpans) throw out_of_memory();
    std::vector<Span> bigger(buf_.size() * 2);
    for (size_t i = 0; i < count_; ++i) bigger[i] = buf_[(head_ + i) & (buf_.size() - 1)];
    buf_.swap(bigger);
    head_ = 0;
  }
  std::vector<Span> buf_;  // size a power of two
  size_t head_ = 0, count_ = 0;
};

const uint8_t* find_byte(const uint8_t* from, uint8_t c, size_t n) {
  return static_cast<const uint8_t*>(std::memchr(from, c, n));
}

const uint8_t* find_byte_backwards(const uint8_t* from, uint8_t c, size_t n) {
#ifdef __GLIBC__
  return static_cast<const uint8_t*>(memrchr(from, c, n));
#else
  for (size_t i = n; i-- > 0;)
    if (from[i] == c) return from + i;
  return nullptr;
#endif
}

struct Run {
  int s, l, k;  // start, length, budget left when found
  bool painted;
};

struct Extension {
  int u, e;  // leftmost column, length
  bool painted;
};

class Fill {
 public:
  explicit Fill(uint8_t border) : page_(screen().pages[0]), border_(border) {
    const Viewport& v = screen().g.viewport;
    xmin_ = v.xmin, xmax_ = v.xmax, ymin_ = v.ymin, ymax_ = v.ymax;
  }

  void set_solid(uint8_t paint) {
    rows_ = 1;
    std::memset(target_[0].data(), paint, kScreenWidth);
    built_[0] = true;
    forced_[0] = false;
  }

  void set_tile(std::string_view tile, const uint8_t background[4]) {
    rows_ = static_cast<int>((tile.size() + 3) / 4);
    for (int r = 0; r < rows_; ++r) {
      for (int k = 0; k < 4; ++k) {
        size_t i = 4 * static_cast<size_t>(r) + k;
        tile_[r][k] = i < tile.size() ? static_cast<uint8_t>(tile[i]) : 0;
      }
      forced_[r] = std::memcmp(tile_[r], background, 4) == 0;
      built_[r] = false;
    }
  }

  int rows() const { return rows_; }
  bool row_forced(int r) const { return forced_[r]; }

  void run(int sx, int sy) {
    Run r;
    if (!scan_right(sy, sx, 1, r)) return;
    Extension ext = scan_left(sy, sx);
    int left = ext.u, n = ext.e + r.l;
    queue_.push(sy, left, n, +1);
    process(Span{static_cast<int16_t>(sy), static_cast<int16_t>(left), static_cast<int16_t>(n), -1});
    while (!queue_.empty()) process(queue_.pop());
  }

 private:
  const uint8_t* target(int y) {
    int r = y % rows_;
    if (!built_[r]) build_row(r);
    return target_[r].data();
  }

  // The tile row's colour for each x mod 8, repeated across the screen.
  void build_row(int r) {
    uint8_t* row = target_[r].data();
    for (int x = 0; x < 8; ++x) {
      int bit = 7 - x, c = 0;
      for (int k = 0; k < 4; ++k) c |= ((tile_[r][k] >> bit) & 1) << k;
      row[x] = static_cast<uint8_t>(c);
    }
    for (int done = 8; done < kScreenWidth; done *= 2)
      std::memcpy(row + done, row, std::min(done, kScreenWidth - done));
    built_[r] = true;
  }

  bool forced(int y) const { return forced_[y % rows_]; }

  // Paints pixels s..s+l-1 of row y with their target colours if any of them differs.
  bool paint(int y, int s, int l) {
    uint8_t* p = page_ + y * kScreenWidth + s;
    const uint8_t* t = target(y) + s;
    if (std::memcmp(p, t, l) == 0) return false;
    std::memcpy(p, t, l);
    return true;
  }

  // Looks for an open pixel at x, x+1, ..., each border pixel passed using a unit of the
  // budget b; the run found reaches up to the next border pixel or through xmax.
  bool scan_right(int y, int x, int b, Run& out) {
    const uint8_t* row = page_ + y * kScreenWidth;
    while (row[x] == border_) {
      if (--b == 0 || x == xmax_) return false;
      ++x;
    }
    const uint8_t* end = find_byte(row + x + 1, border_, xmax_ - x);
    int stop = end ? static_cast<int>(end - row) : xmax_ + 1;
    out.s = x;
    out.l = stop - x;
    out.k = b;
    out.painted = paint(y, x, out.l);
    return true;
  }

  // The open pixels left of a run start s, up to the next border pixel or through xmin.
  Extension scan_left(int y, int s) {
    const uint8_t* row = page_ + y * kScreenWidth;
    Extension ext{s, 0, false};
    if (s <= xmin_ || row[s - 1] == border_) return ext;
    const uint8_t* b = find_byte_backwards(row + xmin_, border_, s - xmin_);
    ext.u = b ? static_cast<int>(b - row) + 1 : xmin_;
    ext.e = s - ext.u;
    ext.painted = paint(y, ext.u, ext.e);
    return ext;
  }

  void process(Span p) {
    int y = p.y + p.dy;
    if (y < ymin_ || y > ymax_) return;
    Run r;
    if (!scan_right(y, p.x, p.n, r)) return;
    bool f = forced(y);
    Extension ext = scan_left(y, r.s);
    if ((ext.painted || f) && ext.e >= 2) carry(y, ext.u, ext.e, -p.dy, ext.painted);
    if (ext.painted || r.painted || f) carry(y, ext.u, ext.e + r.l, p.dy, ext.painted || r.painted);
    int m = r.k - r.l;
    while (m > 0) {
      if (!scan_right(y, r.s + r.l, m, r)) break;
      if (r.painted || f) carry(y, r.s, r.l, p.dy, r.painted);
      m = r.k - r.l;
    }
    // The last run overshoots the parent span: look back at the overshoot, less the pixel
    // beside the parent's end.
    if (m < -1) queue_.push(y, p.x + p.n + 1, -m - 1, -p.dy);
  }

  void carry(int y, int x, int n, int dy, bool painted) {
    if (painted) {
      forced_carries_since_paint_ = 0;
    } else if (++forced_carries_since_paint_ > kMaxForcedCarriesWithoutPaint ||
               ++forced_carries_ > kMaxForcedCarries) {
      throw out_of_memory();
    }
    queue_.push(y, x, n, dy);
  }

  uint8_t* page_;
  uint8_t border_;
  int xmin_, xmax_, ymin_, ymax_;
  int rows_ = 1;
  uint8_t tile_[64][4];
  bool forced_[64];
  bool built_[64];
  std::array<uint8_t, kScreenWidth> target_[64];
  SpanQueue queue_;
  // Spans carried on only because their row is forced.
  long forced_carries_ = 0, forced_carries_since_paint_ = 0;
};

void check_tile(std::string_view tile) {
  if (tile.empty() || tile.size() >= 256) throw illegal_function_call();
}

}  // namespace

void fill_area(Point seed, int paint, int border) {
  require_graphics();
  Pen pen = resolve_point(seed);
  if (!inside_viewport(pen.x, pen.y)) return;
  uint8_t c = colour_argument(paint);
  screen().g.colour = c;
  Fill fill(border == -1 ? c : colour_argument(border));
  fill.set_solid(c);
  fill.run(pen.x, pen.y);
}

void fill_area_with_tile(Point seed, std::string_view tile, int border,
                         std::optional<std::string_view> background) {
  require_graphics();
  Pen pen = resolve_point(seed);
  if (!inside_viewport(pen.x, pen.y)) return;
  check_tile(tile);
  uint8_t back[4] = {0, 0, 0, 0};
  if (background) {
    check_tile(*background);
    for (size_t k = 0; k < 4 && k < background->size(); ++k)
      back[k] = static_cast<uint8_t>((*background)[k]);
  }
  Fill fill(colour_argument(border));
  fill.set_tile(tile, back);
  int rows = fill.rows();
  bool all_forced = true;
  for (int r = 0; r < rows; ++r) {
    all_forced = all_forced && fill.row_forced(r);
    if (background && fill.row_forced(r) && fill.row_forced((r + 1) % rows) &&
        fill.row_forced((r + 2) % rows))
      throw illegal_function_call();
  }
  // Every row forced would carry the fill on for ever.
  if (all_forced) throw illegal_function_call();
  fill.run(pen.x, pen.y);
}
